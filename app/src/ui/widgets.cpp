// Interactive widgets: buttons, exact-size areas, interactive rectangles, the
// spinner, hover texts and the pointer shape.

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/context.h"
#include "ui/detail.h"
#include "ui/focus.h"
#include "ui/trace.h"
#include "ui/ui.h"

namespace ui {
namespace {

// Enter, and the keypad's Enter as on a Windows dialog, activate like Space (ImGui 1.86
// only treats Space as a button's activation, and maps no keypad key to navigation).
bool activated_by_enter(ImGuiID id) {
    const ImGuiContext& g = *GImGui;
    // Id 0 means "no item" to ImGui. Without this test it would equal NavActivateInputId in every
    // frame where nothing is activated.
    if (id == 0) return false;
    if (g.NavActivateInputId == id) return true;
    const int keypad = g.IO.KeyMap[ImGuiKey_KeyPadEnter];
    // The keypad key bypasses ImGui's navigation, so its conditions are repeated here: the item
    // has the focus, the focus is showing and its window is the current one. A negative index
    // means the key is not mapped; the final false ignores key repeat, so holding the key
    // activates once.
    return g.NavId == id && !g.NavDisableHighlight && g.NavWindow == g.CurrentWindow && keypad >= 0 &&
           ImGui::IsKeyPressed(keypad, false);
}

// Copies the response as it stands, so call it after hovered and clicked are settled. Captions,
// colours and hover texts are added by the callers.
trace::Item widget_item(const char* kind, Rect rect, const Response& r) {
    trace::Item item;
    item.kind = trace::Kind::Widget;
    item.widget = kind;
    item.rect = rect;
    item.enabled = r.enabled;
    item.hovered = r.hovered;
    item.clicked = r.clicked;
    item.id = r.id;
    return item;
}

// Shared by exact-size areas and interactive rectangles; radius rounds the focus ring.
Response sense_rect(Rect rect, ImGuiID id, Sense sense, float radius = 0) {
    Response r;
    r.rect = rect;
    const ImRect bb = detail::px(rect);
    // A hover area is registered with id 0 and its response keeps no id, so it can neither be
    // clicked nor take the focus.
    if (sense == Sense::Hover) {
        if (ImGui::ItemAdd(bb, 0)) r.hovered = ImGui::IsItemHovered();
        return r;
    }
    r.id = id;
    const bool visible = ImGui::ItemAdd(bb, id);
    detail::focus_stop(id, bb);
    if (visible) {
        bool hovered = false;
        bool held = false;
        // ButtonBehavior stands first so that it runs in every visible frame, which it needs to
        // follow a press through to its release; Enter is looked at only when it reports no click.
        r.clicked = ImGui::ButtonBehavior(bb, id, &hovered, &held) || activated_by_enter(id);
        if (r.clicked) request_redraw();  // the click changes what the next frame shows
        // Taken from the pointer and not from ButtonBehavior, whose hovered flag can also be set
        // by keyboard focus.
        r.hovered = detail::pointer_on_item();
        detail::focus_ring(id, rect, radius);
    }
    return r;
}

}  // namespace

// Acts only on an enabled widget, and on_disabled_hover_text only on a disabled one, so both can
// be chained and just the matching text is shown and recorded. The trace gets the text even when
// the pointer is elsewhere; hover_shown says whether it appeared.
const Response& Response::on_hover_text(std::string_view text) const {
    const bool shown = hovered && enabled && detail::show_tooltip(text);
    if (trace::Item* item = trace::at(trace_index); item != nullptr && enabled) {
        item->hover_text = std::string(text);
        item->hover_shown = shown;
    }
    return *this;
}

const Response& Response::on_disabled_hover_text(std::string_view text) const {
    const bool shown = hovered && !enabled && detail::show_tooltip(text);
    if (trace::Item* item = trace::at(trace_index); item != nullptr && !enabled) {
        item->hover_text = std::string(text);
        item->hover_shown = shown;
    }
    return *this;
}

Response Ui::button(std::string_view text, const ButtonStyle& style) {
    const ImGuiStyle& s = ImGui::GetStyle();
    const detail::ResolvedText t = detail::resolve(style.text, theme().button_size);
    Vec2 padding = detail::pt(s.FramePadding);
    if (style.small) padding.y = 0;
    const Vec2 text_box = detail::layout_size(t, text, 0);
    // Caption plus padding on both sides, or min_size where that is larger: a caption 60 wide with
    // padding 8 needs 76, and a min_size.x of 100 makes it 100.
    const Vec2 size{std::max(style.min_size.x, text_box.x + 2 * padding.x),
                    std::max(style.min_size.y, text_box.y + 2 * padding.y)};
    const Rect rect = place(size);
    const ImRect bb = detail::px(rect);
    // GetID mixes in the current id stack. Two buttons with the same caption in one scope would
    // share an identity, so give them an id or wrap each in an IdScope.
    const std::string_view identity = style.id.empty() ? text : style.id;
    const ImGuiID id = ImGui::GetID(identity.data(), identity.data() + identity.size());

    Response r;
    r.rect = rect;
    r.id = id;
    r.enabled = style.enabled;
    // Reserved before anything is drawn, so the button precedes its own fill and caption in the
    // trace; the slot is filled at the end, when the click and the final fill are known.
    const int trace_index = trace::recording() ? trace::reserve() : -1;

    ImGui::BeginDisabled(!style.enabled);
    bool hovered = false;
    bool held = false;
    Color fill = style.fill.value_or(detail::from_imgui(s.Colors[ImGuiCol_Button]));
    std::optional<Stroke> stroke = style.stroke;
    if (!stroke && s.FrameBorderSize > 0) stroke = Stroke{s.FrameBorderSize / content_scale(), detail::from_imgui(s.Colors[ImGuiCol_Border])};
    const float rounding = style.rounding.value_or(s.FrameRounding / content_scale());
    const bool visible = ImGui::ItemAdd(bb, id);
    if (style.enabled) detail::focus_stop(id, bb);
    // The Enter test needs its own check of enabled, since activated_by_enter does not look at the
    // disabled state.
    if (visible) {
        // The focus shows as the ring alone: a focused button keeps its own fill, as
        // on a Windows dialog, and its caption stays readable.
        r.clicked = ImGui::ButtonBehavior(bb, id, &hovered, &held, ImGuiButtonFlags_NoHoveredOnFocus) ||
                    (style.enabled && activated_by_enter(id));
        if (r.clicked) request_redraw();
        // Hover is reported for disabled buttons too; on_disabled_hover_text depends on it.
        r.hovered = detail::pointer_on_item(ImGuiHoveredFlags_AllowWhenDisabled);
        // Both fills need the pointer on the button, so a press dragged off it goes back to the
        // idle fill.
        if (style.hover_fill && held && hovered) {
            fill = detail::from_imgui(s.Colors[ImGuiCol_ButtonActive]);
        } else if (style.hover_fill && hovered) {
            fill = detail::from_imgui(s.Colors[ImGuiCol_ButtonHovered]);
        }
        detail::focus_ring(id, rect, rounding);
    }
    const Painter painter;
    painter.rect_filled(rect, rounding, fill);
    if (stroke && stroke->width > 0) painter.rect_stroke(rect, rounding, *stroke);
    const Vec2 text_pos = detail::snap(rect.min + (rect.size() - text_box) * 0.5f);
    // The resolved size is passed on because a size of 0 would mean the body size to the painter,
    // and the caption would no longer match text_box.
    TextStyle caption = style.text;
    caption.size = t.size;
    caption.color = t.color;
    painter.text(text_pos, text, caption);
    ImGui::EndDisabled();

    if (trace_index >= 0) {
        trace::Item item = widget_item("button", rect, r);
        item.text = std::string(text);
        item.family = std::string(t.text_family);
        item.size = t.size;
        item.color = fill;
        item.radius = rounding;
        item.clipped = !visible;
        trace::fill(trace_index, std::move(item));
        r.trace_index = trace_index;
    }
    return r;
}

Response Ui::exact_size(Vec2 size, Sense sense) {
    const std::uint32_t id = next_child_id();
    const Rect rect = place(size);
    Response r = sense_rect(rect, id, sense);
    if (trace::recording()) r.trace_index = trace::add(widget_item("area", rect, r));
    return r;
}

// Takes no space: place() is not called, so the cursor stays where it was. The id combines
// id_source with the top of the id stack, so id_source must differ between rectangles of the same
// scope.
Response Ui::interact(Rect rect, std::uint64_t id_source, Sense sense, float radius) {
    const ImGuiID id = ImHashData(&id_source, sizeof id_source, ImGui::GetCurrentWindow()->IDStack.back());
    // The id is hashed by hand, so ImGui is told here that the item still exists; it releases an
    // active item that is not reported during a frame, which would lose a press in progress.
    ImGui::KeepAliveID(id);
    Response r = sense_rect(rect, id, sense, radius);
    if (trace::recording()) r.trace_index = trace::add(widget_item("interact", rect, r));
    return r;
}

Response Ui::spinner(float size) {
    if (size <= 0) size = ImGui::GetFrameHeight() / content_scale();
    const Rect rect = place({size, size});
    Response r;
    r.rect = rect;
    if (ImGui::ItemAdd(detail::px(rect), 0)) {
        r.hovered = ImGui::IsItemHovered();
        ImDrawList* list = ImGui::GetWindowDrawList();
        // The stroke is centred on the radius, so a whole thickness is taken off to stay inside
        // the square: size 24 at scale 1 gives thickness 3, radius 9 and an outer edge at 10.5 of
        // 12.
        const float thickness = std::max(1.0f, size / 8) * content_scale();
        const float radius = size * content_scale() / 2 - thickness;
        // Six radians per second, a little under one turn; the arc covers three quarters of the
        // circle.
        const float start = static_cast<float>(ImGui::GetTime()) * 6.0f;
        const ImVec2 centre = detail::px(rect.center());
        list->PathArcTo(centre, radius, start, start + IM_PI * 1.5f, 24);
        list->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, thickness);
    }
    request_redraw();
    if (trace::recording()) {
        trace::Item item = widget_item("spinner", rect, r);
        item.color = detail::from_imgui(ImGui::GetStyle().Colors[ImGuiCol_Text]);
        r.trace_index = trace::add(std::move(item));
    }
    return r;
}

// Registers no item, so rect may lie over widgets already drawn without disturbing them. In the
// trace, hovered is true only when the tooltip was really shown.
void Ui::hover_text_at(Rect rect, std::string_view text) {
    const ImRect bb = detail::px(rect);
    const bool shown =
        ImGui::IsWindowHovered() && ImGui::IsMouseHoveringRect(bb.Min, bb.Max) && detail::show_tooltip(text);
    if (trace::recording()) {
        Response r;
        r.hovered = shown;
        trace::Item item = widget_item("hover", rect, r);
        item.hover_text = std::string(text);
        item.hover_shown = shown;
        trace::add(std::move(item));
    }
}

void Ui::pointer_hand() { ImGui::SetMouseCursor(ImGuiMouseCursor_Hand); }

// Hashes all 64 bits, where ImGui's integer PushID would keep only 32. The scope must be a named
// local: a temporary would pop its id at the end of the statement, before any widget used it.
Ui::IdScope::IdScope(std::uint64_t id) {
    ImGui::PushOverrideID(ImHashData(&id, sizeof id, ImGui::GetCurrentWindow()->IDStack.back()));
}
Ui::IdScope::IdScope(std::string_view id) { ImGui::PushID(id.data(), id.data() + id.size()); }
Ui::IdScope::~IdScope() { ImGui::PopID(); }

}  // namespace ui
