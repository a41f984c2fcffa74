// Whole disks of the stand-in: numbering, handles and the storage answers, byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "machines.h"
#include "probe_helpers.h"
#include "win/sys/linux/block.h"

namespace veltrimar::sys::testing {
namespace {

using Machine = void (*)(FakeTree&);

// A fake machine with a LinuxSys on top. Members are built in the order they are declared, so tree
// and live must stay above sys, which is built from both. The machine's files are written in the
// constructor body, after sys exists, so sys has to find them when it is asked and not when it is
// made.
struct Stand {
    explicit Stand(Machine machine) { machine(tree); }
    FakeTree tree;
    ScriptedLive live;
    LinuxSys sys{tree.root(), live};
};

// Runs of digits compare as numbers, so nvme2n1 precedes nvme10n1 and loop2 precedes loop10, while
// letters compare one by one, so sdaa falls between sda and sdb. The dm, loop, md and zram names
// form a second group sorted the same way. sr0 gets no number: eleven names go in and ten come
// out.
TEST(LinuxDisks, NumbersRealDisksByNameThenTheVirtualOnes) {
    FakeTree tree;
    int minor = 0;
    for (const char* name : {"sdb", "loop10", "sdaa", "sr0", "nvme10n1", "zram0", "loop2", "sda",
                             "nvme2n1", "md127", "dm-0"}) {
        const std::string n = name;
        tree.disk({n, "devices/x/block/" + n, "", "1:" + std::to_string(minor++), 8});
    }
    EXPECT_EQ(host::disk_names(tree.root()),
              (std::vector<std::string>{"nvme2n1", "nvme10n1", "sda", "sdaa", "sdb", "dm-0", "loop2",
                                        "loop10", "md127", "zram0"}));
}

TEST(LinuxDisks, EachNumberOpensItsDiskAndNoOtherNumberOpens) {
    Stand s(mirror_server);
    // Indexed by disk number. Numbers 3 and 4 of mirror_server are its dm and md devices, which
    // the descriptor cases below expect as 14 and 8, so swapping the two would show here as a
    // wrong bus.
    const std::uint32_t expected_bus[] = {17, 11, 11, 14, 8};
    for (std::uint32_t n = 0; n < 5; ++n) {
        const Handle h = open_disk(s.sys, n);
        ASSERT_TRUE(valid(h)) << n;
        const Reply r = property(s.sys, h, layout::storage_device_property);
        ASSERT_TRUE(r.ok);
        // The bus type is the 32-bit field at offset 28 of the device descriptor.
        EXPECT_EQ(layout::get_u32(r.bytes, 28), expected_bus[n]) << n;
        EXPECT_TRUE(s.sys.close_handle(h));
    }
    // 5 is the first number past the last disk, where a bound that is off by one would show.
    EXPECT_EQ(open_disk(s.sys, 5), invalid_handle);
    EXPECT_EQ(open_disk(s.sys, 63), invalid_handle);
}

TEST(LinuxDisks, RefusesPathsThatAreNotDevicesOfThisMachine) {
    Stand s(nvme_laptop);
    // 4294967296 is 2^32, which would wrap to 0 in 32 bits and open the first disk if the range
    // went unchecked. A missing number, a sign, trailing characters, a missing device prefix, a
    // letter without a volume and a backslash after the colon must each fail as well.
    for (const char* path : {"\\\\.\\PhysicalDrive", "\\\\.\\PhysicalDrive-1", "\\\\.\\PhysicalDrive0x",
                             "\\\\.\\PhysicalDrive4294967296", "PhysicalDrive0", "\\\\.\\CdRom0",
                             "\\\\.\\Z:", "\\\\.\\C:\\", "C:\\Windows"})
        EXPECT_EQ(open_device(s.sys, path), invalid_handle) << path;
    // The device name matches in any letter case.
    EXPECT_TRUE(valid(open_device(s.sys, "\\\\.\\physicaldrive1")));
    // Drive 0 exists on this machine, so it is the other arguments, not the path, that get this
    // call refused.
    EXPECT_EQ(s.sys.create_file(to_utf16z("\\\\.\\PhysicalDrive0").c_str(), 0, 3, 1), invalid_handle);
}

TEST(LinuxDisks, ReadWriteAccessTakesRoot) {
    Stand s(nvme_laptop);
    EXPECT_EQ(open_disk(s.sys, 0, generic_read | generic_write), invalid_handle);
    EXPECT_TRUE(valid(open_disk(s.sys, 0)));
    // The uid changes after sys was built and has already opened disks, so the rights must be
    // looked up at each open and not remembered.
    s.live.uid = 0;
    EXPECT_TRUE(valid(open_disk(s.sys, 0, generic_read | generic_write)));
}

TEST(LinuxDisks, HandlesStayValidUntilClosedAndCloseOnce) {
    Stand s(nvme_laptop);
    const Handle a = open_disk(s.sys, 0), b = open_disk(s.sys, 1), c = open_device(s.sys, "\\\\.\\C:");
    ASSERT_TRUE(valid(a) && valid(b) && valid(c));
    EXPECT_NE(a, b);
    EXPECT_TRUE(s.sys.close_handle(a));
    EXPECT_FALSE(s.sys.close_handle(a));
    EXPECT_FALSE(s.sys.close_handle(12345));
    // A closed handle must stop answering, while the one opened after it still reports its own
    // bus, 7 for the USB stick. Closing one entry may not shift or drop another.
    EXPECT_FALSE(property(s.sys, a, layout::storage_device_property).ok);
    EXPECT_EQ(layout::get_u32(property(s.sys, b, layout::storage_device_property).bytes, 28), 7u);
    EXPECT_TRUE(s.sys.close_handle(b));
    EXPECT_TRUE(s.sys.close_handle(c));
}

struct DescriptorCase {
    const char* name;
    Machine machine;
    std::uint32_t disk;
    layout::DeviceDescriptor expected;
};

class LinuxDescriptor : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(LinuxDescriptor, IsTheWindowsDescriptorOfTheSysfsFacts) {
    Stand s(GetParam().machine);
    const Handle h = open_disk(s.sys, GetParam().disk);
    const Reply r = property(s.sys, h, layout::storage_device_property);
    ASSERT_TRUE(r.ok);
    // The whole answer is compared with the one the layout builder makes from the expected facts,
    // so offsets, padding and string placement count as well as the values.
    EXPECT_EQ(r.bytes, layout::device_descriptor(GetParam().expected));
    EXPECT_EQ(r.returned, r.bytes.size());
}

// An absent string is nullopt or {} here, and it must stay absent in the answer and not become an
// empty string. The case names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Machines, LinuxDescriptor,
    ::testing::Values(
        DescriptorCase{"nvme", nvme_laptop, 0,
                       {0, false, 17, std::nullopt, "Samsung SSD 980 1TB", "1B4QFXO7", "S649NX0R123456"}},
        DescriptorCase{"usb_stick", nvme_laptop, 1, {0, true, 7, "SanDisk", "Ultra", "1.00", std::nullopt}},
        DescriptorCase{"sata_serial_from_vpd", sata_desktop, 0,
                       {0, false, 11, "ATA", "WDC WD10EZEX-08W", "1A01", "WD-WCC6Y0123456"}},
        DescriptorCase{"virtio_hex_vendor", virtio_vm, 0,
                       {0, false, 1, std::nullopt, std::nullopt, std::nullopt, "10486126639616617475"}},
        DescriptorCase{"md", mirror_server, 4, {0, false, 8, {}, {}, {}, {}}},
        DescriptorCase{"dm", mirror_server, 3, {0, false, 14, {}, {}, {}, {}}},
        DescriptorCase{"loop", loop_only, 0, {0, false, 15, {}, {}, {}, {}}},
        DescriptorCase{"zram", loop_only, 2, {0, false, 14, {}, {}, {}, {}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LinuxDisks, BusComesFromWhereTheDeviceSitsInSysfs) {
    struct Case {
        std::string place, card_type;
        std::uint32_t bus;
    };
    // The disk is called sdx in every row, so the answer can come only from the path and the card
    // type. The USB row also has host and target directories, as the plain SCSI row does, so the
    // usb part has to win: 7 and not 1. The two mmc rows are told apart by their type file.
    const Case cases[] = {
        {"devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/host6/target6:0:0/6:0:0:0/block/sdx", "", 7},
        {"devices/pci0000:00/0000:00:1f.2/ata3/host2/target2:0:0/2:0:0:0/block/sdx", "", 11},
        {"devices/pci0000:00/0000:00:14.5/mmc_host/mmc0/mmc0:aaaa/block/sdx", "SD", 12},
        {"devices/pci0000:00/0000:00:14.5/mmc_host/mmc1/mmc1:0001/block/sdx", "MMC", 13},
        {"devices/pci0000:00/0000:00:05.0/virtio2/host0/target0:0:1/0:0:1:0/block/sdx", "", 1},
        {"devices/pci0000:00/0000:00:10.0/host0/target0:0:0/0:0:0:0/block/sdx", "", 1},
        {"devices/virtual/block/sdx", "", 0},
    };
    for (const auto& c : cases) {
        FakeTree tree;
        // Cuts the ten characters of "/block/sdx" to get the device's own directory, so
        // "devices/virtual/block/sdx" gives "devices/virtual". The type file below has to be in
        // that directory.
        const std::string device = c.place.substr(0, c.place.size() - std::string("/block/sdx").size());
        tree.disk({"sdx", c.place, device, "8:0", 8});
        if (!c.card_type.empty()) tree.file("sys/" + device + "/type", c.card_type + "\n");
        EXPECT_EQ(host::bus_type({tree.root(), "sdx"}), c.bus) << c.place;
    }
}

TEST(LinuxDisks, DescriptorHonoursTheCallersBuffer) {
    Stand s(nvme_laptop);
    const Handle h = open_disk(s.sys, 0);
    const layout::Bytes whole = property(s.sys, h, layout::storage_device_property).bytes;
    // Keeps the loop below honest: with more than 60 bytes in the whole answer, each size tried
    // there really cuts it short and begin() + size stays in range.
    ASSERT_GT(whole.size(), 60u);
    // 40 bytes is the least the descriptor accepts. From there on a short buffer gets the leading
    // bytes of the full answer and a returned count equal to its size, even when the cut falls
    // inside a string.
    EXPECT_FALSE(property(s.sys, h, layout::storage_device_property, 39).ok);
    for (std::uint32_t size : {40u, 41u, 60u}) {
        const Reply r = property(s.sys, h, layout::storage_device_property, size);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.returned, size);
        EXPECT_EQ(r.bytes, layout::Bytes(whole.begin(), whole.begin() + size));
    }
}

struct PropertyCase {
    const char* name;
    Machine machine;
    std::uint32_t disk;
    std::uint32_t property;
    std::optional<layout::Bytes> expected;  // none: refused
};

class LinuxProperty : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(LinuxProperty, AnswersFromTheQueueAndHwmon) {
    Stand s(GetParam().machine);
    const Reply r = property(s.sys, open_disk(s.sys, GetParam().disk), GetParam().property);
    // A refusal is an expected result too, so ok is compared with whether the case has an answer,
    // and the bytes are compared only when it has one.
    EXPECT_EQ(r.ok, GetParam().expected.has_value());
    if (GetParam().expected) {
        EXPECT_EQ(r.bytes, *GetParam().expected);
    }
}

// Arguments run from critical to warning to the present reading, in whole degrees, and a limit
// that the sensor lacks is passed as 0.
layout::Bytes temperature(std::int16_t critical, std::int16_t warning, std::int16_t now) {
    return layout::temperature_descriptor({critical, warning, {now}});
}

// A missing limit and a missing sensor differ: sata_drivetemp answers 31 with both limits 0, while
// stick_no_sensor is refused outright. A write-back cache gives 2 and write-through gives 1. The
// last two rows ask for a property that is not answered at all and for one that a SATA disk does
// not answer.
INSTANTIATE_TEST_SUITE_P(
    Machines, LinuxProperty,
    ::testing::Values(
        PropertyCase{"nvme_solid_state", nvme_laptop, 0, 7, layout::seek_penalty_descriptor(false)},
        PropertyCase{"nvme_trim", nvme_laptop, 0, 8, layout::trim_descriptor(true)},
        PropertyCase{"nvme_write_back", nvme_laptop, 0, 4, layout::write_cache_property(2)},
        PropertyCase{"nvme_transfer", nvme_laptop, 0, 1, layout::adapter_descriptor(128 * 1024)},
        PropertyCase{"nvme_alignment", nvme_laptop, 0, 6, layout::access_alignment_descriptor(512, 512)},
        PropertyCase{"nvme_controller_hwmon", nvme_laptop, 0, 52, temperature(88, 85, 37)},
        PropertyCase{"stick_rotating", nvme_laptop, 1, 7, layout::seek_penalty_descriptor(true)},
        PropertyCase{"stick_no_trim", nvme_laptop, 1, 8, layout::trim_descriptor(false)},
        PropertyCase{"stick_write_through", nvme_laptop, 1, 4, layout::write_cache_property(1)},
        PropertyCase{"stick_no_sensor", nvme_laptop, 1, 52, std::nullopt},
        PropertyCase{"sata_drivetemp", sata_desktop, 0, 52, temperature(0, 0, 31)},
        PropertyCase{"sata_4k_physical", sata_desktop, 0, 6, layout::access_alignment_descriptor(512, 4096)},
        PropertyCase{"virtio_unlimited_transfer", virtio_vm, 0, 1, layout::adapter_descriptor(0xFFFFFFFF)},
        PropertyCase{"unknown_property", nvme_laptop, 0, 3, std::nullopt},
        PropertyCase{"protocol_on_sata", sata_desktop, 0, 50, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LinuxDisks, UnknownWriteCacheModeIsRefused) {
    Stand s(sata_desktop);
    // The path must be the one sata_desktop uses for sda, so that this replaces its write_cache
    // file. A mode that is neither write back nor write through has to fail the query and not be
    // reported as one of them.
    s.tree.file("sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda/queue/write_cache",
                "none\n");
    EXPECT_FALSE(property(s.sys, open_disk(s.sys, 0), 4).ok);
}

TEST(LinuxDisks, TooSmallABufferIsRefused) {
    Stand s(nvme_laptop);
    const Handle h = open_disk(s.sys, 0);
    // Fixed-size answers are all or nothing: the alignment descriptor needs its full 28 bytes,
    // unlike the device descriptor, which may be cut short. The performance record below needs 88
    // in the same way.
    EXPECT_FALSE(property(s.sys, h, 6, 27).ok);
    EXPECT_TRUE(property(s.sys, h, 6, 28).ok);
    EXPECT_FALSE(control(s.sys, h, ioctl_disk_performance, {}, 87).ok);
    // A property query starts with two 32-bit fields, the property and the query type, so 7 bytes
    // of input cannot hold both.
    layout::Bytes short_query(7);
    EXPECT_FALSE(control(s.sys, h, ioctl_storage_query_property, short_query).ok);
}

TEST(LinuxDisks, GeometryCarriesTheSizeAndBiosStyleFields) {
    Stand s(nvme_laptop);
    const Reply r = control(s.sys, open_disk(s.sys, 0), ioctl_disk_get_drive_geometry_ex, {}, 256);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.bytes.size(), 32u);
    const std::uint64_t size = 1953525168ull * 512;
    // The size is put together from its low half at 24 and its high half at 28. The high half has
    // to be widened before the shift, because shifting a 32-bit value by 32 is undefined.
    EXPECT_EQ(layout::get_u32(r.bytes, 24) | std::uint64_t{layout::get_u32(r.bytes, 28)} << 32, size);
    // Whole cylinders of 255 heads, 63 sectors and 512 bytes, or 8225280 bytes each. The
    // 1000204886016 bytes of this disk give 121601, and the remainder is dropped.
    EXPECT_EQ(layout::get_u32(r.bytes, 0), size / (255 * 63 * 512));
    EXPECT_EQ(layout::get_u32(r.bytes, 8), 12u);  // fixed media
    EXPECT_EQ(layout::get_u32(r.bytes, 12), 255u);
    EXPECT_EQ(layout::get_u32(r.bytes, 16), 63u);
    EXPECT_EQ(layout::get_u32(r.bytes, 20), 512u);
}

// Attribute files with numbers at the ends of their types neither overflow nor wrap.
TEST(LinuxDisks, HugeSysfsNumbersSaturate) {
    Stand s(sata_desktop);
    const std::string dev = "sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0";
    const std::string block = dev + "/block/sda";
    // hwmon files count thousandths of a degree, so even after the division by 1000 both values
    // lie far outside the 16 bits of the answer and must stop at its ends.
    s.tree.file(dev + "/hwmon/hwmon3/temp1_input", "9223372036854775807\n");
    s.tree.file(dev + "/hwmon/hwmon3/temp1_max", "-9223372036854775808\n");
    // This many sectors times 512 does not fit in 64 bits. The length must stop at INT64_MAX, and
    // the transfer limit, which is multiplied by 1024, must stop at 0xFFFFFFFF.
    s.tree.file(block + "/size", "18446744073709551615\n");
    s.tree.file(block + "/queue/max_hw_sectors_kb", "18446744073709551615\n");
    const Handle h = open_disk(s.sys, 0);
    // The critical limit is 0 because the machine has no file for it, while the other two come
    // from the files written above.
    EXPECT_EQ(property(s.sys, h, 52).bytes, temperature(0, INT16_MIN, INT16_MAX));
    EXPECT_EQ(property(s.sys, h, 1).bytes, layout::adapter_descriptor(0xFFFFFFFF));
    const Reply r = control(s.sys, h, ioctl_disk_get_drive_geometry_ex, {}, 256);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(layout::get_u32(r.bytes, 24) | std::uint64_t{layout::get_u32(r.bytes, 28)} << 32,
              static_cast<std::uint64_t>(INT64_MAX));
}

TEST(LinuxDisks, PerformanceCountsTheSectorsOfStat) {
    Stand s(nvme_laptop);
    const Reply r = control(s.sys, open_disk(s.sys, 0), ioctl_disk_performance, {}, 128);
    ASSERT_TRUE(r.ok);
    // The kernel counts in units of 512 bytes, so 2000000 sectors read become 1024000000 bytes.
    // The ll suffix keeps the products in 64 bits.
    EXPECT_EQ(r.bytes, layout::disk_performance(2000000ll * 512, 3000000ll * 512));
}

TEST(LinuxDisks, VolumeHandlesAnswerNoDiskRequests) {
    Stand s(nvme_laptop);
    // The same path opens in HandlesStayValidUntilClosedAndCloseOnce, so the refusals below come
    // from the kind of handle and not from a failed open.
    const Handle h = open_device(s.sys, "\\\\.\\C:");
    EXPECT_FALSE(property(s.sys, h, layout::storage_device_property).ok);
    EXPECT_FALSE(control(s.sys, h, ioctl_disk_performance, {}, 128).ok);
}

}  // namespace
}  // namespace veltrimar::sys::testing
