/*
 * Runs ImGui frames without a window and feeds them input by writing to ImGuiIO. The input helpers
 * change that state and then go through frame(), which selects the harness's context, runs the kit
 * between NewFrame and Render, and returns the trace. Tests speak in points, and the harness
 * multiplies by its scale before ImGui sees a position. The harnesses share one font atlas as well
 * as the kit's scale and theme, so fonts_built_at has to follow whatever scale the atlas was last
 * built for.
 */
#include "ui_harness.h"

#define IMGUI_DEFINE_MATH_OPERATORS
#include <imgui.h>
#include <imgui_internal.h>

#include "ui/fonts.h"

namespace ui::test {
namespace {

constexpr int key_space = 32;
constexpr int key_enter = 13;

// One atlas for every harness of the process: building it takes tens of milliseconds.
ImFontAtlas& shared_atlas() {
    static ImFontAtlas atlas;
    return atlas;
}
float fonts_built_at = 0;  // scale the shared atlas was built for

// Starts from a fresh style on each call, so going from scale 1 to 2 and back does not compound.
// The spacing is set before ScaleAllSizes so that it is scaled too.
ImGuiStyle harness_style(float scale) {
    ImGuiStyle style;
    ImGui::StyleColorsDark(&style);
    style.ItemSpacing = ImVec2(8, 6);
    style.FramePadding = ImVec2(12, 5);
    style.ScaleAllSizes(scale);
    return style;
}

// A trace item does not name its window, so this looks for one whose clip rectangle overlaps the
// item. A child window replaces an earlier match, because a widget in a scroll area also overlaps
// the window around it.
ImGuiWindow* window_holding(ImGuiID id, ImRect item) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* best = nullptr;
    for (ImGuiWindow* w : g.Windows) {
        if (!w->WasActive || (w->Flags & ImGuiWindowFlags_Tooltip) != 0) continue;
        if (!w->InnerClipRect.Overlaps(item) && w->ID != id) continue;
        if (best == nullptr || w->Flags & ImGuiWindowFlags_ChildWindow) best = w;
    }
    return best;
}

}  // namespace

Harness::Harness(Vec2 display, float scale)
    : previous_(ImGui::GetCurrentContext()), display_(display), scale_(scale) {
    // A context given an atlas does not own it, so DestroyContext leaves the shared one alive for
    // the next harness.
    context_ = ImGui::CreateContext(&shared_atlas());
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(display.x * scale, display.y * scale);
    io.DeltaTime = 1.0f / 60.0f;
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Slots from 256 up keep the other keys clear of 13 and 32, the slots for Enter and Space.
    for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = 256 + k;
    io.KeyMap[ImGuiKey_Space] = key_space;
    io.KeyMap[ImGuiKey_Enter] = key_enter;

    ImGui::GetStyle() = harness_style(scale);
    set_content_scale(scale);
    theme() = Theme{};
    theme().text = Color::rgb(242, 242, 244);
    // The initial 0 makes the first harness build the fonts. Later ones at the same scale reuse
    // them, but their new context has no FontDefault yet, and ImGui would fall back to the atlas's
    // first font.
    if (fonts_built_at != scale) {
        FontSet set = default_font_set();
        set.families["bold"] = set.families["proportional"];  // as start-up does without Windows fonts
        install_fonts(set, scale);
        fonts_built_at = scale;
    } else if (const FontChoice body = font_for("proportional", theme().body_size); body.font != nullptr) {
        io.FontDefault = body.font;
    }
    trace::start();
}

// Restores the context that was current at construction, so nested harnesses must end in reverse
// order.
Harness::~Harness() {
    trace::stop();
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
}

void Harness::rescale(float scale) {
    ImGui::SetCurrentContext(context_);
    scale_ = scale;
    ImGui::GetIO().DisplaySize = ImVec2(display_.x * scale, display_.y * scale);
    ImGui::GetStyle() = harness_style(scale);
    set_content_scale(scale);
    rescale_fonts(scale);
    fonts_built_at = scale;
}

trace::Trace Harness::frame(Draw draw) {
    ImGui::SetCurrentContext(context_);
    set_content_scale(scale_);
    // Must come before NewFrame, which locks the atlas until the frame ends.
    add_lacking_glyphs();  // as the shell does between frames
    ImGui::NewFrame();
    run_frame(draw);
    ImGui::Render();
    return trace::last();
}

trace::Trace Harness::settle(Draw draw) {
    trace::Trace t = frame(draw);
    for (int n = 0; n < 7 && frame_wants_redraw(); ++n) t = frame(draw);
    return t;
}

// These three setters write to the current ImGui context, which is this harness's after its
// construction or one of its frames.
void Harness::move_pointer(Vec2 p) { ImGui::GetIO().MousePos = ImVec2(p.x * scale_, p.y * scale_); }
void Harness::press() { ImGui::GetIO().MouseDown[0] = true; }
void Harness::release() { ImGui::GetIO().MouseDown[0] = false; }

trace::Trace Harness::click(Vec2 at, Draw draw) {
    move_pointer(at);
    // A frame without the button held lets the hover reach the new position before the press.
    frame(draw);
    press();
    frame(draw);
    release();
    return frame(draw);
}

trace::Trace Harness::hover(Vec2 at, int frames, Draw draw) {
    move_pointer(at);
    trace::Trace t;
    for (int n = 0; n < frames; ++n) t = frame(draw);
    return t;
}

trace::Trace Harness::activate(std::uint32_t widget_id, Draw draw, bool enter) {
    ImGui::SetCurrentContext(context_);
    frame(draw);  // lets ImGui's own first-focus handling run before the focus is set
    ImGuiContext& g = *GImGui;
    ImRect item;
    for (const trace::Item& i : trace::last().items)
        if (i.id == widget_id)
            item = ImRect(i.rect.min.x * scale_, i.rect.min.y * scale_, i.rect.max.x * scale_, i.rect.max.y * scale_);
    if (ImGuiWindow* window = window_holding(widget_id, item); window != nullptr) {
        g.NavWindow = window;
        // ImGui keeps the focus rectangle relative to the window, while item is in screen pixels,
        // hence the subtraction of Pos.
        ImGui::SetNavID(widget_id, ImGuiNavLayer_Main, 0, ImRect(item.Min - window->Pos, item.Max - window->Pos));
        g.NavDisableHighlight = false;
        g.NavDisableMouseHover = true;
    }
    ImGuiIO& io = ImGui::GetIO();
    const int key = enter ? key_enter : key_space;
    io.KeysDown[key] = true;
    trace::Trace t = frame(draw);
    io.KeysDown[key] = false;
    // Lets ImGui see the key up, so that the next press counts as a new one.
    frame(draw);
    return t;
}

trace::Trace Harness::key(Key k, Draw draw, bool shift) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Must follow the order of enum Key, whose value is the index: Key::Enter is 2 and picks
    // ImGuiKey_Enter.
    constexpr ImGuiKey_ keys[] = {ImGuiKey_Tab,       ImGuiKey_Space,      ImGuiKey_Enter,
                                  ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_UpArrow,
                                  ImGuiKey_DownArrow, ImGuiKey_KeyPadEnter};
    const int index = io.KeyMap[keys[static_cast<int>(k)]];
    io.KeysDown[index] = true;
    io.KeyShift = shift;
    trace::Trace t = frame(draw);
    io.KeysDown[index] = false;
    io.KeyShift = false;
    frame(draw);
    return t;
}

std::uint32_t Harness::focused() const {
    const ImGuiContext& g = *context_;
    // NavId can stay set while the highlight is hidden, for example after a mouse click, and that
    // counts as no focus here.
    return g.NavDisableHighlight ? 0 : g.NavId;
}

}  // namespace ui::test
