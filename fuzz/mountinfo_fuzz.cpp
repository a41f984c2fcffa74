// The mount table the Linux platform layer turns into drive letters.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "win/sys/linux/mounts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& entry : veltrimar::sys::host::parse_mountinfo(text))
        if (entry.mount_point.size() > size || entry.source.size() > size) std::abort();
    return 0;
}
