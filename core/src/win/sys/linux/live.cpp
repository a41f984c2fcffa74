#include "win/sys/linux/live.h"

#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "win/sys/lasting.h"
#include "win/sys/linux/fd.h"

namespace veltrimar::sys::host {

namespace {

class KernelLive final : public LinuxLive {
public:
    bool nvme_admin(const std::string& controller_device, const NvmeAdminCommand& command,
                    std::span<std::uint8_t> data) override {
        Fd fd(::open(controller_device.c_str(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0) return false;
        nvme_admin_cmd cmd{};
        cmd.opcode = command.opcode;
        cmd.nsid = command.nsid;
        cmd.addr = reinterpret_cast<std::uintptr_t>(data.data());
        cmd.data_len = static_cast<std::uint32_t>(data.size());
        cmd.cdw10 = command.cdw10;
        // 0 is success; a positive value is the NVMe status of a failed command.
        return ::ioctl(fd.get(), NVME_IOCTL_ADMIN_CMD, &cmd) == 0;
    }

    std::optional<SpaceInfo> space(const std::string& mount_point) override {
        struct statvfs s {};
        if (::statvfs(mount_point.c_str(), &s) != 0) return std::nullopt;
        const std::uint64_t unit = s.f_frsize ? s.f_frsize : s.f_bsize;
        return SpaceInfo{std::uint64_t{s.f_bavail} * unit, std::uint64_t{s.f_blocks} * unit,
                         std::uint64_t{s.f_bfree} * unit};
    }

    std::uint32_t effective_uid() override { return ::geteuid(); }
};

}  // namespace

LinuxLive& kernel_live() {
    static Lasting<KernelLive> live;
    return live.get();
}

}  // namespace veltrimar::sys::host
