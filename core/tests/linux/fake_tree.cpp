/*
 * Builds the directory tree that stands for /sys, /proc and /dev under a fresh temporary root, and
 * removes it on destruction. Everything rests on file and link, which create missing parent
 * directories, so disks, partitions and mount lines can be added in any order.
 */
#include "fake_tree.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace veltrimar::sys::testing {

FakeTree::FakeTree() {
    std::string pattern = (fs::temp_directory_path() / "veltrimar-tree-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    root_ = pattern;
}

FakeTree::~FakeTree() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void FakeTree::file(const std::string& at, const std::string& content) {
    const fs::path path = root_ / at;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

void FakeTree::link(const std::string& at, const std::string& to) {
    const fs::path path = root_ / at;
    fs::create_directories(path.parent_path());
    // The relative path is worked out from the text alone, so the target need not exist yet. A
    // link at sys/block/sda to sys/devices/x/block/sda is written as ../devices/x/block/sda.
    fs::create_symlink((root_ / to).lexically_relative(path.parent_path()), path);
}

void FakeTree::disk(const DiskSpec& spec) {
    const std::string dir = "sys/" + spec.place;
    if (!spec.dev.empty()) file(dir + "/dev", spec.dev + "\n");
    file(dir + "/size", std::to_string(spec.sectors) + "\n");
    file(dir + "/removable", spec.removable ? "1\n" : "0\n");
    file(dir + "/hidden", spec.hidden ? "1\n" : "0\n");
    file(dir + "/stat", spec.stat + "\n");
    for (const auto& [name, value] : spec.queue) file(dir + "/queue/" + name, value + "\n");
    fs::create_directories(root_ / dir / "slaves");
    fs::create_directories(root_ / dir / "holders");
    if (!spec.device.empty()) {
        // Created first so that the device link does not dangle, even if the test puts no files
        // there.
        fs::create_directories(root_ / "sys" / spec.device);
        link(dir + "/device", "sys/" + spec.device);
    }
    link("sys/block/" + spec.name, dir);
    link("sys/class/block/" + spec.name, dir);
    if (!spec.dev.empty()) link("sys/dev/block/" + spec.dev, dir);
}

void FakeTree::partition(const std::string& disk_place, const std::string& name,
                         const std::string& dev, std::uint64_t start, std::uint64_t sectors) {
    // The partition's directory lies inside its disk's, which is how a reader finds the parent. It
    // gets no sys/block link, because the kernel lists only whole disks there.
    const std::string dir = "sys/" + disk_place + "/" + name;
    file(dir + "/partition", "1\n");
    file(dir + "/dev", dev + "\n");
    file(dir + "/start", std::to_string(start) + "\n");
    file(dir + "/size", std::to_string(sectors) + "\n");
    link("sys/class/block/" + name, dir);
    link("sys/dev/block/" + dev, dir);
}

void FakeTree::mountinfo(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    // Replaces the lines of an earlier call.
    file("proc/self/mountinfo", text);
}

}  // namespace veltrimar::sys::testing
