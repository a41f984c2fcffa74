#pragma once
// What a widget or an interactive rectangle reports for this frame.

#include <cstdint>
#include <string_view>

#include "ui/geometry.h"

namespace ui {

struct Response {
    Rect rect;             // where it was placed, in points
    bool hovered = false;  // the pointer rests on it (also while disabled)
    bool clicked = false;  // primary click released on it, or keyboard activation
    bool enabled = true;
    std::uint32_t id = 0;  // toolkit identity; 0 for items that take no focus
    int trace_index = -1;  // its widget entry in the trace being recorded, if any

    // Shows text as a tooltip while the pointer rests on the enabled item. One tooltip
    // per frame: the first asked for (the innermost, content being drawn before the
    // rectangles that enclose it) wins.
    const Response& on_hover_text(std::string_view text) const;
    // Shows text as a tooltip while the pointer rests on the item and it is disabled.
    const Response& on_disabled_hover_text(std::string_view text) const;
};

}  // namespace ui
