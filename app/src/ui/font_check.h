#pragma once
// A structural check of font file bytes before the atlas parses them: the font
// rasteriser trusts offsets in the file, so bytes that are not a TrueType font (or
// are cut short) must never reach it.

#include <cstdint>
#include <span>

namespace ui {

// True when bytes hold a TrueType font (or a collection whose first face is one) with
// every table the rasteriser needs, each lying inside the bytes.
bool is_usable_font(std::span<const std::uint8_t> bytes);

}  // namespace ui
