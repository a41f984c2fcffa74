/*
 * Checks how disks are sorted: disks with a system volume come first, then fixed disks on an
 * internal bus, then the rest, with the number deciding inside a group. disk() builds a DiskInfo
 * from a raw bus number and two flags, and numbers_after_sort() reduces a sorted list to its
 * numbers, so a whole order compares as one value. The last two tests look at disk_order itself
 * and at the stability of sort_disks.
 */
#include "order.h"

#include <gtest/gtest.h>

#include <vector>

#include "bus.h"

namespace veltrimar {
namespace {

constexpr std::uint32_t kUsb = 7;
constexpr std::uint32_t kSata = 11;
constexpr std::uint32_t kNvme = 17;

// The data volume D: is there on every disk, so having volumes does not make a system disk. The
// system volume goes in second, so a check of the first volume alone would miss it.
DiskInfo disk(std::uint32_t number, std::uint32_t raw_bus, bool system = false,
              bool removable = false) {
    DiskInfo d;
    d.number = number;
    d.bus = bus_kind_from_raw(raw_bus);
    d.removable = removable;
    VolumeInfo data;
    data.letter = "D:";
    d.volumes.push_back(data);
    if (system) {
        VolumeInfo windows;
        windows.letter = "C:";
        windows.is_system = true;
        d.volumes.push_back(windows);
    }
    return d;
}

// Takes the list by value, since sort_disks works in place and the case tables are const.
std::vector<std::uint32_t> numbers_after_sort(std::vector<DiskInfo> disks) {
    sort_disks(disks);
    std::vector<std::uint32_t> numbers;
    numbers.reserve(disks.size());
    for (const auto& d : disks)
        numbers.push_back(d.number);
    return numbers;
}

TEST(DiskOrder, SystemDiskIsTheOneHoldingTheWindowsVolume) {
    EXPECT_TRUE(is_system_disk(disk(1, kNvme, true)));
    EXPECT_FALSE(is_system_disk(disk(1, kNvme, false)));
    EXPECT_FALSE(is_system_disk(DiskInfo{}));  // no volumes at all
}

TEST(DiskOrder, SystemFirstThenInternalThenByNumber) {
    struct Case {
        const char* what;
        std::vector<DiskInfo> disks;
        std::vector<std::uint32_t> order;
    };
    // In the third case 2 and 7 are fixed and internal. Removable 0 shares the last group with USB
    // disk 4 in spite of its SATA bus, and there the number puts 0 before 4.
    const Case cases[] = {
        {"usb, system nvme, sata",
         {disk(0, kUsb), disk(1, kNvme, true), disk(2, kSata)},
         {1, 2, 0}},
        {"two internal disks", {disk(5, kSata), disk(3, kNvme)}, {3, 5}},
        {"removable internal bus after fixed internal, externals by number",
         {disk(4, kUsb), disk(0, kSata, false, true), disk(7, kSata), disk(2, kNvme)},
         {2, 7, 0, 4}},
        {"a system volume spanning two disks",
         {disk(6, kSata), disk(3, kUsb, true), disk(1, kNvme, true), disk(0, kSata)},
         {1, 3, 0, 6}},
        {"external system disk before internal data disks",
         {disk(0, kNvme), disk(9, kUsb, true)},
         {9, 0}},
        {"empty", {}, {}},
        {"one disk", {disk(4, kUsb)}, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(numbers_after_sort(c.disks), c.order);
    }
}

TEST(DiskOrder, ComparesByTheWholeKey) {
    EXPECT_EQ(disk_order(disk(3, kSata), disk(3, kSata)), std::weak_ordering::equivalent);
    // Number 9 sorts before 0 here because the system flag is compared before the number.
    EXPECT_EQ(disk_order(disk(9, kSata, true), disk(0, kSata)), std::weak_ordering::less);
    EXPECT_EQ(disk_order(disk(0, kUsb), disk(9, kSata)), std::weak_ordering::greater);
    EXPECT_EQ(disk_order(disk(1, kSata), disk(2, kSata)), std::weak_ordering::less);
}

TEST(DiskOrder, EqualKeysKeepTheirPlace) {
    // Scans never repeat a number, but the sort must still be stable.
    std::vector<DiskInfo> disks = {disk(2, kSata), disk(2, kSata), disk(1, kSata)};
    // The model is not part of the key, so it tells the two disks numbered 2 apart once disk 1 has
    // moved to the front.
    disks[0].model = "first";
    disks[1].model = "second";
    sort_disks(disks);
    EXPECT_EQ(disks[1].model, "first");
    EXPECT_EQ(disks[2].model, "second");
}

}  // namespace
}  // namespace veltrimar
