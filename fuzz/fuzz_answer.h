// Turns a fuzz input into one scripted device answer: byte 0 picks a failed call
// (bit 0) and a returned count of its own (bit 1, then bytes 1-4); the rest is the
// answer's bytes. Also the check every target ends with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fake_sys.h"

namespace veltrimar::fuzz {

inline sys::Answer answer_from(const std::uint8_t* data, std::size_t size) {
    sys::Answer a;
    if (size == 0) return a;
    const std::uint8_t mode = data[0];
    ++data;
    --size;
    a.success = (mode & 1) == 0;
    if ((mode & 2) != 0 && size >= 4) {
        a.returned = std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                     std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24;
        data += 4;
        size -= 4;
    }
    a.bytes.assign(data, data + size);
    return a;
}

// A handle left open or closed twice is a finding like any crash.
inline void require_clean(const sys::FakeSys& fake) {
    if (!fake.open_handles().empty() || fake.bad_closes() != 0) std::abort();
}

}  // namespace veltrimar::fuzz
