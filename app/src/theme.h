// The program's theme: the toolkit's dark theme with a few values of its own.
#pragma once

#include <imgui.h>

namespace veltrimar {

// Replaces the colours with the dark theme and applies the program's values to `style`
// and to the kit's text styles. The sizes stay in points (one pixel per point): the
// window shell scales a copy to the monitor.
void apply_theme(ImGuiStyle& style);

}  // namespace veltrimar
