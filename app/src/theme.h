// The program's theme: the toolkit's dark theme with a few values of its own.
#pragma once

#include <imgui.h>

namespace veltrimar {

// Replaces the colours with the dark theme and applies the program's values to `style`
// (sizes in points, scaled by `scale` pixels per point) and to the kit's text styles.
void apply_theme(ImGuiStyle& style, float scale);

}  // namespace veltrimar
