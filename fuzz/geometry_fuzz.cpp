// DISK_GEOMETRY_EX, through the disk probe.
#include "fuzz_answer.h"
#include "win/disk_probe.h"
#include "win/sys/layout.h"

// The descriptor is valid, so the disk must be listed whatever the geometry answer holds. A size
// above INT64_MAX would mean that a negative size was taken as unsigned.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veltrimar;
    sys::FakeSys fake;
    sys::layout::DeviceDescriptor d;
    d.bus_type = 11;
    fake.add_disk(0).descriptor(d).device().on(sys::ioctl_disk_get_drive_geometry_ex,
                                               fuzz::answer_from(data, size));
    DiskProbe probe{&fake, {}, false, 0, 1};
    const auto disk = next_disk(probe);
    if (!disk || disk->size_bytes > static_cast<std::uint64_t>(INT64_MAX)) std::abort();
    fuzz::require_clean(fake);
    return 0;
}
