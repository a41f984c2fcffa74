#pragma once
// Font files embedded in the executable at build time (cmake/embed.cmake).

#include <cstddef>

namespace ui::embedded {

extern const char dejavu_sans[];
extern const std::size_t dejavu_sans_size;
extern const char dejavu_sans_mono[];
extern const std::size_t dejavu_sans_mono_size;
extern const char symbola[];
extern const std::size_t symbola_size;

}  // namespace ui::embedded
