#include "win/sys/linux/linux_sys.h"

namespace veltrimar::sys {

Sys& platform() {
    static LinuxSys machine;
    return machine;
}

}  // namespace veltrimar::sys
