#pragma once
// The keyboard focus order of the kit's widgets. Every widget that takes clicks is a
// focus stop; Tab and Shift+Tab move the focus between the stops of the frame in
// reading order, wrapping around. ImGui 1.86's own Tab stops only on text inputs; its
// arrow keys, Space and the focus highlight are used as they are. Not for views.

#include <imgui.h>
#include <imgui_internal.h>

#include "ui/geometry.h"

namespace ui::detail {

// Makes the item with this id (rectangle in pixels, clipped or not) a focus stop of
// the current frame, in the window being drawn.
void focus_stop(ImGuiID id, const ImRect& bb);

// Rings the item with this id when it has the keyboard focus: 2 points wide, 2 points
// clear of the rectangle (in points, its corners of this radius), on whole pixels.
void focus_ring(ImGuiID id, Rect rect, float radius);

// Ends the frame's focus handling: moves the focus on a Tab press and scrolls the
// newly focused stop into view. The window opens with no focused widget, so the
// first Tab goes to the first stop.
void end_focus_frame();

// Whether the pointer rests on the item just added. ImGui also reports the widget with
// the keyboard focus as hovered; hover texts and the pointer's shape follow the pointer.
inline bool pointer_on_item(ImGuiHoveredFlags flags = 0) {
    const ImGuiContext& g = *GImGui;
    if (g.NavDisableMouseHover && !g.NavDisableHighlight) return false;
    return ImGui::IsItemHovered(flags);
}

}  // namespace ui::detail
