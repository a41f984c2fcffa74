#pragma once
// Kit internals shared by its source files: unit conversion, colours, and the
// per-frame state. Not for views.

#include <cmath>
#include <string>
#include <string_view>

#include <imgui.h>
#include <imgui_internal.h>

#include "ui/context.h"
#include "ui/fonts.h"
#include "ui/geometry.h"
#include "ui/style.h"
#include "ui/trace.h"

namespace ui::detail {

inline ImVec2 px(Vec2 p) {
    const float s = content_scale();
    return {p.x * s, p.y * s};
}
inline ImRect px(Rect r) { return {px(r.min), px(r.max)}; }
inline Vec2 pt(ImVec2 p) {
    const float s = content_scale();
    return {p.x / s, p.y / s};
}
// Rounds a coordinate in points to the pixel grid.
inline float snap(float points) {
    const float s = content_scale();
    return std::round(points * s) / s;
}
inline Vec2 snap(Vec2 p) { return {snap(p.x), snap(p.y)}; }

// Premultiplied kit colour → ImGui's straight-alpha colour, with the style's alpha
// (lowered inside disabled widgets).
ImU32 to_imgui(Color c);
// ImGui style colour (straight alpha) → premultiplied kit colour.
Color from_imgui(const ImVec4& c);

// A text style with every default resolved.
struct ResolvedText {
    std::string_view text_family;
    float size = 0;
    Color color;
    FontChoice font;
};
ResolvedText resolve(const TextStyle& style, float default_size);

// Width of a text on one line, in points.
float line_width(const ResolvedText& t, std::string_view text);
// Size of a text wrapped at wrap_width points (0: no wrapping), in points.
Vec2 layout_size(const ResolvedText& t, std::string_view text, float wrap_width);
// Draws text with its box's top-left at top_left (points); wrap_width 0: one line.
void draw_text(ImDrawList* list, const ResolvedText& t, Vec2 top_left, std::string_view text,
               float wrap_width);
// Prefix of text that fits max_width points with "…" appended, and whether it was cut.
std::string_view fit_prefix(const ResolvedText& t, std::string_view text, float max_width,
                            bool& cut);

// Shows a tooltip with text now (the kit's one place for hover texts), unless one is
// already up in this frame: content is drawn before the rectangles that enclose it
// (a card's click area), so the innermost hover text wins. Returns whether it shows.
bool show_tooltip(std::string_view text);
// Which tooltip (hash of its text, 0 for none) the last frame showed; the current one.
ImGuiID tooltip_shown_last_frame();
ImGuiID tooltip_shown_this_frame();
void note_tooltip_shown(ImGuiID key);

// A rectangle in points on the nearest whole pixels.
ImRect pixel_rect(Rect rect);
// Outline of rect on whole pixels just inside its edge: a width of w points covers
// exactly round(w × scale) pixels (at least one), sharp on straight edges.
void add_outline(ImDrawList* list, Rect rect, float radius, Stroke stroke);

// Splitters for frames, one per nesting depth, reused across frames.
ImDrawListSplitter& push_splitter();
void pop_splitter();

// The trace record of a drawn text; callers add what only they know.
inline trace::Item text_item(const ResolvedText& t, Rect rect, std::string_view text,
                             const char* widget) {
    trace::Item item;
    item.kind = trace::Kind::Text;
    item.rect = rect;
    item.color = t.color;
    item.text = std::string(text);
    item.family = std::string(t.text_family);
    item.size = t.size;
    item.widget = widget;
    return item;
}

}  // namespace ui::detail
