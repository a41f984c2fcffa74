// Frames: fill and outline painted behind content whose size is known only after it
// is drawn. The content goes to channel 1 of a splitter; the shapes go to channel 0
// once the rectangle is known.

#include <algorithm>

#include "ui/detail.h"
#include "ui/trace.h"
#include "ui/ui.h"

namespace ui {

// The rectangle from begin_child is only an estimate used to place the body and give it room. The
// one painted, remembered and returned is worked out afterwards from what the body used, so
// nothing that depends on the final size can move ahead of the body call.
Rect Ui::frame(const FrameStyle& style, Body body) {
    const Margin& m = style.margin;
    const std::uint32_t id = next_child_id();
    Vec2 known{};
    if (style.content_width > 0) {
        // content_width leaves out the margins: 200 with 10 on each side asks for 220. An axis
        // left at 0 has no size known in advance.
        known.x = style.content_width + m.left + m.right;
    } else if (style.fill_width) {
        known.x = available_width();
    }
    Vec2 expected = expected_child_size(id, known);
    expected.y = std::max(expected.y, style.min_content_height + m.top + m.bottom);
    const Rect bounds = begin_child(expected);

    const Vec2 content_min = bounds.min + Vec2{m.left, m.top};
    // Margins wider than the bounds give no room rather than a negative width.
    const float room = std::max(0.0f, bounds.max.x - m.right - content_min.x);
    const float content_width = style.content_width > 0 ? style.content_width : room;
    const Rect content_max{content_min, {content_min.x + content_width, std::max(content_min.y, bounds.max.y - m.bottom)}};

    ImDrawList* list = ImGui::GetWindowDrawList();
    ImDrawListSplitter& splitter = detail::push_splitter();
    splitter.Split(list, 2);
    splitter.SetCurrentChannel(list, 1);
    // Both slots are taken before the body runs but filled after it, once outer is known. A slot
    // stays unfilled when its shape isn't drawn or no trace is recording.
    const int fill_slot = trace::reserve();
    const int stroke_slot = trace::reserve();

    Vec2 content_size{};
    {
        Ui inner(Flow::Column, content_max, spacing_, id);
        ImGui::PushOverrideID(id);
        body(inner);
        ImGui::PopID();
        // A body that places nothing leaves the size at zero, so the frame shrinks to its margins
        // and minimum height.
        if (inner.any_) content_size = inner.used_.max - content_min;
    }
    // A fixed or filled width wins over the measured one, so narrower content doesn't shrink the
    // frame and wider content doesn't stretch it.
    if (style.content_width > 0 || style.fill_width) content_size.x = content_width;
    content_size.x = std::max(content_size.x, 0.0f);
    content_size.y = std::max(content_size.y, style.min_content_height);
    // With bounds.min at (10, 10), margins of 8 and content of 100 × 20, outer runs to (126, 46).
    const Rect outer{bounds.min, content_min + content_size + Vec2{m.right, m.bottom}};

    splitter.SetCurrentChannel(list, 0);
    const bool tracing = trace::recording();
    if (style.fill.a > 0) {
        // On the outline's pixels, so that no sliver of fill shows outside it.
        const ImRect r = detail::pixel_rect(outer);
        list->AddRectFilled(r.Min, r.Max, detail::to_imgui(style.fill),
                            style.radius * content_scale());
        if (tracing) {
            trace::Item item;
            item.kind = trace::Kind::Fill;
            item.rect = outer;
            item.color = style.fill;
            item.radius = style.radius;
            item.widget = "frame";
            trace::fill(fill_slot, std::move(item));
        }
    }
    if (style.stroke.width > 0 && style.stroke.color.a > 0) {
        detail::add_outline(list, outer, style.radius, style.stroke);
        if (tracing) {
            trace::Item item;
            item.kind = trace::Kind::Stroke;
            item.rect = outer;
            item.color = style.stroke.color;
            item.radius = style.radius;
            item.stroke_width = style.stroke.width;
            item.widget = "frame";
            trace::fill(stroke_slot, std::move(item));
        }
    }
    // The merge puts both channels back into the draw list, so it has to come before the splitter
    // is popped.
    splitter.Merge(list);
    detail::pop_splitter();

    remember(id, outer.size());
    advance(outer);
    return outer;
}

}  // namespace ui
