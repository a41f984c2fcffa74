// What the stand-in asks the running kernel directly rather than through files, so tests
// can script it: NVMe admin commands, file-system space and the effective user.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace veltrimar::sys::host {

struct NvmeAdminCommand {
    std::uint8_t opcode = 0;
    std::uint32_t nsid = 0;
    std::uint32_t cdw10 = 0;
};

struct SpaceInfo {
    std::uint64_t free_to_caller = 0;  // f_bavail × f_frsize
    std::uint64_t total = 0;           // f_blocks × f_frsize
    std::uint64_t total_free = 0;      // f_bfree × f_frsize
};

class LinuxLive {
public:
    virtual ~LinuxLive() = default;
    // One admin command on a controller's character device, reading into `data`.
    // False when the device cannot be opened (it needs root) or the command fails.
    virtual bool nvme_admin(const std::string& controller_device, const NvmeAdminCommand& command,
                            std::span<std::uint8_t> data) = 0;
    virtual std::optional<SpaceInfo> space(const std::string& mount_point) = 0;
    virtual std::uint32_t effective_uid() = 0;
};

// The kernel of this machine.
LinuxLive& kernel_live();

}  // namespace veltrimar::sys::host
