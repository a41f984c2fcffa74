// The scripted machine the preview window runs over.
#pragma once

#include "fake_sys.h"

namespace veltrimar::preview {

// Five disks, not elevated: an NVMe system disk in good health, an NVMe disk whose
// health log is refused, a SATA hard disk with two labelled volumes, a USB stick and
// an SD card without temperature. Counters grow for about ten minutes.
void script_machine(sys::FakeSys& machine);

}  // namespace veltrimar::preview
