/*
 * Runs one frame of the kit and keeps the state that outlives it in a single function-local
 * object. Requests made while the body draws collect in the "now" and "next" fields, and the end
 * of run_frame moves them to the "last" fields, which callers read afterwards. The detail
 * functions convert colours between the kit and ImGui and lend out draw-list splitters as a stack.
 */
#include "ui/context.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/detail.h"
#include "ui/focus.h"
#include "ui/trace.h"
#include "ui/ui.h"

namespace ui {
namespace {

struct KitState {
    Theme theme;
    float scale = 1;
    bool redraw_next = false;  // asked during the frame being drawn
    bool redraw_last = false;  // what the last finished frame asked
    // Held by pointer so that a splitter in use stays at its address when a deeper level makes the
    // vector grow.
    std::vector<std::unique_ptr<ImDrawListSplitter>> splitters;
    std::size_t splitter_depth = 0;
    ImGuiID tooltip_now = 0;
    ImGuiID tooltip_last = 0;
};

KitState& state() {
    static KitState s;
    return s;
}

// Adding 0.5 before the cast rounds to nearest: 0.5 gives 128.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); }

}  // namespace

Theme& theme() { return state().theme; }

// Zero, negative and NaN scales become 1, because detail::pt and detail::snap divide by this
// value.
void set_content_scale(float scale) { state().scale = scale > 0 ? scale : 1; }
float content_scale() { return state().scale; }

void request_redraw() { state().redraw_next = true; }
bool frame_wants_redraw() { return state().redraw_last; }

void run_frame(FnRef<void(Ui&)> body) {
    KitState& s = state();
    // Drops any request made between frames; only those made from here on count.
    s.redraw_next = false;
    trace::begin_frame();

    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->WorkPos);
    ImGui::SetNextWindowSize(viewport->WorkSize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::Begin("##veltrimar_root", nullptr, flags);
    // Begin has already used the three values, so popping them here keeps them from windows the
    // body opens.
    ImGui::PopStyleVar(3);
    {
        ImGuiWindow* window = ImGui::GetCurrentWindow();
        const Rect area{detail::pt(window->WorkRect.Min), detail::pt(window->WorkRect.Max)};
        const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
        Ui root(Ui::Flow::Column, area, detail::pt(spacing), window->ID);
        body(root);
    }
    // Runs after the body, when the frame's focus stops are all listed, and before the hand-over
    // below, so its redraw request still counts.
    detail::end_focus_frame();
    ImGui::End();

    trace::end_frame();
    s.tooltip_last = s.tooltip_now;
    s.tooltip_now = 0;
    s.redraw_last = s.redraw_next;
}

namespace detail {

ImU32 to_imgui(Color c) {
    const float alpha = ImGui::GetStyle().Alpha;
    // Avoids the division by zero below.
    if (c.a == 0) return 0;
    const float a = c.a / 255.0f;
    // Premultiplied red 64 at alpha 128 becomes 0.251 / 0.502 = 0.5, the straight value.
    const ImVec4 straight(c.r / 255.0f / a, c.g / 255.0f / a, c.b / 255.0f / a, a * alpha);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::min(straight.x, 1.0f), std::min(straight.y, 1.0f),
                                                 std::min(straight.z, 1.0f), straight.w));
}

Color from_imgui(const ImVec4& c) {
    return {channel(c.x * c.w), channel(c.y * c.w), channel(c.z * c.w), channel(c.w)};
}

ImDrawListSplitter& push_splitter() {
    KitState& s = state();
    // Allocates only when the nesting goes deeper than before; each push needs a matching
    // pop_splitter.
    if (s.splitter_depth == s.splitters.size()) s.splitters.push_back(std::make_unique<ImDrawListSplitter>());
    return *s.splitters[s.splitter_depth++];
}

void pop_splitter() { --state().splitter_depth; }

ImGuiID tooltip_shown_last_frame() { return state().tooltip_last; }
ImGuiID tooltip_shown_this_frame() { return state().tooltip_now; }
void note_tooltip_shown(ImGuiID key) { state().tooltip_now = key; }

}  // namespace detail
}  // namespace ui
