// One storage property answer (FUZZ_PROPERTY_ID) of an otherwise plain disk, through
// the disk probe.
#include "fuzz_answer.h"
#include "win/disk_probe.h"
#include "win/sys/layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veltrimar;
    sys::FakeSys fake;
    sys::layout::DeviceDescriptor d;
    d.bus_type = 11;
    d.product_id = "Disk";
    fake.add_disk(0).descriptor(d).device().on_property(FUZZ_PROPERTY_ID,
                                                        fuzz::answer_from(data, size));
    DiskProbe probe{&fake, {}, false, 0, 1};
    const auto disk = next_disk(probe);
    if (!disk) std::abort();  // only the descriptor decides whether a disk is listed
    if (disk->device_temp_c && (*disk->device_temp_c < -39 || *disk->device_temp_c > 149)) {
        std::abort();
    }
    fuzz::require_clean(fake);
    return 0;
}
