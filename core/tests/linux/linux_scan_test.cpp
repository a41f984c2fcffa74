// Full scans through the real queries over the fake machines: the records the window
// would show for each.
#include <gtest/gtest.h>

#include "bus.h"
#include "machines.h"
#include "scan_helpers.h"
#include "win/counters.h"
#include "win/elevation.h"
#include "win/nvme.h"
#include "win/volumes.h"

// The expected records name only the fields they set; the rest are absent by design.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace veltrimar::sys::testing {
namespace {

// Shared by both laptop scans, because root changes nothing in the stick's record. The model joins
// the vendor "SanDisk" and the model "Ultra" from sysfs with their padding cut. No serial is
// expected, as the machine provides none, and the cache is Disabled because nvme_laptop sets no
// write_cache for it.
DiskInfo laptop_stick() {
    return {.number = 1,
            .model = "SanDisk Ultra",
            .vendor_id = "SanDisk",
            .firmware = "1.00",
            .bus = bus_kind_from_raw(7),
            .removable = true,
            .size_bytes = 60062500ull * 512,
            .seek_penalty = true,
            .trim = false,
            .write_cache = CacheState::Disabled,
            .max_transfer = 120 * 1024,
            .logical_sector = 512,
            .physical_sector = 512,
            .health_note = usb_note,
            .volumes = {{"E:", "STICK", "vfat", 32 * gb, 30 * gb, false}}};
}

// The keys are mount points, and the values are free to the caller, total, and total free.
// Expected volumes list the total first and then the space free to the caller, so "/" must show as
// 980 and 400, not 420.
void laptop_spaces(ScriptedLive& live) {
    live.spaces["/"] = {400 * gb, 980 * gb, 420 * gb};
    live.spaces["/boot/efi"] = {500000000, 535000000, 500000000};
    live.spaces["/media/user/STICK"] = {30 * gb, 32 * gb, 30 * gb};
}

// Without root there is no identity or health log, and permission_note stands in their place. The
// temperatures still arrive, since they come from hwmon: 36850 millidegrees round to 37, 84850 to
// 85 and 87850 to 88. The transfer limit is the queue's 128 KiB.
TEST(LinuxScan, LaptopUnelevated) {
    Machine m(nvme_laptop);
    laptop_spaces(m.live);
    expect_disks(full_scan(m.sys),
                 {{.number = 0,
                   .model = "Samsung SSD 980 1TB",
                   .firmware = "1B4QFXO7",
                   .serial = "S649NX0R123456",
                   .bus = bus_kind_from_raw(17),
                   .size_bytes = 1953525168ull * 512,
                   .seek_penalty = false,
                   .trim = true,
                   .write_cache = CacheState::Enabled,
                   .max_transfer = 128 * 1024,
                   .logical_sector = 512,
                   .physical_sector = 512,
                   .device_temp_c = 37,
                   .device_warning_c = 85,
                   .device_critical_c = 88,
                   .health_note = permission_note,
                   .volumes = {{"C:", "", "ext4", 980 * gb, 400 * gb, true},
                               {"D:", "", "vfat", 535000000, 500000000, false}}},
                  laptop_stick()});
    // A scan has to close the handles it opens, on the paths where a query fails as well. A count
    // above zero here means one was left behind.
    EXPECT_EQ(m.sys.open_handles(), 0u);
}

// Same laptop, but with uid 0 and an answering controller. The record gains nvme and health, loses
// its health note, and takes its transfer limit from the controller: 4096 << 9 is 2 MiB instead of
// 128 KiB.
TEST(LinuxScan, LaptopAsRootReadsTheControllersIdentityAndHealth) {
    Machine m(nvme_laptop);
    laptop_spaces(m.live);
    m.live.uid = 0;
    layout::IdentifyFields identify{0x144d, "S649NX0R123456", "Samsung SSD 980 1TB", "1B4QFXO7", 9,
                                    0x10400, 4, 358, 361, 0, 0, 0x5f, 1};
    layout::HealthFields health;
    health.composite_temp_k = 310;
    health.available_spare = 100;
    health.spare_threshold = 10;
    health.power_on_hours = {1234, 0};
    const layout::Bytes id_page = layout::nvme_identify_controller(identify);
    const layout::Bytes log_page = layout::nvme_health_log(health);
    // The callback holds the two pages by reference, so they must outlive the scan. Unlike the
    // NVMe fixture it tells just 0x06 apart: any other opcode receives the log page and succeeds.
    m.live.admin = [&](const ScriptedLive::AdminCall& call, std::span<std::uint8_t> data) {
        const layout::Bytes& page = call.command.opcode == 0x06 ? id_page : log_page;
        std::copy_n(page.begin(), std::min(page.size(), data.size()), data.begin());
        return true;
    };
    const auto disks = full_scan(m.sys);
    // Stops the test before disks[0] is read below if the scan came back with a different number
    // of disks.
    ASSERT_EQ(disks.size(), 2u);
    // The expected values go through the same parsers as the scan, so this test checks that the
    // pages arrive whole and in the right field. It does not check the parsing itself.
    const NvmeIdentity expected_identity =
        parse_identify(std::span<const std::uint8_t, 4096>(id_page.data(), 4096));
    expect_disks(disks,
                 {{.number = 0,
                   .model = "Samsung SSD 980 1TB",
                   .firmware = "1B4QFXO7",
                   .serial = "S649NX0R123456",
                   .bus = bus_kind_from_raw(17),
                   .size_bytes = 1953525168ull * 512,
                   .seek_penalty = false,
                   .trim = true,
                   .write_cache = CacheState::Enabled,
                   .max_transfer = 4096u << 9,  // MDTS 9 wins over the queue limit
                   .logical_sector = 512,
                   .physical_sector = 512,
                   .device_temp_c = 37,
                   .device_warning_c = 85,
                   .device_critical_c = 88,
                   .nvme = expected_identity,
                   .health = parse_health_log(std::span<const std::uint8_t, 512>(log_page.data(), 512)),
                   .volumes = {{"C:", "", "ext4", 980 * gb, 400 * gb, true},
                               {"D:", "", "vfat", 535000000, 500000000, false}}},
                  laptop_stick()});
    // This reading comes from the log page, 310 K - 273 = 37, while device_temp_c above comes from
    // hwmon. The two agree because the machine and the script were given matching values.
    EXPECT_EQ(disks[0].health->temperature_c, 37);
    EXPECT_EQ(m.sys.open_handles(), 0u);
}

// Covers the text decoding on the SATA path. The serial loses the five blanks that pad it in the
// VPD page, and the labels arrive with their blank and slash restored. hwmon offers one
// temperature and no limits, so the warning and critical fields stay unset.
TEST(LinuxScan, SataDesktop) {
    Machine m(sata_desktop);
    m.live.spaces["/"] = {200 * gb, 490 * gb, 220 * gb};
    // The key holds a real blank, because the mount point is looked up after mountinfo's \040 has
    // been decoded.
    m.live.spaces["/mnt/win data"] = {100 * gb, 500 * gb, 100 * gb};
    expect_disks(full_scan(m.sys),
                 {{.number = 0,
                   .model = "ATA WDC WD10EZEX-08W",
                   .vendor_id = "ATA",
                   .firmware = "1A01",
                   .serial = "WD-WCC6Y0123456",
                   .bus = bus_kind_from_raw(11),
                   .size_bytes = 1953525168ull * 512,
                   .seek_penalty = true,
                   .trim = false,
                   .write_cache = CacheState::Disabled,
                   .max_transfer = 32767 * 1024,
                   .logical_sector = 512,
                   .physical_sector = 4096,
                   .device_temp_c = 31,
                   .health_note = sata_note,
                   .volumes = {{"C:", "home data", "ext4", 490 * gb, 200 * gb, true},
                               {"D:", "Win/Data", "ntfs3", 500 * gb, 100 * gb, false}}}});
    EXPECT_EQ(m.sys.open_handles(), 0u);
}

// /srv lies on dm-0, which lies on md0, which is built from sdb1 and sdc1. The walk down ends at
// disks 1 and 2, so the same D: record is expected under both, and md0 itself lists no volume.
TEST(LinuxScan, MirrorServerListsTheMirroredVolumeUnderBothMembers) {
    Machine m(mirror_server);
    m.live.spaces["/"] = {300 * gb, 500 * gb, 300 * gb};
    m.live.spaces["/srv"] = {1000 * gb, 2000 * gb, 1100 * gb};
    const VolumeInfo srv{"D:", "srv", "ext4", 2000 * gb, 1000 * gb, false};
    // The two members differ in nothing but their number. Firmware and serial are left out because
    // mirror_server writes neither for these disks.
    const auto member = [&](std::uint32_t number) {
        return DiskInfo{.number = number,
                        .model = "ATA ST2000DM008-2FR1",
                        .vendor_id = "ATA",
                        .bus = bus_kind_from_raw(11),
                        .size_bytes = 3907029168ull * 512,
                        .seek_penalty = true,
                        .trim = false,
                        .write_cache = CacheState::Disabled,
                        .max_transfer = 128 * 1024,
                        .logical_sector = 512,
                        .physical_sector = 512,
                        .health_note = sata_note,
                        .volumes = {srv}};
    };
    expect_disks(full_scan(m.sys),
                 {{.number = 0,
                   .model = "WD Blue SN570 500GB",
                   .bus = bus_kind_from_raw(17),
                   .size_bytes = 500118192ull * 512,
                   .seek_penalty = false,
                   .trim = false,
                   .write_cache = CacheState::Disabled,
                   .max_transfer = 128 * 1024,
                   .logical_sector = 512,
                   .physical_sector = 512,
                   .health_note = permission_note,
                   .volumes = {{"C:", "", "xfs", 500 * gb, 300 * gb, true}}},
                  member(1),
                  member(2),
                  // dm-0 (number 3) is virtual; the md array itself is a RAID disk.
                  {.number = 4,
                   .model = "",
                   .bus = bus_kind_from_raw(8),
                   .size_bytes = 3906762752ull * 512,
                   .seek_penalty = false,
                   .trim = false,
                   .write_cache = CacheState::Disabled,
                   .max_transfer = 128 * 1024,
                   .logical_sector = 512,
                   .physical_sector = 512,
                   .health_note = no_health_note}});
    EXPECT_EQ(m.sys.open_handles(), 0u);
}

// The volume list and the disk list are separate: D: exists, yet no disk is there to carry it. The
// machine has three block devices, so number 3 lies past the last one and yields no counters.
TEST(LinuxScan, OnlyVirtualDevicesGiveNoDisks) {
    Machine m(loop_only);
    EXPECT_EQ(scan_volumes(m.sys).size(), 1u);  // D: on loop0, which is no physical disk
    EXPECT_TRUE(full_scan(m.sys).empty());
    EXPECT_FALSE(read_io_counters(m.sys, 3));
    EXPECT_EQ(m.sys.open_handles(), 0u);
}

// The queue limit of 2147483647 KiB is about 2 TiB, and no max_transfer is expected for it. Trim
// is true although the disk reports itself as rotational, so the two must be read independently.
// The PCI-style vendor "0x1af4" must not show up as a vendor name.
TEST(LinuxScan, VirtioMachine) {
    Machine m(virtio_vm);
    m.live.spaces["/"] = {83 * gb, 270 * gb, 90 * gb};
    expect_disks(full_scan(m.sys),
                 {{.number = 0,
                   .model = "",
                   .serial = "10486126639616617475",
                   .bus = bus_kind_from_raw(1),
                   .size_bytes = 536870912ull * 512,
                   .seek_penalty = true,
                   .trim = true,
                   .write_cache = CacheState::Enabled,
                   .logical_sector = 512,
                   .physical_sector = 4096,
                   .health_note = no_health_note,
                   .volumes = {{"C:", "", "ext4", 270 * gb, 83 * gb, true}}}});
}

// The third and seventh numbers of stat are sectors read and written, in units of 512 bytes
// whatever the disk's block size: 2000000 * 512 = 1024000000 bytes read. The idle stick gives
// zeros, which differ from the empty result for disk 2, which does not exist.
TEST(LinuxScan, CountersAreTheSectorsOfStat) {
    Machine m(nvme_laptop);
    EXPECT_EQ(read_io_counters(m.sys, 0), (IoCounters{2000000ull * 512, 3000000ull * 512}));
    EXPECT_EQ(read_io_counters(m.sys, 1), (IoCounters{0, 0}));
    EXPECT_FALSE(read_io_counters(m.sys, 2));
    EXPECT_EQ(m.sys.open_handles(), 0u);
}

// The uid changes while the same sys stays in use, so the answer has to be worked out at each call
// and not kept from the first.
TEST(LinuxScan, ElevationFollowsTheEffectiveUser) {
    Machine m(nvme_laptop);
    EXPECT_FALSE(is_process_elevated(m.sys));
    m.live.uid = 0;
    EXPECT_TRUE(is_process_elevated(m.sys));
    EXPECT_EQ(m.sys.open_handles(), 0u);
}

}  // namespace
}  // namespace veltrimar::sys::testing
