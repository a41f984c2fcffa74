// The monitor over the scripted machine: the real full scan, and the real thread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "fake_sys.h"
#include "monitor/monitor.h"
#include "monitor/source.h"

namespace veltrimar {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::Optional;

constexpr std::uint32_t raw_usb = 7, raw_sata = 11, raw_nvme = 17, raw_virtual = 14;

// Expected when the scan is elevated and the NVMe disk has no health answer scripted. Without
// elevation the same kind of disk gets the administrator text instead.
const char* const driver_note =
    "O driver deste SSD não entrega o registro de saúde ao Windows (alguns drivers de "
    "fabricante não entregam).";

sys::layout::DeviceDescriptor descriptor(std::uint32_t bus, const char* product) {
    sys::layout::DeviceDescriptor d;
    d.bus_type = bus;
    d.product_id = product;
    return d;
}

void set_elevated(sys::FakeSys& machine, bool elevated) {
    // TOKEN_ELEVATION is one 32-bit value, given here as four little-endian bytes, so only the
    // first byte differs between the two answers.
    machine.token_information[sys::token_elevation_class] =
        sys::Answer::of({static_cast<std::uint8_t>(elevated ? 1 : 0), 0, 0, 0});
}

TEST(RealFullScan, ListsDisksInDisplayOrderWithTheirVolumesAndThisScansElevation) {
    sys::FakeSys machine;
    machine.windows_directory = u"C:\\Windows";
    // The volume lies on disk 1, and its letter is that of the Windows directory, which is why
    // is_system is expected for it below.
    machine.add_volume('C').extents({1}).info(u"Sistema", u"NTFS").free_space(100, 500);
    machine.add_disk(0).descriptor(descriptor(raw_usb, "Pendrive"));
    machine.add_disk(1).descriptor(descriptor(raw_nvme, "NVMe SSD"));
    machine.add_disk(2).descriptor(descriptor(raw_sata, "HDD"));
    machine.add_disk(3).descriptor(descriptor(raw_virtual, "Virtual"));
    set_elevated(machine, true);

    const std::vector<DiskInfo> disks = full_scan(machine);

    // The disks were added as 0 USB, 1 NVMe, 2 SATA and 3 virtual. The list does not follow their
    // numbers, and the virtual disk is left out.
    ASSERT_THAT(disks, ElementsAre(Field(&DiskInfo::number, 1u), Field(&DiskInfo::number, 2u),
                                   Field(&DiskInfo::number, 0u)));
    // Index 0 is the first disk in display order, which is disk number 1.
    ASSERT_EQ(disks[0].volumes.size(), 1u);
    EXPECT_EQ(disks[0].volumes[0].letter, "C:");
    EXPECT_TRUE(disks[0].volumes[0].is_system);
    EXPECT_THAT(disks[0].health_note, Optional(std::string(driver_note)));

    // Volumes, then this scan's elevation, then every disk number once.
    const std::vector<sys::Call> log = machine.log();
    // Gives the position of the first matching call, or the log's size when there is none. The
    // chain of comparisons below ends with probe being less than that size, so it also proves that
    // all three calls were made.
    const auto first = [&](auto matches) {
        return std::find_if(log.begin(), log.end(), matches) - log.begin();
    };
    const auto volume_scan = first([](const sys::Call& c) { return c.function == "GetLogicalDrives"; });
    const auto elevation = first([](const sys::Call& c) { return c.function == "OpenProcessToken"; });
    const auto probe = first([](const sys::Call& c) {
        return c.function == "CreateFileW" && c.path == sys::FakeSys::physical_drive_path(0);
    });
    EXPECT_LT(volume_scan, elevation);
    EXPECT_LT(elevation, probe);
    EXPECT_LT(probe, std::ssize(log));
    // Numbers 0 to 63 are probed whether or not a disk answers: 63 was never added and is still
    // tried once, while 64 is not tried at all.
    EXPECT_EQ(machine.calls_of("CreateFileW", sys::FakeSys::physical_drive_path(63)).size(), 1u);
    EXPECT_TRUE(machine.calls_of("CreateFileW", sys::FakeSys::physical_drive_path(64)).empty());
    EXPECT_TRUE(machine.open_handles().empty());
}

TEST(RealFullScan, NotElevatedAsksForTheAdministrator) {
    sys::FakeSys machine;
    machine.add_disk(0).descriptor(descriptor(raw_nvme, "NVMe SSD"));
    set_elevated(machine, false);
    const std::vector<DiskInfo> disks = full_scan(machine);
    ASSERT_EQ(disks.size(), 1u);
    EXPECT_THAT(disks[0].health_note,
                Optional(std::string("Sem permissão para ler a saúde deste SSD: abra o "
                                     "Veltrimar como administrador.")));
}

// Sorts repaint requests by the line they carry: 70 for the disk list, 93 for the speeds. The
// requests come from the monitor's thread while the test reads the counts, so the counters are
// atomic.
class CountingRepainter final : public Repainter {
public:
    void request_repaint(const char* file, int line) override {
        // Compares the text, since comparing the two char pointers would compare only addresses.
        if (std::string_view(file) != "app/src/monitor") wrong.store(true);
        (line == 70 ? disks : line == 93 ? speeds : others).fetch_add(1);
    }
    std::atomic<int> disks{0}, speeds{0}, others{0};
    std::atomic<bool> wrong{false};
};

TEST(RealMonitorThread, PublishesTheListAndThenSpeeds) {
    auto owned = std::make_unique<sys::FakeSys>();
    sys::FakeDisk disk = owned->add_disk(0).descriptor(descriptor(raw_sata, "HDD"));
    // Both counters grow from one reading to the next, by 1,000,000 bytes read and 500,000
    // written, so two successive readings over a positive interval give rates above zero.
    for (std::int64_t i = 0; i < 64; ++i) disk.performance(i * 1'000'000, i * 500'000);
    // The thread never stops, so the machine it uses must never go away.
    sys::FakeSys& machine = *owned.release();
    auto repainter = std::make_shared<CountingRepainter>();

    // The last argument comes back as state.elevated, which is checked below; this machine has no
    // token answer scripted.
    const MonitorHandles handles = start_monitor(machine, repainter, true);
    ASSERT_TRUE(handles.shared && handles.refresh_requested);

    bool scanned = false;
    bool elevated = false;
    std::vector<std::uint32_t> numbers;
    SpeedMap speeds;
    // An upper limit, not a fixed wait: the loop leaves as soon as disk 0 shows a positive read
    // rate. On a timeout it simply ends, and the checks below fail on the last values copied.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        {
            // The lock covers only the copying. Holding it through the sleep would keep the
            // monitor from publishing between two looks.
            const std::lock_guard lock(handles.shared->mutex);
            scanned = handles.shared->state.scanned;
            elevated = handles.shared->state.elevated;
            numbers.clear();
            for (const DiskInfo& d : handles.shared->state.disks) numbers.push_back(d.number);
            speeds = handles.shared->state.speeds;
        }
        // Works on the local copy, so it needs no lock. contains comes first because operator[]
        // would add an entry for a missing disk.
        if (speeds.contains(0) && speeds[0].read_bytes_per_sec > 0.0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(scanned);
    EXPECT_TRUE(elevated);
    EXPECT_THAT(numbers, ElementsAre(0u));
    ASSERT_TRUE(speeds.contains(0));
    EXPECT_GT(speeds[0].read_bytes_per_sec, 0.0);
    EXPECT_GT(speeds[0].write_bytes_per_sec, 0.0);
    EXPECT_GE(repainter->disks.load(), 1);
    EXPECT_GE(repainter->speeds.load(), 2);
    EXPECT_EQ(repainter->others.load(), 0);
    EXPECT_FALSE(repainter->wrong.load());
}

}  // namespace
}  // namespace veltrimar
