/*
 * Runs scan_volumes against a scripted FakeSys and checks both the records it returns and the
 * calls it makes. A test adds volumes with their extents, texts and sizes, scans, and compares the
 * list. The fixture then goes through the call log in TearDown, so the rules on access, buffer
 * sizes and closed handles hold for every test that uses its fake. Table tests build a new FakeSys
 * for each case, which keeps answers and call counts apart.
 */
#include "win/volumes.h"

#include <gtest/gtest.h>

#include "fake_sys.h"

namespace veltrimar {
namespace {

using sys::Answer;
using sys::Bytes;
using sys::FakeSys;

// TearDown sees only the member fake. Tests that make their own FakeSys check its open handles
// themselves where that matters.
class ScanVolumes : public ::testing::Test {
  protected:
    // Makes C: the system drive by default, which is why the expected records for C: end in true.
    void SetUp() override { fake.windows_directory = u"C:\\Windows"; }

    // What Windows must see on every scan, whatever the answers.
    void TearDown() override {
        EXPECT_TRUE(fake.open_handles().empty());
        EXPECT_EQ(fake.bad_closes(), 0);
        for (const sys::Call& c : fake.calls_of("CreateFileW")) {
            // Access 0 is enough on Windows to query a device without reading its data, and it
            // needs no administrator rights for a volume.
            EXPECT_EQ(c.access, 0u) << c.path;
            EXPECT_EQ(c.share, sys::file_share_read | sys::file_share_write) << c.path;
            EXPECT_EQ(c.disposition, sys::open_existing) << c.path;
        }
        for (const sys::Call& c : fake.calls_of("DeviceIoControl")) {
            EXPECT_EQ(c.code, sys::ioctl_volume_get_volume_disk_extents);
            EXPECT_EQ(c.in_size, 0u);
            // Room for 32 extents: an 8-byte header and 32 times 24 bytes make 776.
            EXPECT_EQ(c.out_size, 776u);
            // A zeroed buffer means that whatever an answer leaves unwritten reads as zero and not
            // as leftovers of an earlier volume.
            EXPECT_TRUE(c.out_zeroed);
        }
        for (const sys::Call& c : fake.calls_of("GetWindowsDirectoryW")) {
            EXPECT_EQ(c.out_size, 260u);
            EXPECT_TRUE(c.out_zeroed);
        }
        for (const sys::Call& c : fake.calls_of("GetVolumeInformationW")) {
            // Counted in UTF-16 units, not bytes. A text can fill all 261 and leave no terminating
            // zero.
            EXPECT_EQ(c.out_size, 261u);
            EXPECT_EQ(c.out_size_2, 261u);
            EXPECT_TRUE(c.out_zeroed);
        }
        for (const sys::Call& c : fake.calls_of("GetDiskFreeSpaceExW"))
            EXPECT_TRUE(c.out_zeroed);
    }

    std::vector<VolumeRecord> scan() { return scan_volumes(fake); }

    FakeSys fake;
};

TEST_F(ScanVolumes, NoDriveLettersGiveAnEmptyList) {
    EXPECT_TRUE(scan().empty());
    EXPECT_TRUE(fake.calls_of("CreateFileW").empty());
}

TEST_F(ScanVolumes, ReadsEveryFieldOfAVolume) {
    fake.add_volume('C').extents({0}).info(u"Sistema", u"NTFS").free_space(100, 500);
    const auto list = scan();
    ASSERT_EQ(list.size(), 1u);
    // The record holds the total before the free bytes, while free_space() takes the free bytes
    // first, hence 500, 100 here.
    EXPECT_EQ(list[0], (VolumeRecord{0, "C:", "Sistema", "NTFS", 500, 100, true}));
    EXPECT_EQ(fake.calls_of("CreateFileW")[0].path, "\\\\.\\C:");
    EXPECT_EQ(fake.calls_of("GetDriveTypeW")[0].path, "C:\\");
    EXPECT_EQ(fake.calls_of("GetVolumeInformationW")[0].path, "C:\\");
    EXPECT_EQ(fake.calls_of("GetDiskFreeSpaceExW")[0].path, "C:\\");
}

TEST_F(ScanVolumes, OnlyFixedAndRemovableDrivesAreOpened) {
    const struct {
        std::uint32_t type;
        bool listed;
    } cases[] = {{sys::drive_unknown, false},  {sys::drive_no_root_dir, false},
                 {sys::drive_removable, true}, {sys::drive_fixed, true},
                 {sys::drive_remote, false},   {sys::drive_cdrom, false},
                 {sys::drive_ramdisk, false}};
    for (const auto& c : cases) {
        // A new machine per case, so the count of CreateFileW calls starts at zero.
        FakeSys machine;
        machine.add_volume('E').drive_type(c.type).extents({1});
        EXPECT_EQ(scan_volumes(machine).size(), c.listed ? 1u : 0u) << c.type;
        EXPECT_EQ(machine.calls_of("CreateFileW").size(), c.listed ? 1u : 0u) << c.type;
        EXPECT_TRUE(machine.open_handles().empty());
    }
}

TEST_F(ScanVolumes, ADeviceThatDoesNotOpenOrAnswerIsDropped) {
    fake.add_volume('D').extents({0});
    // D: fails with a null handle and E: with the invalid one. Both values must count as a failed
    // open, and neither may be passed to CloseHandle.
    fake.refuse_open("\\\\.\\D:", sys::null_handle);
    fake.add_volume('E').extents({0});
    fake.refuse_open("\\\\.\\E:", sys::invalid_handle);
    fake.add_volume('F').extents(Answer::refused());
    fake.add_volume('G');  // a removable drive without a medium: no extents answer
    fake.add_volume('H').extents({3});
    const auto list = scan();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].letter, "H:");
    EXPECT_EQ(fake.calls_of("CloseHandle").size(), 3u);  // F, G and H
    // A volume that did not open is dropped before its label is asked for.
    EXPECT_TRUE(fake.calls_of("GetVolumeInformationW", "D:\\").empty());
}

TEST_F(ScanVolumes, AVolumeGetsOneRecordPerDistinctDiskInExtentOrder) {
    // Disks 2 and 0 come up twice. The first appearance sets the place, so the records are for 2,
    // 0 and 1, and each repeats the same texts and sizes.
    fake.add_volume('C').extents({2, 0, 2, 1, 0}).info(u"Espelho", u"ReFS").free_space(7, 9);
    const auto list = scan();
    ASSERT_EQ(list.size(), 3u);
    const std::uint32_t disks[] = {2, 0, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i], (VolumeRecord{disks[i], "C:", "Espelho", "ReFS", 9, 7, true}));
    }
}

TEST_F(ScanVolumes, OnlyExtentsWhoseDiskNumberWasReturnedCount) {
    const std::vector<std::uint32_t> two = {5, 6};
    // An extent counts once the four bytes of its disk number lie within the returned size. The
    // first number ends at 8 + 4 = 12 and the second at 8 + 24 + 4 = 36, so 11 gives none, 12 and
    // 35 give disk 5, and 36 gives both.
    const struct {
        std::uint32_t returned;
        std::vector<std::uint32_t> disks;
    } cases[] = {
        {0, {}},   {3, {}},      {4, {}},       {11, {}},         {12, {5}},
        {35, {5}}, {36, {5, 6}}, {776, {5, 6}}, {100000, {5, 6}},  // capped at the buffer size
    };
    for (const auto& c : cases) {
        FakeSys machine;
        machine.add_volume('C').extents(
            Answer::of(sys::layout::volume_disk_extents(two)).with_returned(c.returned));
        std::vector<std::uint32_t> got;
        for (const VolumeRecord& r : scan_volumes(machine))
            got.push_back(r.disk_number);
        EXPECT_EQ(got, c.disks) << "returned " << c.returned;
        EXPECT_TRUE(machine.open_handles().empty());
    }
}

TEST_F(ScanVolumes, ExtentCountIsCappedAtThirtyTwo) {
    // The disk numbers all differ, so dropping duplicates cannot hide an extent that was missed.
    std::vector<std::uint32_t> disks(32);
    for (std::uint32_t i = 0; i < 32; ++i)
        disks[i] = i;
    Bytes answer = sys::layout::volume_disk_extents(disks);
    // Overwrites the count at the start of the answer, so neither this count of 40 nor the
    // returned size of 2000 can be taken at its word.
    sys::layout::put_u32(answer, 0, 40);  // claims more than the buffer holds
    answer.resize(8 + 40 * 24, 0xEE);     // the fake copies only the first 776 bytes
    fake.add_volume('C').extents(Answer::of(answer).with_returned(2000));
    EXPECT_EQ(scan().size(), 32u);

    // The second scan gets the same answer for C: again, since the fake repeats the last answer of
    // a script.
    fake.add_volume('D').extents(Answer::of(sys::layout::volume_disk_extents({})));
    for (const VolumeRecord& r : scan())
        EXPECT_EQ(r.letter, "C:");  // count 0: no record
}

TEST_F(ScanVolumes, SystemDriveFromTheWindowsDirectory) {
    // The lone surrogate turns into U+FFFD, which has three bytes in UTF-8, so the first two bytes
    // of the converted path are not a whole character and match no drive.
    const char16_t lone_surrogate[] = {0xD800, u':', u'\\', 0};
    // An empty count leaves the fake to report the real length. A count of 2 still covers "D:",
    // while 1 cuts off the colon and no volume is marked.
    const struct {
        std::optional<std::u16string> dir;
        std::optional<std::uint32_t> count;
        std::string system;  // empty: no volume marked
    } cases[] = {
        {u"C:\\Windows", {}, "C:"},
        {u"D:\\WINDOWS", {}, "D:"},
        {u"c:\\windows", {}, ""},      // case counts
        {std::nullopt, {}, ""},        // the call fails
        {u"D:\\Windows", 9999, "D:"},  // count capped at the buffer
        {u"D:\\Windows", 2, "D:"},
        {u"D:\\Windows", 1, ""},
        {std::u16string(lone_surrogate), {}, ""},  // U+FFFD: two bytes cut a character
    };
    for (const auto& c : cases) {
        FakeSys machine;
        machine.windows_directory = c.dir;
        machine.windows_directory_count = c.count;
        machine.add_volume('C').extents({0});
        machine.add_volume('D').extents({1});
        std::string marked;
        for (const VolumeRecord& r : scan_volumes(machine))
            if (r.is_system) marked += r.letter;
        EXPECT_EQ(marked, c.system);
        // The directory is asked for once per scan, not once per volume.
        EXPECT_EQ(machine.calls_of("GetWindowsDirectoryW").size(), 1u);
    }
}

TEST_F(ScanVolumes, TextsAreTrimmedAndReadToTheirFirstZero) {
    fake.add_volume('C').extents({0}).info(u" \u00A0Meus  dados\u3000\t", u"NTFS ");
    // Fills the whole buffer with no zero after it, so reading has to stop at the buffer's end.
    const std::u16string full(261, u'x');
    fake.add_volume('D').extents({0}).info(full, full);
    // The zero is needed here because info() builds its string from a bare pointer.
    const char16_t broken[] = {u'a', 0xDC00, u'b', 0};
    fake.add_volume('E').extents({0}).info(broken, u"FAT32");
    const auto list = scan();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].label, "Meus  dados");
    EXPECT_EQ(list[0].file_system, "NTFS");
    EXPECT_EQ(list[1].label, std::string(261, 'x'));
    EXPECT_EQ(list[1].file_system, std::string(261, 'x'));
    EXPECT_EQ(list[2].label,
              "a\uFFFD"
              "b");
}

TEST_F(ScanVolumes, RefusedInformationAndSpaceLeaveEmptyFields) {
    // The refused information call still writes text into the buffers, so an empty label shows
    // that they are not used after a failure. D: covers the case where nothing was written.
    fake.add_volume('C').extents({0}).info_refused().free_space_refused();
    fake.add_volume('D').extents({1});  // nothing scripted: both refused
    const auto list = scan();
    ASSERT_EQ(list.size(), 2u);
    for (const VolumeRecord& r : list) {
        EXPECT_EQ(r.label, "");
        EXPECT_EQ(r.file_system, "");
        EXPECT_EQ(r.total_bytes, 0u);
        EXPECT_EQ(r.free_bytes, 0u);
    }
}

TEST_F(ScanVolumes, LettersInOrderEachHandleClosedBeforeTheNext) {
    // Added out of order, so the expected order can only come from the scan.
    fake.add_volume('Z').extents({0});
    fake.add_volume('A').extents({1});
    fake.add_volume('E').extents({0});
    // Z is bit 25, so these bits name no drive. The three GetDriveTypeW calls below show that they
    // are skipped before any call is made.
    fake.logical_drives |= 1u << 26 | 1u << 31;  // no such letters
    std::string letters;
    for (const VolumeRecord& r : scan())
        letters += r.letter;
    EXPECT_EQ(letters, "A:E:Z:");
    EXPECT_EQ(fake.calls_of("GetDriveTypeW").size(), 3u);

    int open = 0;
    for (const sys::Call& c : fake.log()) {
        if (c.function == "CreateFileW") {
            // Compares the count before this open and then raises it, so a handle still open from
            // the volume before would show as 1.
            EXPECT_EQ(open++, 0);
        }
        if (c.function == "CloseHandle") --open;
    }
}

}  // namespace
}  // namespace veltrimar
