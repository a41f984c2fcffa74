// DISK_PERFORMANCE, through the byte counters.
#include "fuzz_answer.h"
#include "win/counters.h"

// Having no counters is a valid outcome for a bad answer. Counters that do come back must fit a
// signed 64-bit value, since a negative count read as unsigned would exceed INT64_MAX.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace veltrimar;
    sys::FakeSys fake;
    fake.add_disk(0).device().on(sys::ioctl_disk_performance, fuzz::answer_from(data, size));
    const auto counters = read_io_counters(fake, 0);
    if (counters && (counters->bytes_read > static_cast<std::uint64_t>(INT64_MAX) ||
                     counters->bytes_written > static_cast<std::uint64_t>(INT64_MAX))) {
        std::abort();
    }
    fuzz::require_clean(fake);
    return 0;
}
