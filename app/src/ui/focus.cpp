#include "ui/focus.h"

#include <algorithm>
#include <vector>

#include "ui/context.h"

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

void focus(const Stop& stop) {
    ImGuiContext& g = *GImGui;
    if (g.NavWindow != stop.window) ImGui::FocusWindow(stop.window);
    ImGui::SetNavID(stop.id, ImGuiNavLayer_Main, stop.focus_scope,
                    ImGui::WindowRectAbsToRel(stop.window, stop.bb));
    g.NavDisableHighlight = false;
    g.NavDisableMouseHover = true;  // until the pointer moves, as after an arrow key
    ImGui::ScrollToRectEx(stop.window, stop.bb, ImGuiScrollFlags_KeepVisibleEdgeY);
    request_redraw();  // the highlight and the scroll show in the next frame
}

}  // namespace

void focus_stop(ImGuiID id, const ImRect& bb) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    stops().push_back({id, bb, window, window->DC.NavFocusScopeIdCurrent});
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
        focus(list[static_cast<std::size_t>(next)]);
    }
    list.clear();
}

}  // namespace ui::detail
