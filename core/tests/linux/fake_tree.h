// Small /sys, /proc and /dev trees in a temporary directory, with the symlinks laid
// out as the kernel and udev lay them out, and a scripted kernel for the rest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win/sys/linux/live.h"

namespace veltrimar::sys::testing {

namespace fs = std::filesystem;

struct DiskSpec {
    std::string name;    // "sda"
    std::string place;   // its directory under /sys, "devices/.../block/sda"
    std::string device;  // where its `device` link points under /sys; empty for none
    std::string dev;     // "8:0"; empty for a hidden device, which has no device number
    std::uint64_t sectors = 0;
    bool removable = false;
    bool hidden = false;
    std::map<std::string, std::string> queue = {
        {"rotational", "0"},          {"discard_max_bytes", "0"},   {"write_cache", "write through"},
        {"max_hw_sectors_kb", "128"}, {"logical_block_size", "512"}, {"physical_block_size", "512"}};
    std::string stat = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
};

class FakeTree {
public:
    FakeTree();
    ~FakeTree();
    FakeTree(const FakeTree&) = delete;
    FakeTree& operator=(const FakeTree&) = delete;

    const fs::path& root() const { return root_; }

    // Paths are relative to the root; a link's target is given relative to the root too
    // and written relative to the link, as sysfs does.
    void file(const std::string& at, const std::string& content);
    void link(const std::string& at, const std::string& to);

    // /sys/block/NAME, /sys/class/block/NAME, /sys/dev/block/M:m (when it has a number)
    // and the disk's attributes.
    void disk(const DiskSpec& spec);
    // A partition NAME of the disk at `disk_place`.
    void partition(const std::string& disk_place, const std::string& name, const std::string& dev,
                   std::uint64_t start, std::uint64_t sectors);
    // A device node stand-in under /dev.
    void node(const std::string& name) { file("dev/" + name, ""); }
    void mountinfo(const std::vector<std::string>& lines);

private:
    fs::path root_;
};

// The kernel as a test scripts it.
class ScriptedLive final : public host::LinuxLive {
public:
    struct AdminCall {
        std::string device;
        host::NvmeAdminCommand command;
        std::size_t length = 0;
    };

    std::uint32_t uid = 1000;
    std::map<std::string, host::SpaceInfo> spaces;  // by mount point
    // Fills the data of one admin command; none scripted: the device does not open.
    std::function<bool(const AdminCall&, std::span<std::uint8_t>)> admin;
    std::vector<AdminCall> admin_calls;

    bool nvme_admin(const std::string& device, const host::NvmeAdminCommand& command,
                    std::span<std::uint8_t> data) override {
        AdminCall call{device, command, data.size()};
        admin_calls.push_back(call);
        return admin && admin(call, data);
    }
    std::optional<host::SpaceInfo> space(const std::string& mount_point) override {
        auto it = spaces.find(mount_point);
        if (it == spaces.end()) return std::nullopt;
        return it->second;
    }
    std::uint32_t effective_uid() override { return uid; }
};

}  // namespace veltrimar::sys::testing
