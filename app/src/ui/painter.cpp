// The painter: shapes and text at given positions, recorded in the trace.

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/context.h"
#include "ui/detail.h"
#include "ui/painter.h"
#include "ui/trace.h"

namespace ui {
namespace detail {

// Rounds each edge by itself, not a corner and a size: edges at 10.4 and 20.6 pixels become 10 and
// 21.
ImRect pixel_rect(Rect rect) {
    const ImRect r = px(rect);
    return {{std::round(r.Min.x), std::round(r.Min.y)}, {std::round(r.Max.x), std::round(r.Max.y)}};
}

// The width is rounded to whole pixels and is at least one, so callers must skip a zero-width
// stroke themselves. A 1-point stroke at scale 1.5 becomes 2 pixels, giving an inset of 0.5; with
// ImGui's own half pixel the centre line lies 1 pixel inside the edge. A radius of 8 points is 12
// pixels, less half the width, so 11 along that line, which keeps the outer curve at 12.
void add_outline(ImDrawList* list, Rect rect, float radius, Stroke stroke) {
    const float s = content_scale();
    const float width = std::max(1.0f, std::round(stroke.width * s));
    // ImGui strokes the path half a pixel inside the corners it is given; from there the
    // outline's centre lies width / 2 inside the edge, so it covers whole pixels.
    const float in = width / 2 - 0.5f;
    const ImRect r = pixel_rect(rect);
    list->AddRect({r.Min.x + in, r.Min.y + in}, {r.Max.x - in, r.Max.y - in},
                  to_imgui(stroke.color), std::max(0.0f, radius * s - width / 2), 0, width);
}

}  // namespace detail

// ImGui gets pixels, while the trace keeps the rectangle and radius in points, whatever the scale.
void Painter::rect_filled(Rect rect, float radius, Color fill) const {
    ImGui::GetWindowDrawList()->AddRectFilled(detail::px(rect.min), detail::px(rect.max), detail::to_imgui(fill),
                                              radius * content_scale());
    if (trace::recording()) {
        trace::Item item;
        item.kind = trace::Kind::Fill;
        item.rect = rect;
        item.color = fill;
        item.radius = radius;
        trace::add(std::move(item));
    }
}

void Painter::rect_stroke(Rect rect, float radius, Stroke stroke) const {
    // Needed because add_outline would widen a zero width to one pixel; the trace gets no entry
    // either.
    if (stroke.width <= 0) return;
    detail::add_outline(ImGui::GetWindowDrawList(), rect, radius, stroke);
    if (trace::recording()) {
        trace::Item item;
        item.kind = trace::Kind::Stroke;
        item.rect = rect;
        item.color = stroke.color;
        item.radius = radius;
        item.stroke_width = stroke.width;
        trace::add(std::move(item));
    }
}

// Measuring and drawing share one resolved style, so the returned box fits the text drawn.
// text_size takes the same steps, so a caller can measure first and get the same size.
Rect Painter::text(Vec2 top_left, std::string_view text, const TextStyle& style) const {
    const detail::ResolvedText t = detail::resolve(style, theme().body_size);
    const Rect rect = Rect::from_size(top_left, detail::layout_size(t, text, 0));
    detail::draw_text(ImGui::GetWindowDrawList(), t, top_left, text, 0);
    if (trace::recording()) trace::add(detail::text_item(t, rect, text, "painter"));
    return rect;
}

Vec2 text_size(std::string_view text, const TextStyle& style) {
    const detail::ResolvedText t = detail::resolve(style, theme().body_size);
    return detail::layout_size(t, text, 0);
}

}  // namespace ui
