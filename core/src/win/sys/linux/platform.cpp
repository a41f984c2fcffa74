#include "win/sys/lasting.h"
#include "win/sys/linux/linux_sys.h"

namespace veltrimar::sys {

Sys& platform() {
    static Lasting<LinuxSys> machine;
    return machine.get();
}

}  // namespace veltrimar::sys
