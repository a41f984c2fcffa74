/*
 * Walks a font's table directory without parsing the tables themselves. is_usable_font finds where
 * the face starts, checks its version and table count, then looks through the records for six
 * required tables. The big-endian readers and tag_is do no bounds checks, so each size test must
 * stay ahead of the reads it covers.
 */
#include "ui/font_check.h"

#include <array>
#include <string_view>

namespace ui {
namespace {

std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}
std::uint16_t be16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

bool tag_is(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
}

}  // namespace

bool is_usable_font(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12) return false;
    std::size_t start = 0;
    if (tag_is(bytes, 0, "ttcf")) {
        if (bytes.size() < 16 || be32(bytes, 8) == 0) return false;
        start = be32(bytes, 12);
        // The size is at least 16 here, so the subtraction can't wrap; passing leaves 12 readable
        // bytes at start.
        if (start > bytes.size() - 12) return false;
    }
    const std::uint32_t version = be32(bytes, start);
    if (version != 0x00010000 && !tag_is(bytes, start, "true")) return false;  // outlines the rasteriser reads
    const std::size_t tables = be16(bytes, start + 4);
    const std::size_t directory = start + 12;
    // With start 0 and 10 tables the directory ends at 12 + 160 = 172, so 171 bytes fail.
    if (tables == 0 || directory + tables * 16 > bytes.size()) return false;

    constexpr std::array<std::string_view, 6> required{"cmap", "head", "hhea", "hmtx", "loca", "glyf"};
    std::array<bool, required.size()> found{};
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t record = directory + t * 16;
        // Held in 64 bits so that adding two 32-bit values can't wrap round and pass the size
        // test.
        const std::uint64_t offset = be32(bytes, record + 8);
        const std::uint64_t length = be32(bytes, record + 12);
        for (std::size_t r = 0; r < required.size(); ++r) {
            if (!tag_is(bytes, record, required[r])) continue;
            if (offset + length > bytes.size() || length < 4) return false;
            found[r] = true;
        }
    }
    for (const bool f : found)
        if (!f) return false;
    return true;
}

}  // namespace ui
