#pragma once
// Direct drawing into the current area's layer, in points. Painting reserves no
// space: pair it with an exact-size area when it should take room in the layout.

#include <string_view>

#include "ui/geometry.h"
#include "ui/style.h"

namespace ui {

class Painter {
public:
    // Filled rectangle with the same corner radius on every corner.
    void rect_filled(Rect rect, float radius, Color fill) const;
    // Outline of a rectangle, drawn inside its edge (like a frame's outline).
    void rect_stroke(Rect rect, float radius, Stroke stroke) const;
    // Text on one line with its laid-out box's top-left at top_left; returns that box.
    Rect text(Vec2 top_left, std::string_view text, const TextStyle& style = {}) const;
};

// Laid-out size of a text on one line (no wrapping) in a font and size, in points.
Vec2 text_size(std::string_view text, const TextStyle& style = {});

}  // namespace ui
