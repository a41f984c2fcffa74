#include <utility>

#include "order.h"
#include "source.h"
#include "win/disk_probe.h"
#include "win/elevation.h"
#include "win/volumes.h"

namespace veltrimar {

std::vector<DiskInfo> full_scan(sys::Sys& sys) {
    std::vector<DiskInfo> disks;
    {
        const std::vector<VolumeRecord> volumes = scan_volumes(sys);
        // Only chooses the wording of health notes; the window's own check stays.
        const bool elevated = is_process_elevated(sys);
        DiskProbe probe{.sys = &sys, .volumes = volumes, .elevated = elevated, .next = 0, .end = 64};
        while (std::optional<DiskInfo> disk = next_disk(probe)) {
            disks.push_back(std::move(*disk));
        }
    }  // the volume list is only for the probe
    sort_disks(disks);
    return disks;
}

std::vector<DiskInfo> SysSource::full_scan() { return veltrimar::full_scan(sys_); }

std::optional<IoCounters> SysSource::read_counters(std::uint32_t disk_number) {
    return read_io_counters(sys_, disk_number);
}

}  // namespace veltrimar
