// Little-endian fields of device answers. Every read is bounds-checked by the
// caller's length test first; these only assemble bytes, never reinterpret memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace veltrimar {

inline std::uint64_t load_le(std::span<const std::uint8_t> b, std::size_t at, std::size_t width) {
    std::uint64_t v = 0;
    for (std::size_t i = width; i-- > 0;) v = (v << 8) | b[at + i];
    return v;
}

inline std::uint16_t load_u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(load_le(b, at, 2));
}
inline std::uint32_t load_u32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(load_le(b, at, 4));
}
inline std::uint64_t load_u64(std::span<const std::uint8_t> b, std::size_t at) {
    return load_le(b, at, 8);
}
inline std::int16_t load_i16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int16_t>(load_u16(b, at));
}
inline std::int64_t load_i64(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int64_t>(load_u64(b, at));
}

inline void store_u32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Device texts: every byte outside printable ASCII becomes a space, then the
// spaces at both ends go. May be empty.
inline std::string printable_ascii(std::span<const std::uint8_t> b) {
    std::string text(b.size(), ' ');
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i] >= 32 && b[i] <= 126) text[i] = static_cast<char>(b[i]);
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace veltrimar
