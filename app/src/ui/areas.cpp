// Placement of items in the kit's areas, and the areas themselves.

#include <algorithm>
#include <cassert>
#include <cmath>

#include "ui/context.h"
#include "ui/detail.h"
#include "ui/ui.h"

namespace ui {
namespace {

constexpr float unbounded = 1e7f;  // bottom of areas that grow downwards without limit

float finite_or(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Keeps ImGui's window content size in step with what the kit placed (scrolling).
void extend_window(Rect r) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->DC.CursorMaxPos = ImMax(window->DC.CursorMaxPos, detail::px(r.max));
}

// Identity scope of an area's contents in ImGui's ID stack.
struct IdPush {
    explicit IdPush(ImGuiID id) { ImGui::PushOverrideID(id); }
    ~IdPush() { ImGui::PopID(); }
    IdPush(const IdPush&) = delete;
    IdPush& operator=(const IdPush&) = delete;
};

// Dragging the content scrolls it vertically, as a finger does on a touch screen. A
// drag starts on a press over the content (not on the bar) and scrolls once it passes
// ImGui's drag threshold; the widget pressed is then let go, so the drag is no click.
void drag_to_scroll(ImGuiWindow* window) {
    ImGuiContext& g = *GImGui;
    ImGuiStorage& storage = window->StateStorage;
    const ImGuiID armed = ImHashStr("drag-scroll", 0, window->ID);
    const ImGuiID from = ImHashStr("drag-scroll-from", 0, window->ID);
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        const bool over_content =
            ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
            window->InnerRect.Contains(g.IO.MousePos);
        storage.SetBool(armed, over_content);
        storage.SetFloat(from, window->Scroll.y);
    }
    if (!storage.GetBool(armed)) return;
    if (!ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        storage.SetBool(armed, false);
        return;
    }
    if (window->ScrollMax.y <= 0 || !ImGui::IsMouseDragging(ImGuiMouseButton_Left)) return;
    if (g.ActiveId != 0) ImGui::ClearActiveID();
    ImGui::SetScrollY(window, storage.GetFloat(from) - ImGui::GetMouseDragDelta(ImGuiMouseButton_Left).y);
    request_redraw();
}

}  // namespace

namespace {

// The area whose body is running: only it may place items.
Ui*& innermost() {
    static Ui* current = nullptr;
    return current;
}

}  // namespace

Ui::Ui(Flow flow, Rect max_rect, Vec2 spacing, std::uint32_t id)
    : flow_(flow), max_rect_(max_rect), cursor_(max_rect.min), spacing_(spacing), id_(id), parent_(innermost()) {
    innermost() = this;
    if (flow_ == Flow::RightToLeft) cursor_.x = max_rect_.max.x;
    line_top_ = max_rect_.min.y;
    if (flow_ == Flow::Row || flow_ == Flow::RightToLeft) cross_ = remembered(id_, 1);
}

Ui::~Ui() { innermost() = parent_; }

std::uint32_t Ui::next_child_id() {
    // Seeded by the ID stack, so that an IdScope around repeated content (one card per
    // disk) gives its areas identities, and remembered sizes, that follow the content.
    const int index = children_++;
    return ImHashData(&index, sizeof index, ImGui::GetCurrentWindow()->IDStack.back());
}

float Ui::remembered(std::uint32_t id, int axis) const {
    return ImGui::GetStateStorage()->GetFloat(ImHashData(&axis, sizeof axis, id), 0.0f);
}

void Ui::remember(std::uint32_t id, Vec2 size) {
    ImGuiStorage* storage = ImGui::GetStateStorage();
    for (int axis = 0; axis < 2; ++axis) {
        const float v = axis == 0 ? size.x : size.y;
        const ImGuiID key = ImHashData(&axis, sizeof axis, id);
        if (std::fabs(storage->GetFloat(key, 0.0f) - v) > 0.01f) {
            storage->SetFloat(key, v);
            request_redraw();  // placed with a stale size: draw again to settle
        }
    }
}

Vec2 Ui::expected_child_size(std::uint32_t child_id, Vec2 known) const {
    return {known.x > 0 ? known.x : remembered(child_id, 0), known.y > 0 ? known.y : remembered(child_id, 1)};
}

float Ui::available_width() const {
    float w = 0;
    switch (flow_) {
        case Flow::Column: w = max_rect_.width(); break;
        case Flow::Row:
        case Flow::Wrap: w = max_rect_.max.x - cursor_.x; break;
        case Flow::RightToLeft: w = cursor_.x - max_rect_.min.x; break;
    }
    return std::max(w, 0.0f);
}

Rect Ui::available_rect() const {
    switch (flow_) {
        case Flow::Column: return {{max_rect_.min.x, cursor_.y}, max_rect_.max};
        case Flow::Row:
        case Flow::Wrap: return {{cursor_.x, line_top_}, max_rect_.max};
        case Flow::RightToLeft: return {max_rect_.min, {cursor_.x, max_rect_.max.y}};
    }
    return max_rect_;
}

Rect Ui::begin_child(Vec2 expected) {
    // Placing into an outer area from inside a nested body would interleave the two.
    assert(innermost() == this && "place items into the innermost open area");
    Vec2 pos;
    Rect bounds;
    switch (flow_) {
        case Flow::Column:
            pos = {max_rect_.min.x, cursor_.y};
            bounds = {pos, max_rect_.max};
            break;
        case Flow::Row:
            pos = {cursor_.x, line_top_ + std::max(0.0f, (std::max(cross_, expected.y) - expected.y) / 2)};
            bounds = {pos, max_rect_.max};
            break;
        case Flow::Wrap:
            if (line_height_ > 0 && cursor_.x + expected.x > max_rect_.max.x + 0.01f) {
                cursor_.x = max_rect_.min.x;
                line_top_ += line_height_ + spacing_.y;
                line_height_ = 0;
            }
            pos = {cursor_.x, line_top_};
            bounds = {pos, max_rect_.max};
            break;
        case Flow::RightToLeft: {
            const float room = cursor_.x - max_rect_.min.x;
            pos = {cursor_.x - expected.x,
                   max_rect_.min.y + std::max(0.0f, (std::max(cross_, expected.y) - expected.y) / 2)};
            bounds = {pos, {pos.x + room, max_rect_.max.y}};
            break;
        }
    }
    pos = detail::snap(pos);
    bounds.min = pos;
    return bounds;
}

void Ui::advance(Rect r) {
    if (any_) {
        used_.min = {std::min(used_.min.x, r.min.x), std::min(used_.min.y, r.min.y)};
        used_.max = {std::max(used_.max.x, r.max.x), std::max(used_.max.y, r.max.y)};
    } else {
        used_ = r;
        any_ = true;
    }
    switch (flow_) {
        case Flow::Column: cursor_.y = r.max.y + spacing_.y; break;
        case Flow::Row:
        case Flow::Wrap:
            cursor_.x = r.max.x + spacing_.x;
            line_height_ = std::max(line_height_, r.max.y - line_top_);
            break;
        case Flow::RightToLeft: cursor_.x = r.min.x - spacing_.x; break;
    }
    extend_window(r);
}

Rect Ui::place(Vec2 size) {
    const Rect bounds = begin_child(size);
    const Rect r = Rect::from_size(bounds.min, size);
    advance(r);
    return r;
}

void Ui::add_space(float points) {
    switch (flow_) {
        case Flow::Column:
            cursor_.y += points;
            if (any_) used_.max.y = std::max(used_.max.y, cursor_.y);
            break;
        case Flow::Row:
        case Flow::Wrap:
            cursor_.x += points;
            if (any_) used_.max.x = std::max(used_.max.x, cursor_.x);
            break;
        case Flow::RightToLeft:
            cursor_.x -= points;
            if (any_) used_.min.x = std::min(used_.min.x, cursor_.x);
            break;
    }
}

void Ui::set_item_spacing(Vec2 spacing) { spacing_ = spacing; }
void Ui::set_item_spacing_x(float x) { spacing_.x = x; }
void Ui::set_item_spacing_y(float y) { spacing_.y = y; }

Rect Ui::run_child(Flow flow, Rect max_rect, std::uint32_t child_id, Body body) {
    Ui child(flow, max_rect, spacing_, child_id);
    {
        IdPush scope(child_id);
        body(child);
    }
    Rect used = child.any_ ? child.used_ : Rect{max_rect.min, max_rect.min};
    if (flow == Flow::RightToLeft) {
        // The area fills the rest of the line whatever its items take.
        used.min.x = max_rect.min.x;
        used.max.x = max_rect.max.x;
        if (!child.any_) used.max.y = used.min.y;
    }
    remember(child_id, used.size());
    return used;
}

Rect Ui::nested(Flow flow, Body body) {
    const std::uint32_t id = next_child_id();
    const Rect bounds = begin_child(expected_child_size(id, {}));
    const Rect used = run_child(flow, bounds, id, body);
    advance(used);
    return used;
}

Rect Ui::row(Body body) { return nested(Flow::Row, body); }

Rect Ui::wrap(Body body) { return nested(Flow::Wrap, body); }

Rect Ui::column(Body body) { return nested(Flow::Column, body); }

Rect Ui::right_to_left(Body body) {
    const std::uint32_t id = next_child_id();
    const Rect bounds = begin_child(expected_child_size(id, {available_width(), 0}));
    Rect max_rect = bounds;
    if (flow_ != Flow::RightToLeft) max_rect.max.x = max_rect_.max.x;
    const Rect used = run_child(Flow::RightToLeft, max_rect, id, body);
    advance(used);
    return used;
}

Rect Ui::child_at(Rect rect, Body body) {
    const std::uint32_t id = next_child_id();
    ImGui::PushClipRect(detail::px(rect.min), detail::px(rect.max), true);
    {
        Ui child(Flow::Column, rect, spacing_, id);
        IdPush scope(id);
        body(child);
    }
    ImGui::PopClipRect();
    advance(rect);
    return rect;
}

Rect Ui::columns(int n, float spacing, FnRef<void(Ui&, int)> body) {
    n = std::max(n, 1);
    const std::uint32_t id = next_child_id();
    const float width = available_width();
    const Rect bounds = begin_child(expected_child_size(id, {width, 0}));
    const float column_width = std::max(0.0f, (width - spacing * static_cast<float>(n - 1)) / static_cast<float>(n));
    float bottom = bounds.min.y;
    {
        IdPush scope(id);
        for (int i = 0; i < n; ++i) {
            const float left = bounds.min.x + static_cast<float>(i) * (column_width + spacing);
            const Rect column_rect{{left, bounds.min.y}, {left + column_width, bounds.max.y}};
            Ui child(Flow::Column, column_rect, spacing_, ImHashData(&i, sizeof i, id));
            IdPush column_scope(child.id_);
            body(child, i);
            if (child.any_) bottom = std::max(bottom, child.used_.max.y);
        }
    }
    const Rect used{bounds.min, {bounds.min.x + width, bottom}};
    remember(id, used.size());
    advance(used);
    return used;
}

Rect Ui::scroll_area(std::string_view name, Body body) {
    const Rect free = available_rect();
    const Rect area{free.min, {free.max.x, finite_or(free.max.y, free.min.y)}};
    ImGui::SetCursorScreenPos(detail::px(area.min));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
    const ImGuiID imgui_id = ImGui::GetID(name.data(), name.data() + name.size());
    // Flattened: the keyboard focus moves between the widgets inside and outside the
    // area as if they were one window, and never rests on the area itself.
    ImGui::BeginChild(imgui_id, detail::px(area.size()), false, ImGuiWindowFlags_NavFlattened);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    {
        ImGuiWindow* window = ImGui::GetCurrentWindow();
        const Vec2 origin = detail::pt(window->DC.CursorPos);
        const Rect content{origin, {detail::pt(window->WorkRect.Max).x, origin.y + unbounded}};
        Ui child(Flow::Column, content, spacing_, window->ID);
        body(child);
        drag_to_scroll(window);
        // The bar appears (or goes) from the next frame, which then lays out narrower.
        const float height = IM_FLOOR(window->DC.CursorMaxPos.y - window->DC.CursorStartPos.y);
        if (height != window->ContentSize.y) request_redraw();
    }
    ImGui::EndChild();
    advance(area);
    return area;
}

}  // namespace ui
