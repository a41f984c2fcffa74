// Drive letters from the mounted block devices, and what each letter answers.
#include <gtest/gtest.h>

#include "machines.h"
#include "probe_helpers.h"
#include "win/sys/linux/mounts.h"

namespace veltrimar::sys::testing {
namespace {

using Machine = void (*)(FakeTree&);

// Like the NVMe fixture, but the machine is chosen per object, so one test can hold two machines
// side by side. tree and live must precede sys, which takes them in its constructor.
struct Stand {
    explicit Stand(Machine machine) { machine(tree); }
    FakeTree tree;
    ScriptedLive live;
    LinuxSys sys{tree.root(), live};
};

// Bit 0 stands for A, so "CDE" gives 4 + 8 + 16 = 28. The letters must be capitals, or the shift
// leaves the range of the mask.
std::uint32_t bits(std::string_view letters) {
    std::uint32_t mask = 0;
    for (char c : letters) mask |= 1u << (c - 'A');
    return mask;
}

// Returns the disk numbers in the order of the reply. A refused call gives an empty list, so tests
// use that to detect failure. The default of 776 bytes has room for 32 extents: 8 + 32 * 24.
std::vector<std::uint32_t> extent_disks(Sys& sys, const std::string& letter, std::uint32_t out_size = 776) {
    const Handle h = open_device(sys, "\\\\.\\" + letter);
    const Reply r = control(sys, h, ioctl_volume_get_volume_disk_extents, {}, out_size);
    sys.close_handle(h);
    if (!r.ok) return {};
    std::vector<std::uint32_t> disks;
    // The count is at byte 0 and the extents start at byte 8, 24 bytes apart, each beginning with
    // its disk number. The second one is therefore read at 8 + 24 = 32.
    for (std::uint32_t i = 0; i < layout::get_u32(r.bytes, 0); ++i)
        disks.push_back(layout::get_u32(r.bytes, 8 + 24 * i));
    return disks;
}

struct Info {
    bool ok = false;
    std::u16string label, fs;
};

// The arrays start zeroed, so the strings built from them end properly even when the call fails
// without writing.
Info volume_info(Sys& sys, const char16_t* root) {
    char16_t label[261] = {}, fs[261] = {};
    Info info;
    info.ok = sys.get_volume_information(root, label, 261, fs, 261);
    info.label = label;
    info.fs = fs;
    return info;
}

// nvme_laptop also mounts proc, tmpfs, an NFS share and a second, bound directory of nvme0n1p2.
// None of them may take a letter, which leaves three volumes.
TEST(LinuxVolumes, RootIsCAndTheOtherBlockMountsFollowInMountOrder) {
    Stand s(nvme_laptop);
    EXPECT_EQ(s.sys.get_logical_drives(), bits("CDE"));
    const auto found = host::volumes(s.tree.root());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].device, "nvme0n1p2");
    EXPECT_EQ(found[0].mount_point, "/");
    EXPECT_EQ(found[1].device, "nvme0n1p1");
    EXPECT_EQ(found[2].device, "sda1");
    EXPECT_EQ(found[2].mount_point, "/media/user/STICK");
}

// Letters are accepted in either case, but just the bare root of a drive counts: a longer path, an
// unassigned letter and a null pointer are answered alike.
TEST(LinuxVolumes, DriveTypeFollowsTheDisksRemovableFlag) {
    Stand s(nvme_laptop);
    EXPECT_EQ(s.sys.get_drive_type(u"C:\\"), drive_fixed);
    EXPECT_EQ(s.sys.get_drive_type(u"d:\\"), drive_fixed);
    EXPECT_EQ(s.sys.get_drive_type(u"E:\\"), drive_removable);
    EXPECT_EQ(s.sys.get_drive_type(u"F:\\"), drive_no_root_dir);
    EXPECT_EQ(s.sys.get_drive_type(u"C:\\Windows"), drive_no_root_dir);
    EXPECT_EQ(s.sys.get_drive_type(nullptr), drive_no_root_dir);
}

TEST(LinuxVolumes, ExtentsNameTheDiskOfEachPartition) {
    Stand s(nvme_laptop);
    EXPECT_EQ(extent_disks(s.sys, "C:"), std::vector<std::uint32_t>{0});
    EXPECT_EQ(extent_disks(s.sys, "D:"), std::vector<std::uint32_t>{0});
    EXPECT_EQ(extent_disks(s.sys, "E:"), std::vector<std::uint32_t>{1});
    EXPECT_EQ(open_device(s.sys, "\\\\.\\F:"), invalid_handle);

    const Handle h = open_device(s.sys, "\\\\.\\C:");
    const Reply r = control(s.sys, h, ioctl_volume_get_volume_disk_extents, {}, 776);
    ASSERT_TRUE(r.ok);
    // One extent takes 8 + 24 = 32 bytes, although the buffer offered 776.
    ASSERT_EQ(r.returned, 32u);
    layout::Bytes expected = layout::volume_disk_extents(std::vector<std::uint32_t>{0});
    // The extent starts at byte 8, so its start offset is at 16 and its length at 24. Both are in
    // bytes, taken from the partition's sectors: 1050624 * 512 = 537919488.
    layout::put_u64(expected, 16, 1050624ull * 512);
    layout::put_u64(expected, 24, 1952474511ull * 512);
    EXPECT_EQ(r.bytes, expected);
}

// Two steps of stacking lie between the volume and its disks: dm-0 to md0, then md0 to sdb1 and
// sdc1. The label is found for dm-0 although mountinfo names the volume by its /dev/mapper link.
TEST(LinuxVolumes, AVolumeOnLvmOverAMirrorSpansBothMembers) {
    Stand s(mirror_server);
    EXPECT_EQ(s.sys.get_logical_drives(), bits("CD"));
    EXPECT_EQ(extent_disks(s.sys, "C:"), std::vector<std::uint32_t>{0});
    EXPECT_EQ(extent_disks(s.sys, "D:"), (std::vector<std::uint32_t>{1, 2}));
    // Two extents need 56 bytes.
    EXPECT_TRUE(extent_disks(s.sys, "D:", 55).empty());
    // 8 + 2 * 24 = 56. One byte less fails the whole call instead of returning the first extent
    // alone.
    EXPECT_EQ(extent_disks(s.sys, "D:", 56).size(), 2u);
    EXPECT_EQ(volume_info(s.sys, u"D:\\").label, u"srv");
}

// A volume without a label still succeeds and gives an empty string, while a letter without a
// volume fails. The desktop labels are stored as \x20 and \x2f in link names and must come back as
// a blank and a slash.
TEST(LinuxVolumes, LabelsAndFileSystemsComeFromUdevAndMountinfo) {
    Stand laptop(nvme_laptop);
    const Info c = volume_info(laptop.sys, u"C:\\");
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.label, u"");
    EXPECT_EQ(c.fs, u"ext4");
    EXPECT_EQ(volume_info(laptop.sys, u"E:\\").label, u"STICK");
    EXPECT_EQ(volume_info(laptop.sys, u"E:\\").fs, u"vfat");
    EXPECT_FALSE(volume_info(laptop.sys, u"F:\\").ok);

    Stand desktop(sata_desktop);
    EXPECT_EQ(volume_info(desktop.sys, u"C:\\").label, u"home data");
    EXPECT_EQ(volume_info(desktop.sys, u"D:\\").label, u"Win/Data");
    EXPECT_EQ(volume_info(desktop.sys, u"D:\\").fs, u"ntfs3");
}

TEST(LinuxVolumes, TextOutputsAreCutToTheBuffer) {
    Stand s(nvme_laptop);
    char16_t label[8], fs[8];
    // The filler shows where writing stopped: a # after the given size proves that nothing was
    // written beyond it.
    std::fill(std::begin(label), std::end(label), u'#');
    std::fill(std::begin(fs), std::end(fs), u'#');
    ASSERT_TRUE(s.sys.get_volume_information(u"E:\\", label, 5, fs, 3));
    // The strings are built with a fixed count because a cut text has no closing zero to stop at.
    EXPECT_EQ(std::u16string(label, 6), u"STICK#");  // filled, no room for the zero
    EXPECT_EQ(std::u16string(fs, 4), u"vfa#");
    // With room for six characters the zero fits. A null pointer with size 0 means that the file
    // system name is not wanted.
    ASSERT_TRUE(s.sys.get_volume_information(u"E:\\", label, 6, nullptr, 0));
    EXPECT_EQ(std::u16string(label), u"STICK");
}

// Three different numbers catch swapped outputs. C: is mounted but has no scripted space, so the
// call fails there just as it does for Q:, which has no volume.
TEST(LinuxVolumes, FreeSpaceIsTheMountPointsStatvfs) {
    Stand s(sata_desktop);
    s.live.spaces["/mnt/win data"] = {100, 300, 200};
    std::uint64_t free_to_caller = 0, total = 0, total_free = 0;
    ASSERT_TRUE(s.sys.get_disk_free_space_ex(u"D:\\", &free_to_caller, &total, &total_free));
    EXPECT_EQ(free_to_caller, 100u);
    EXPECT_EQ(total, 300u);
    EXPECT_EQ(total_free, 200u);
    EXPECT_FALSE(s.sys.get_disk_free_space_ex(u"C:\\", &free_to_caller, &total, &total_free));
    EXPECT_FALSE(s.sys.get_disk_free_space_ex(u"Q:\\", &free_to_caller, &total, &total_free));
}

// mountinfo gives /dev/root, a name without a block device of its own. The 8:1 in the same line
// leads to sda1 instead.
TEST(LinuxVolumes, RootByDeviceNumberWhenItsSourceIsDevRoot) {
    Stand s(sata_desktop);
    EXPECT_EQ(s.sys.get_logical_drives(), bits("CD"));
    EXPECT_EQ(host::volumes(s.tree.root()).front().device, "sda1");
    EXPECT_EQ(extent_disks(s.sys, "C:"), std::vector<std::uint32_t>{0});
}

// The overlay root has no block device, so C: stays unused, and the first other volume still
// starts at D:.
TEST(LinuxVolumes, AnOverlayRootLeavesCFreeAndLoopMountsAreVolumes) {
    Stand s(loop_only);
    EXPECT_EQ(s.sys.get_logical_drives(), bits("D"));
    EXPECT_EQ(s.sys.get_drive_type(u"C:\\"), drive_no_root_dir);
    EXPECT_EQ(s.sys.get_drive_type(u"D:\\"), drive_fixed);
    EXPECT_EQ(extent_disks(s.sys, "D:"), std::vector<std::uint32_t>{0});
}

// C to Z are 24 letters, so the last six of the 30 mounted disks get none and are left out of the
// volume list too.
TEST(LinuxVolumes, LettersStopAtZ) {
    FakeTree tree;
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) {
        // The first 26 names are vda to vdz, and the rest get an x to stay distinct: 26 becomes
        // vdax. The 24th volume has index 23, which is vdx.
        const std::string name = "vd" + std::string(1, static_cast<char>('a' + i % 26)) +
                                 (i >= 26 ? "x" : "");
        tree.disk({name, "devices/virtio" + std::to_string(i) + "/block/" + name,
                   "devices/virtio" + std::to_string(i), "254:" + std::to_string(16 * i), 8});
        tree.node(name);
        lines.push_back(std::to_string(30 + i) + " 1 254:" + std::to_string(16 * i) + " / " +
                        (i == 0 ? std::string("/") : "/m/" + name) + " rw - ext4 /dev/" + name + " rw");
    }
    tree.mountinfo(lines);
    ScriptedLive live;
    LinuxSys sys(tree.root(), live);
    EXPECT_EQ(sys.get_logical_drives(), bits("CDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(host::volumes(tree.root()).back().device, "vdx");
}

TEST(LinuxVolumes, WindowsDirectoryIsCWindows) {
    Stand s(nvme_laptop);
    char16_t buffer[260];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // A buffer that is too small stays untouched, and the result is the size needed with the zero,
    // 10 + 1. On success the result is the length without it.
    EXPECT_EQ(s.sys.get_windows_directory(buffer, 10), 11u);
    EXPECT_EQ(buffer[0], u'#');
    EXPECT_EQ(s.sys.get_windows_directory(buffer, 260), 10u);
    EXPECT_EQ(std::u16string(buffer), u"C:\\Windows");
}

// Fields after the mount options vary in number, so the dash has to be searched for. Dropped are
// the line without fields, the one with a device number that is no number, and the one without a
// source. Proc stays, as the parser does not filter, and the last line needs no newline.
TEST(LinuxMountinfo, DecodesEscapesAndSkipsMalformedLines) {
    const auto entries = host::parse_mountinfo(
        "36 28 8:2 / /mnt/a\\040b\\134c rw,relatime shared:20 master:3 - ext4 /dev/sd\\011x rw\n"
        "garbage\n"
        "37 28 x:y / /z rw - ext4 /dev/sdz rw\n"
        "38 28 8:3 / /short rw - ext4\n"
        "39 28 0:44 / /proc rw - proc proc rw");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].mount_point, "/mnt/a b\\c");
    EXPECT_EQ(entries[0].source, "/dev/sd\tx");
    EXPECT_EQ(entries[0].major, 8u);
    EXPECT_EQ(entries[0].minor, 2u);
    EXPECT_EQ(entries[1].fs_type, "proc");
}

}  // namespace
}  // namespace veltrimar::sys::testing

namespace veltrimar::sys::testing {
namespace {

// The disc is added after the machine is built, and its mountinfo replaces the earlier one. It
// earns a letter but no drive number, so the only disk is vda at 0.
TEST(LinuxVolumes, AMountedDiscIsACdRomDriveAndNoPhysicalDrive) {
    Stand s(virtio_vm);
    const std::string sr = "devices/pci0000:00/0000:00:1f.2/ata2/host1/target1:0:0/1:0:0:0";
    s.tree.disk({"sr0", sr + "/block/sr0", sr, "11:0", 8000, true});
    s.tree.node("sr0");
    s.tree.file("proc/self/mountinfo",
                "32 2 254:0 / / rw - ext4 /dev/vda rw\n"
                "33 32 11:0 / /media/cdrom ro - iso9660 /dev/sr0 ro\n");
    EXPECT_EQ(s.sys.get_logical_drives(), bits("CD"));
    EXPECT_EQ(s.sys.get_drive_type(u"D:\\"), drive_cdrom);
    EXPECT_EQ(open_disk(s.sys, 1), invalid_handle);
}

// Each device names the other as the one below it. The walk must notice the return to dm-0 and
// finish with no extents, as no physical disk is ever reached.
TEST(LinuxVolumes, StackedDevicesThatLoopEndTheWalk) {
    FakeTree tree;
    for (const char* name : {"dm-0", "dm-1"})
        tree.disk({name, std::string("devices/virtual/block/") + name, "", std::string("253:") + name[3], 8});
    tree.link("sys/devices/virtual/block/dm-0/slaves/dm-1", "sys/devices/virtual/block/dm-1");
    tree.link("sys/devices/virtual/block/dm-1/slaves/dm-0", "sys/devices/virtual/block/dm-0");
    EXPECT_TRUE(host::disk_extents(tree.root(), "dm-0").empty());
}

}  // namespace
}  // namespace veltrimar::sys::testing
