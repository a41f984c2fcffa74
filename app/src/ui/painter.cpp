// The painter: shapes and text at given positions, recorded in the trace.

#include <string>

#include "ui/context.h"
#include "ui/detail.h"
#include "ui/painter.h"
#include "ui/trace.h"

namespace ui {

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
    if (stroke.width <= 0) return;
    const float inset = stroke.width / 2;
    ImGui::GetWindowDrawList()->AddRect(detail::px(rect.min + Vec2{inset, inset}),
                                        detail::px(rect.max - Vec2{inset, inset}), detail::to_imgui(stroke.color),
                                        (radius > inset ? radius - inset : 0) * content_scale(), 0,
                                        stroke.width * content_scale());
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
