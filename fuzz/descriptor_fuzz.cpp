// STORAGE_DEVICE_DESCRIPTOR and its four strings, through the disk probe.
#include "fuzz_answer.h"
#include "win/disk_probe.h"

// The input is the entire descriptor answer. The probe covers number 0 alone and may list nothing,
// but a listed disk must be number 0 and not on a virtual bus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veltrimar;
    sys::FakeSys fake;
    fake.add_disk(0).descriptor(fuzz::answer_from(data, size));
    DiskProbe probe{&fake, {}, false, 0, 1};
    if (const auto disk = next_disk(probe)) {
        if (disk->number != 0 || disk->bus.tag == BusTag::Virtual) std::abort();
    }
    fuzz::require_clean(fake);
    return 0;
}
