// The window icon, decoded from the PNG stored in the executable.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "shell/shell.h"

namespace veltrimar {

// The icon as 8-bit RGBA; none when the bytes are not a PNG the decoder can read.
std::shared_ptr<const shell::IconImage> decode_icon(std::span<const std::uint8_t> png);

// The 256 × 256 PNG stored in the executable (the largest image of its icon group).
std::span<const std::uint8_t> stored_icon_png();

}  // namespace veltrimar
