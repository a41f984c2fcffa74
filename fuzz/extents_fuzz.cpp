// VOLUME_DISK_EXTENTS, through the volume scan.
#include "fuzz_answer.h"
#include "win/volumes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veltrimar;
    sys::FakeSys fake;
    fake.add_volume('C').extents(fuzz::answer_from(data, size));
    const auto records = scan_volumes(fake);
    if (records.size() > 32) std::abort();  // one per distinct disk of at most 32 extents
    fuzz::require_clean(fake);
    return 0;
}
