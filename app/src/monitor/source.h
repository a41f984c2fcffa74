// The two kinds of device work a tick does, behind a seam so ticks can be scripted.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "types.h"
#include "win/counters.h"
#include "win/sys/sys.h"

namespace veltrimar {

class MonitorSource {
public:
    virtual ~MonitorSource() = default;
    // Every present disk, in display order.
    virtual std::vector<DiskInfo> full_scan() = 0;
    virtual std::optional<IoCounters> read_counters(std::uint32_t disk_number) = 0;
};

// Volumes, this scan's elevation, disks 0..63, sorted for display.
std::vector<DiskInfo> full_scan(sys::Sys& sys);

// The real machine, through the platform layer.
class SysSource final : public MonitorSource {
public:
    explicit SysSource(sys::Sys& sys) : sys_(sys) {}
    std::vector<DiskInfo> full_scan() override;
    std::optional<IoCounters> read_counters(std::uint32_t disk_number) override;

private:
    sys::Sys& sys_;
};

}  // namespace veltrimar
