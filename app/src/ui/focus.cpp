#include "ui/focus.h"

#include <algorithm>
#include <vector>

#include "ui/context.h"
#include "ui/detail.h"

namespace ui::detail {
namespace {

struct Stop {
    ImGuiID id = 0;
    ImRect bb;
    ImGuiWindow* window = nullptr;
    ImGuiID focus_scope = 0;
};

std::vector<Stop>& stops() {
    static std::vector<Stop> list;
    return list;
}

// Lines from top to bottom, each from left to right: an item whose centre lies above
// the bottom of a line's first item belongs to that line (items of one row are
// centred on it and need not share a top).
void sort_in_reading_order(std::vector<Stop>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Stop& a, const Stop& b) { return a.bb.Min.y < b.bb.Min.y; });
    auto line = list.begin();
    while (line != list.end()) {
        const float bottom = line->bb.Max.y;
        auto end = std::find_if(line + 1, list.end(),
                                [bottom](const Stop& s) { return s.bb.GetCenter().y >= bottom; });
        std::stable_sort(line, end,
                         [](const Stop& a, const Stop& b) { return a.bb.Min.x < b.bb.Min.x; });
        line = end;
    }
}

void focus(const Stop& stop, bool first) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = stop.window;
    if (g.NavWindow != window) ImGui::FocusWindow(window);
    ImGui::SetNavID(stop.id, ImGuiNavLayer_Main, stop.focus_scope,
                    ImGui::WindowRectAbsToRel(window, stop.bb));
    g.NavDisableHighlight = false;
    g.NavDisableMouseHover = true;  // until the pointer moves, as after an arrow key
    // Coming round to the first stop shows the top of the page, not just the stop: what
    // sits above or beside it (a header's taller picture) would stay cut otherwise.
    const float bottom_at_top = stop.bb.Max.y - window->InnerRect.Min.y + window->Scroll.y;
    if (first && bottom_at_top <= window->InnerRect.GetHeight()) {
        ImGui::SetScrollY(window, 0.0f);
    } else {
        ImGui::ScrollToRectEx(window, stop.bb, ImGuiScrollFlags_KeepVisibleEdgeY);
    }
    request_redraw();  // the highlight and the scroll show in the next frame
}

}  // namespace

void focus_stop(ImGuiID id, const ImRect& bb) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    stops().push_back({id, bb, window, window->DC.NavFocusScopeIdCurrent});
}

void focus_ring(ImGuiID id, Rect rect, float radius) {
    const ImGuiContext& g = *GImGui;
    if (id == 0 || id != g.NavId || g.NavDisableHighlight) return;
    ImGuiWindow* window = g.CurrentWindow;
    if (window->DC.NavHideHighlightOneFrame) return;
    constexpr float gap = 2, width = 2;
    constexpr Vec2 out{gap + width, gap + width};
    // It stands outside the widget, so it may leave the window's clip rectangle (a card
    // at the page's edge) around the part of the widget that is in it.
    ImRect clip = px(rect);
    clip.ClipWith(window->ClipRect);
    clip.Expand((gap + width) * content_scale() + 1);
    ImGui::PushClipRect(clip.Min, clip.Max, false);
    // Taken from its packed form, so the ring's pixels are exactly the toolkit's colour.
    const ImVec4 colour = ImGui::ColorConvertU32ToFloat4(ImGui::GetColorU32(ImGuiCol_NavHighlight));
    add_outline(window->DrawList, {rect.min - out, rect.max + out}, radius > 0 ? radius + gap + width : 0,
                {width, from_imgui(colour)});
    ImGui::PopClipRect();
}

void end_focus_frame() {
    ImGuiContext& g = *GImGui;
    // ImGui's own first choice, made when the window appears, is dropped; a choice
    // made for an arrow key pressed with nothing focused stays.
    if (!g.NavInitRequestFromMove) {
        g.NavInitRequest = false;
        g.NavInitResultId = 0;
    }
    std::vector<Stop>& list = stops();
    const ImGuiIO& io = g.IO;
    const bool tab =
        ImGui::IsKeyPressed(io.KeyMap[ImGuiKey_Tab], true) && !io.KeyCtrl && !io.KeyAlt;
    if (tab && !list.empty()) {
        sort_in_reading_order(list);
        const auto n = static_cast<int>(list.size());
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const Stop& s) { return s.id == g.NavId; });
        const int current = it == list.end() ? -1 : static_cast<int>(it - list.begin());
        int next = 0;
        if (current < 0) {
            next = io.KeyShift ? n - 1 : 0;
        } else {
            next = (current + (io.KeyShift ? n - 1 : 1)) % n;
        }
        focus(list[static_cast<std::size_t>(next)], next == 0);
    }
    list.clear();
}

}  // namespace ui::detail
