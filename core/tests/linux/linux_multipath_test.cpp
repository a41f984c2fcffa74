// Native NVMe multipath: the head is the disk, its hidden paths are not, its traffic is
// what the paths counted and its controller facts come from a live controller.
#include <gtest/gtest.h>

#include <functional>

#include "bus.h"
#include "machines.h"
#include "scan_helpers.h"
#include "win/counters.h"
#include "win/nvme.h"

// The expected records name only the fields they set; the rest are absent by design.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace veltrimar::sys::testing {
namespace {

// Expected when the scan runs as root and still gets no health log. Without root the note is
// permission_note. The text has to match the program's own character for character.
constexpr const char* driver_note =
    "O driver deste SSD não entrega o registro de saúde ao Windows (alguns drivers de fabricante "
    "não entregam).";

const std::string controller0 = nvme_subsystem_controllers[0];
const std::string controller1 = nvme_subsystem_controllers[1];

// What QEMU's controllers answered through the admin passthrough.
layout::IdentifyFields qemu_identify(const std::string& serial) {
    return {0x1b36, serial, "QEMU NVMe Ctrl", "7.2.22", 7, 0x10400, 0, 343, 373, 0, 0, 0x15d, 7};
}
// 323 kelvin is 50 degrees Celsius, the same reading qemu_head expects from sysfs.
layout::HealthFields qemu_health() {
    layout::HealthFields h;
    h.composite_temp_k = 323;
    h.data_units_read = {11, 0};
    h.data_units_written = {5, 0};
    h.host_read_commands = {117, 0};
    h.host_write_commands = {13, 0};
    return h;
}

// Opcode 0x06 is Identify, and any other command is given the health log. The serial is captured
// by value because the handler is called long after this function returns. The copy stops at the
// shorter of page and buffer, so a small buffer is not overrun.
void answer_as_qemu(ScriptedLive& live, const std::string& serial = "VELT-MP") {
    live.admin = [serial](const ScriptedLive::AdminCall& call, std::span<std::uint8_t> data) {
        const layout::Bytes page = call.command.opcode == 0x06
                                       ? layout::nvme_identify_controller(qemu_identify(serial))
                                       : layout::nvme_health_log(qemu_health());
        std::copy_n(page.begin(), std::min(page.size(), data.size()), data.begin());
        return true;
    };
}

// The expected records go through the program's own parsers, from the same pages the fake
// controller sends. The tests that use them check which controller is asked and that its answer
// arrives, not the parsing itself.
NvmeIdentity parsed_identify(const std::string& serial = "VELT-MP") {
    const layout::Bytes page = layout::nvme_identify_controller(qemu_identify(serial));
    return parse_identify(std::span<const std::uint8_t, 4096>(page.data(), 4096));
}
NvmeHealth parsed_health() {
    const layout::Bytes page = layout::nvme_health_log(qemu_health());
    return parse_health_log(std::span<const std::uint8_t, 512>(page.data(), 512));
}

// The head as the queries see it whatever the rights; the caller adds health and volumes.
DiskInfo qemu_head(const std::string& serial) {
    // The head is number 0 because it sorts before the virtio disk. 524288 sectors of 512 bytes
    // are 268435456 bytes, and the three temperatures are the ones read from sysfs, which need no
    // root.
    return {.number = 0,
            .model = "QEMU NVMe Ctrl",
            .firmware = "7.2.22",
            .serial = serial,
            .bus = bus_kind_from_raw(17),
            .size_bytes = 524288ull * 512,
            .seek_penalty = false,
            .trim = true,
            .write_cache = CacheState::Enabled,
            .max_transfer = 512 * 1024,
            .logical_sector = 512,
            .physical_sector = 512,
            .device_temp_c = 50,
            .device_warning_c = 70,
            .device_critical_c = 100};
}

// Total comes before free here, the reverse of the first two values in ScriptedLive's spaces, and
// both must agree with what SharedMachine sets for /mnt/nvme.
const VolumeInfo nvme_data{"D:", "NVMEDATA", "ext4", 234594304, 213684224, false};

DiskInfo shared_head_unelevated() {
    DiskInfo head = qemu_head("VELT-MP");
    head.health_note = permission_note;
    head.volumes = {nvme_data};
    return head;
}

// Expected unchanged with and without root: this disk has no NVMe records to gain, and its note
// does not depend on rights.
DiskInfo virtio_root_disk() {
    return {.number = 1,
            .model = "",
            .bus = bus_kind_from_raw(1),
            .size_bytes = 524288ull * 512,
            .seek_penalty = true,
            .trim = true,
            .write_cache = CacheState::Enabled,
            .logical_sector = 512,
            .physical_sector = 512,
            .health_note = no_health_note,
            .volumes = {{"C:", "", "ext4", 234594304, 212631552, true}}};
}

// Adds the space figures for the two mounted filesystems, keyed by mount point. "/" is reported as
// C: and /mnt/nvme as D:.
struct SharedMachine : Machine {
    SharedMachine() : Machine(nvme_shared_namespace) {
        live.spaces["/"] = {212631552, 234594304, 212631552};
        live.spaces["/mnt/nvme"] = {213684224, 234594304, 213684224};
    }
};

TEST(LinuxMultipath, SharedNamespaceIsOneDiskAndItsPathsNone) {
    SharedMachine m;
    expect_disks(full_scan(m.sys), {shared_head_unelevated(), virtio_root_disk()});
    // The two paths are block devices in sysfs as well, so if they were counted, number 2 would
    // open one of them.
    EXPECT_FALSE(valid(open_disk(m.sys, 2)));
    EXPECT_EQ(m.sys.open_handles(), 0u);
}

TEST(LinuxMultipath, SharedNamespaceAsRootAsksTheFirstLiveController) {
    SharedMachine m;
    m.live.uid = 0;
    answer_as_qemu(m.live);
    DiskInfo head = qemu_head("VELT-MP");
    head.nvme = parsed_identify();
    head.health = parsed_health();
    head.volumes = {nvme_data};
    expect_disks(full_scan(m.sys), {head, virtio_root_disk()});
    // One Identify and one health log, both for the head, and the virtio disk is sent nothing. The
    // commands go to the node of the controller and not to that of the namespace.
    ASSERT_EQ(m.live.admin_calls.size(), 2u);
    for (const auto& call : m.live.admin_calls)
        EXPECT_EQ(call.device, (m.tree.root() / "dev/nvme0").string());
    EXPECT_EQ(m.sys.open_handles(), 0u);
}

TEST(LinuxMultipath, AControllerThatIsNotLiveIsPassedOver) {
    SharedMachine m;
    m.live.uid = 0;
    answer_as_qemu(m.live);
    m.tree.file("sys/" + controller0 + "/state", "resetting\n");
    // 41.85 degrees must round to 42, where cutting off the fraction would give 41. The value
    // differs from the usual 50, so it also shows which controller's sensor was read.
    m.tree.file("sys/" + controller1 + "/hwmon1/temp1_input", "41850\n");
    const auto disks = full_scan(m.sys);
    ASSERT_EQ(disks.size(), 2u);
    EXPECT_TRUE(disks[0].nvme && disks[0].health);
    EXPECT_EQ(disks[0].device_temp_c, 42);  // nvme1's sensor
    ASSERT_EQ(m.live.admin_calls.size(), 2u);
    for (const auto& call : m.live.admin_calls)
        EXPECT_EQ(call.device, (m.tree.root() / "dev/nvme1").string());
}

// The health log and the sensor are each controller's own: a namespace only nvme1 reaches
// is asked through nvme1, though nvme0 comes first in the subsystem and is live.
TEST(LinuxMultipath, TheControllerOfTheNamespacesOwnPathIsAsked) {
    SharedMachine m;
    m.live.uid = 0;
    answer_as_qemu(m.live);
    // The path's directory goes together with both links to it, so no dangling link is left
    // behind. The state of nvme0 is untouched, so it is still live and only the missing path rules
    // it out.
    fs::remove_all(m.tree.root() / "sys" / controller0 / "nvme0c0n1");
    fs::remove(m.tree.root() / "sys/block/nvme0c0n1");
    fs::remove(m.tree.root() / "sys/class/block/nvme0c0n1");
    m.tree.file("sys/" + controller1 + "/hwmon1/temp1_input", "41850\n");
    const auto disks = full_scan(m.sys);
    ASSERT_EQ(disks.size(), 2u);
    EXPECT_TRUE(disks[0].nvme && disks[0].health);
    EXPECT_EQ(disks[0].device_temp_c, 42);
    ASSERT_EQ(m.live.admin_calls.size(), 2u);
    for (const auto& call : m.live.admin_calls)
        EXPECT_EQ(call.device, (m.tree.root() / "dev/nvme1").string());
}

// Without a live controller the head is still the disk, with what sysfs tells; the
// controller's facts are just missing and nothing is sent.
TEST(LinuxMultipath, WithoutALiveControllerTheControllerFactsAreMissing) {
    const std::vector<std::pair<const char*, std::function<void(FakeTree&)>>> cases = {
        {"both dead",
         [](FakeTree& t) {
             t.file("sys/" + controller0 + "/state", "dead\n");
             t.file("sys/" + controller1 + "/state", "deleting\n");
         }},
        {"no state attribute",
         [](FakeTree& t) {
             fs::remove(t.root() / "sys" / controller0 / "state");
             fs::remove(t.root() / "sys" / controller1 / "state");
         }},
        {"controllers unplugged, their paths with them",
         [](FakeTree& t) {
             for (const char* n : {"0", "1"}) {
                 // The digit serves as text in the paths and, less '0', as the index: "1" gives
                 // controller 1. The controller, the links to it and the links to its path all
                 // have to go.
                 fs::remove_all(t.root() / "sys" / nvme_subsystem_controllers[n[0] - '0']);
                 fs::remove(t.root() / "sys" / nvme_subsystem_dir / (std::string("nvme") + n));
                 fs::remove(t.root() / "sys/class/nvme" / (std::string("nvme") + n));
                 fs::remove(t.root() / "sys/block" / (std::string("nvme0c") + n + "n1"));
                 fs::remove(t.root() / "sys/class/block" / (std::string("nvme0c") + n + "n1"));
             }
         }},
    };
    for (const auto& [name, break_controllers] : cases) {
        SCOPED_TRACE(name);
        // Each case damages the tree, so each needs a machine of its own.
        SharedMachine m;
        m.live.uid = 0;
        // The controllers would answer if they were asked, so an empty admin_calls shows that
        // nothing was sent, not that a command failed.
        answer_as_qemu(m.live);
        break_controllers(m.tree);
        DiskInfo head = qemu_head("VELT-MP");
        // The sensor belongs to a controller, so its reading and both limits go with it, while
        // size, model and cache remain.
        head.device_temp_c = head.device_warning_c = head.device_critical_c = std::nullopt;
        head.health_note = driver_note;
        head.volumes = {nvme_data};
        DiskInfo root = virtio_root_disk();
        expect_disks(full_scan(m.sys), {head, root});
        EXPECT_TRUE(m.live.admin_calls.empty());
        EXPECT_EQ(m.sys.open_handles(), 0u);
    }
}

TEST(LinuxMultipath, SingleControllerSubsystem) {
    Machine m(nvme_single_subsystem);
    // The first and third values differ here, so the volume expected below shows that its free
    // space is the first, 200000000, and its total the second.
    m.live.spaces["/"] = {200000000, 250000000, 210000000};
    m.live.uid = 0;
    answer_as_qemu(m.live, "VELT-ONE");
    DiskInfo head = qemu_head("VELT-ONE");
    head.nvme = parsed_identify("VELT-ONE");
    head.health = parsed_health();
    head.volumes = {{"C:", "", "ext4", 250000000, 200000000, true}};
    expect_disks(full_scan(m.sys), {head});
    ASSERT_EQ(m.live.admin_calls.size(), 2u);
    EXPECT_EQ(m.live.admin_calls[0].device, (m.tree.root() / "dev/nvme0").string());
    EXPECT_FALSE(valid(open_disk(m.sys, 1)));  // nvme0c0n1 is no disk
    EXPECT_EQ(m.sys.open_handles(), 0u);
}

TEST(LinuxMultipath, HeadCountersAreItsPathsWhenItCountsNothing) {
    // Two paths of 2^63 sectors each add up to 2^64, which wraps to 0 in 64 bits.
    constexpr std::uint64_t huge = 1ull << 63;
    const std::string head_stat = "sys/" + std::string(nvme_subsystem_dir) + "/nvme0n1/stat";
    const std::string path0_stat = "sys/" + controller0 + "/nvme0c0n1/stat";
    const std::string path1_stat = "sys/" + controller1 + "/nvme0c1n1/stat";
    struct Case {
        const char* name;
        void (*build)(FakeTree&);
        // Runs after build and may be empty. It is a std::function because the changes capture the
        // paths above, which a plain function pointer cannot do.
        std::function<void(FakeTree&)> change;
        std::uint32_t disk;
        std::optional<IoCounters> expected;
    };
    const auto sectors = [](std::uint64_t read, std::uint64_t written) {
        return IoCounters{read * 512, written * 512};
    };
    // In a stat line the third number is sectors read and the seventh sectors written. The first
    // row adds 12432 and 2048 to 14480 sectors, or 7413760 bytes. Any nonzero number in the head's
    // line, even a time, makes the head count alone. A bad path line is left out of the sum, but a
    // bad head line gives no answer at all.
    const std::vector<Case> cases = {
        {"both paths", nvme_shared_namespace, {}, 0, sectors(12432 + 2048, 4096 + 1024)},
        {"one path", nvme_single_subsystem, {}, 0, sectors(12432, 4096)},
        {"the virtio disk keeps its own", nvme_shared_namespace, {}, 1, sectors(8346, 8)},
        {"a head that counts is taken alone", nvme_shared_namespace,
         [&](FakeTree& t) { t.file(head_stat, "10 0 80 1 3 0 24 1 0 2 2 0 0 0 0 0 0\n"); }, 0,
         sectors(80, 24)},
        {"a head with only its time counted is not summed", nvme_shared_namespace,
         [&](FakeTree& t) { t.file(head_stat, "0 0 0 0 0 0 0 0 0 5 0 0 0 0 0 0 0\n"); }, 0,
         sectors(0, 0)},
        {"paths of other namespaces and subsystems are not its own", nvme_shared_namespace,
         [&](FakeTree& t) {
             for (const char* name : {"nvme0c0n12", "nvme0c1n2", "nvme10c0n1", "nvme1c1n1"}) {
                 // Each name comes close to a path of nvme0n1 but differs in subsystem or
                 // namespace, as nvme0c0n12 does by one digit. Each counts 100000 sectors both
                 // ways, so adding even one by mistake would change the result.
                 DiskSpec other{name, controller1 + "/" + name, controller1, "", 524288};
                 other.hidden = true;
                 other.stat = "1 0 100000 0 1 0 100000 0 0 0 0 0 0 0 0 0 0";
                 t.disk(other);
             }
         },
         0, sectors(12432 + 2048, 4096 + 1024)},
        {"a malformed path is left out", nvme_shared_namespace,
         [&](FakeTree& t) { t.file(path0_stat, "153 0 garbage\n"); }, 0, sectors(2048, 1024)},
        {"a vanished path is left out", nvme_shared_namespace,
         [&](FakeTree& t) { fs::remove(t.root() / "sys/block/nvme0c1n1"); }, 0,
         sectors(12432, 4096)},
        {"paths that overflow saturate", nvme_shared_namespace,
         [&](FakeTree& t) {
             // The sum has to stop at the largest multiple of 512 that fits in a signed 64-bit
             // number, 9223372036854775296, and not wrap.
             const std::string line =
                 "1 0 " + std::to_string(huge) + " 0 1 0 " + std::to_string(huge) + " 0\n";
             t.file(path0_stat, line);
             t.file(path1_stat, line);
         },
         0, IoCounters{INT64_MAX / 512 * 512, INT64_MAX / 512 * 512}},
        {"an unreadable head gives none", nvme_shared_namespace,
         [&](FakeTree& t) { t.file(head_stat, "0 0\n"); }, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Machine m(c.build);
        // Calling an empty std::function throws, so rows without a change are passed over.
        if (c.change) c.change(m.tree);
        EXPECT_EQ(read_io_counters(m.sys, c.disk), c.expected);
        // Holds for the rows without an answer too: a failed read must also close what it opened.
        EXPECT_EQ(m.sys.open_handles(), 0u);
    }
}

}  // namespace
}  // namespace veltrimar::sys::testing
