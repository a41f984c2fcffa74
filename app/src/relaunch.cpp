#include "relaunch.h"

#include <algorithm>
#include <optional>
#include <string>

namespace veltrimar {

bool offers_relaunch(bool elevated, const std::vector<DiskInfo>& disks) {
    if (elevated) return false;
    // The note chosen when the health log was refused for lack of rights is the only
    // one that names the administrator.
    return std::any_of(disks.begin(), disks.end(), [](const DiskInfo& disk) {
        return disk.health_note && disk.health_note->find("administrador") != std::string::npos;
    });
}

bool relaunch_elevated(sys::Sys& sys) {
    const std::optional<std::u16string> path = sys.executable_path();
    if (!path) return false;
    const std::u16string verb = u"runas";
    const std::intptr_t result =
        sys.shell_execute(verb.c_str(), path->c_str(), nullptr, nullptr, sys::sw_shownormal);
    return result > 32;
}

}  // namespace veltrimar
