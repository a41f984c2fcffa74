// The stand-in on this machine's own disks, checked against lsblk, df and /proc/diskstats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

#include "win/counters.h"
#include "win/disk_probe.h"
#include "win/elevation.h"
#include "win/sys/linux/block.h"
#include "win/sys/linux/linux_sys.h"
#include "win/volumes.h"

namespace veltrimar::sys::testing {
namespace {

// Returns what the command wrote to standard output. The exit status is dropped, so a command that
// fails without output and a pipe that cannot be opened both give an empty string, and callers
// have to check for that.
std::string run(const std::string& command) {
    struct Closer {
        // A stream from popen must be closed with pclose, which also waits for the child.
        // unique_ptr does not call this for a null pointer.
        void operator()(std::FILE* f) const { ::pclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> pipe(::popen(command.c_str(), "r"));
    if (!pipe) return {};
    std::string out;
    char chunk[4096];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe.get())) out.append(chunk, n);
    return out;
}

std::string quoted(const std::string& text) {
    std::string q = "'";
    // Nothing can be escaped inside single quotes, so each quote in the text closes the string,
    // adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct LsblkDisk {
    std::uint64_t size = 0;
    std::uint32_t logical = 0, physical = 0;
    bool rotational = false;
};

// lsblk -J prints one flat object per device; ROTA is true/false or "1"/"0" by version.
std::map<std::string, LsblkDisk> lsblk() {
    // -b gives sizes in bytes and not in rounded units, and -d leaves out partitions and other
    // child devices.
    const std::string json = run("lsblk -b -J -d -o NAME,SIZE,LOG-SEC,PHY-SEC,ROTA 2>/dev/null");
    std::map<std::string, LsblkDisk> disks;
    // Matches only braces with no braces inside, so the outer object is passed over and each
    // device is found by itself.
    const std::regex object(R"(\{[^{}]*\})");
    const auto field = [](const std::string& obj, const std::string& key) {
        std::smatch m;
        // The quotes around the value are optional, so numbers, booleans and strings are read
        // alike. A missing key gives an empty string.
        const std::regex re("\"" + key + "\"\\s*:\\s*\"?([^\",}\\s]*)\"?");
        return std::regex_search(obj, m, re) ? m[1].str() : std::string{};
    };
    for (std::sregex_iterator it(json.begin(), json.end(), object), end; it != end; ++it) {
        const std::string obj = it->str();
        const std::string rota = field(obj, "rota");
        // The leading "0" lets an empty field or null parse as 0 where stoull would throw, and it
        // does not alter a real number: "0512" is 512 in base ten.
        disks[field(obj, "name")] = {std::stoull("0" + field(obj, "size")),
                                     static_cast<std::uint32_t>(std::stoul("0" + field(obj, "log-sec"))),
                                     static_cast<std::uint32_t>(std::stoul("0" + field(obj, "phy-sec"))),
                                     rota == "true" || rota == "1"};
    }
    return disks;
}

// Sectors read and written of one disk in /proc/diskstats. A multipath head nvme<S>n<N>
// whose own line is all zero has its I/O on the lines of its paths nvme<S>c<C>n<N>.
std::pair<std::uint64_t, std::uint64_t> diskstats(const std::string& name) {
    std::ifstream in("/proc/diskstats");
    std::smatch head;
    const bool is_head = std::regex_match(name, head, std::regex(R"(nvme(\d+)n(\d+))"));
    // For nvme0n1 this becomes nvme0c\d+n1. The whole name has to match, so nvme0c0n12 is not
    // taken for a path. For other disks the pattern matches no device name.
    const std::regex path_of_head(is_head ? "nvme" + head[1].str() + "c\\d+n" + head[2].str()
                                          : "$^");
    std::pair<std::uint64_t, std::uint64_t> own{}, paths{};
    bool own_counts = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string major, minor, dev;
        fields >> major >> minor >> dev;
        const bool is_own = dev == name;
        if (!is_own && !std::regex_match(dev, path_of_head)) continue;
        std::vector<std::uint64_t> v;
        for (std::uint64_t x = 0; fields >> x;)
            v.push_back(x);
        // With the numbers and the name already read, v[2] holds sectors read and v[6] sectors
        // written. Padding to seven entries keeps both in range on a short line.
        v.resize(std::max<std::size_t>(v.size(), 7));
        if (is_own) {
            own = {v[2], v[6]};
            // Looks at every field and not just the sectors, so a head that has counted only time
            // still speaks for itself.
            own_counts = std::any_of(v.begin(), v.end(), [](std::uint64_t x) { return x != 0; });
        } else {
            paths.first += v[2];
            paths.second += v[6];
        }
    }
    // The paths are used only for a head whose own line is missing or all zero. Without paths
    // their sum is zero as well.
    return own_counts || !is_head ? own : paths;
}

class LinuxLiveMachine : public ::testing::Test {
protected:
    void SetUp() override {
        names = host::disk_names("/");
        // An empty list also ends here, since none_of is true for it. A skip in SetUp keeps the
        // test body from running.
        if (std::none_of(names.begin(), names.end(), [](const std::string& n) { return !host::is_virtual_disk(n); }))
            GTEST_SKIP() << "/sys/block has no real disk on this machine";
    }
    std::vector<std::string> names;
    LinuxSys sys;
};

TEST_F(LinuxLiveMachine, ScanAgreesWithLsblkAndDf) {
    const std::vector<VolumeRecord> volumes = scan_volumes(sys);
    DiskProbe probe{&sys, volumes, is_process_elevated(sys)};
    std::vector<DiskInfo> disks;
    while (auto disk = next_disk(probe)) disks.push_back(std::move(*disk));
    ASSERT_FALSE(disks.empty());
    EXPECT_EQ(sys.open_handles(), 0u);

    const auto listed = lsblk();
    ASSERT_FALSE(listed.empty()) << "lsblk gave nothing";
    for (const DiskInfo& disk : disks) {
        // A disk's number is its place in names, so it must be in range before it is used as an
        // index.
        ASSERT_LT(disk.number, names.size());
        const std::string& name = names[disk.number];
        SCOPED_TRACE(name);
        const auto it = listed.find(name);
        ASSERT_NE(it, listed.end());
        EXPECT_EQ(disk.size_bytes, it->second.size);
        EXPECT_EQ(disk.logical_sector, it->second.logical);
        EXPECT_EQ(disk.physical_sector, it->second.physical);
        EXPECT_EQ(disk.seek_penalty, it->second.rotational);
    }

    const auto mounted = host::volumes("/");
    for (const VolumeRecord& v : volumes) {
        SCOPED_TRACE(v.letter);
        // The mount table stores a bare letter and the scan a letter with a colon, so 'C' is
        // compared as "C:".
        const auto m = std::find_if(mounted.begin(), mounted.end(),
                                    [&](const host::Volume& x) { return std::string{x.letter, ':'} == v.letter; });
        ASSERT_NE(m, mounted.end());
        // The mount point is quoted because it may hold spaces, and -- keeps it from being read as
        // an option. The output is a one-word header and then the number, hence the two reads
        // below.
        std::istringstream df(run("df -B1 --output=size -- " + quoted(m->mount_point) + " 2>/dev/null"));
        std::string header;
        std::uint64_t total = 0;
        ASSERT_TRUE(df >> header >> total);
        EXPECT_EQ(v.total_bytes, total);
        // Free space can change between the scan and df, so it is only held to the total and not
        // compared.
        EXPECT_LE(v.free_bytes, v.total_bytes);
    }
}

TEST_F(LinuxLiveMachine, CountersAgreeWithDiskstats) {
    for (std::uint32_t n = 0; n < names.size(); ++n) {
        if (host::is_virtual_disk(names[n])) continue;
        SCOPED_TRACE(names[n]);
        // The disk is busy: the kernel's figure must lie between two reads of ours.
        const auto first = read_io_counters(sys, n);
        const auto [read, written] = diskstats(names[n]);
        const auto second = read_io_counters(sys, n);
        // Both reads must have succeeded before they are dereferenced below.
        ASSERT_TRUE(first && second);
        // Counters only grow, so with the reads in this order the kernel's figure can equal either
        // bound but not pass it. It counts sectors of 512 bytes whatever the disk's own sector
        // size.
        EXPECT_LE(first->bytes_read, read * 512);
        EXPECT_LE(read * 512, second->bytes_read);
        EXPECT_LE(first->bytes_written, written * 512);
        EXPECT_LE(written * 512, second->bytes_written);
    }
}

}  // namespace
}  // namespace veltrimar::sys::testing
