// Text: resolving styles to atlas fonts, measuring, cutting with an ellipsis, labels.

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/context.h"
#include "ui/detail.h"
#include "ui/trace.h"
#include "ui/ui.h"

namespace ui {
namespace detail {
namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";  // U+2026

// Converts the font's own advances, stored for its FontSize, to the size being drawn: a font built
// at 32 pixels and drawn at 24 gives 0.75. The font must not be null; fit_prefix checks that
// before calling.
float glyph_scale(const ResolvedText& t) { return t.font.pixel_size / t.font.font->FontSize; }

}  // namespace

// A size of 0 or less takes default_size, for which label passes the theme's body size and
// Ui::button its button size. The measuring and drawing functions below allow for a null font in
// the result.
ResolvedText resolve(const TextStyle& style, float default_size) {
    ResolvedText t;
    t.text_family = style.family;
    t.size = style.size > 0 ? style.size : default_size;
    t.color = style.color.value_or(theme().text);
    t.font = font_for(style.family, t.size);
    return t;
}

// Rounds up to a whole pixel before converting to points, so the width is not less than the text
// measured: 40.2 pixels at a content scale of 2 become 41, or 20.5 points.
float line_width(const ResolvedText& t, std::string_view text) {
    if (t.font.font == nullptr || text.empty()) return 0;
    const ImVec2 s = t.font.font->CalcTextSizeA(t.font.pixel_size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    return std::ceil(s.x) / content_scale();
}

// A wrap_width of 0 or less means no wrapping. The height is at least one line, so an empty label
// still takes up its line; without a font the size is zero.
Vec2 layout_size(const ResolvedText& t, std::string_view text, float wrap_width) {
    if (t.font.font == nullptr) return {};
    const float wrap_px = wrap_width > 0 ? wrap_width * content_scale() : 0.0f;
    const ImVec2 s = t.font.font->CalcTextSizeA(t.font.pixel_size, FLT_MAX, wrap_px, text.data(), text.data() + text.size());
    return {std::ceil(s.x) / content_scale(), std::max(s.y, t.font.pixel_size) / content_scale()};
}

// wrap_width must be the one given to layout_size, or the lines drawn would break elsewhere than
// the lines measured.
void draw_text(ImDrawList* list, const ResolvedText& t, Vec2 top_left, std::string_view text, float wrap_width) {
    if (t.font.font == nullptr || text.empty()) return;
    ask_glyphs(t.font.font, text);
    list->AddText(t.font.font, t.font.pixel_size, px(top_left), to_imgui(t.color), text.data(),
                  text.data() + text.size(), wrap_width > 0 ? wrap_width * content_scale() : 0.0f);
}

// Returns a view into text, without the ellipsis; when cut is set, the caller has to append it.
// The ellipsis is paid for in advance: with max_width 100 and an ellipsis 10 wide, characters may
// fill 90 points, or 180 pixels at a content scale of 2. If not even the ellipsis fits, the limit
// is negative and the prefix is empty.
std::string_view fit_prefix(const ResolvedText& t, std::string_view text, float max_width, bool& cut) {
    cut = false;
    if (t.font.font == nullptr || line_width(t, text) <= max_width) return text;
    cut = true;
    const float limit_px = (max_width - line_width(t, ellipsis)) * content_scale();
    const float scale = glyph_scale(t);
    float x = 0;
    const char* p = text.data();
    const char* const end = text.data() + text.size();
    while (p < end) {
        unsigned int c = 0;
        // Steps by whole UTF-8 sequences, so the cut cannot fall inside one: the two bytes of "ú"
        // are kept or dropped together.
        const int n = ImTextCharFromUtf8(&c, p, end);
        if (n <= 0) break;
        const float advance = t.font.font->GetCharAdvance(static_cast<ImWchar>(c)) * scale;
        if (x + advance > limit_px) break;
        x += advance;
        p += n;
    }
    return text.substr(0, static_cast<std::size_t>(p - text.data()));
}

bool show_tooltip(std::string_view text) {
    // One tooltip per frame: the first caller gets it and later ones return false. 0 stands for
    // "none yet", which is why the key below must not be 0.
    if (tooltip_shown_this_frame() != 0) return false;
    // ImGui keeps a new tooltip hidden for its first frame: when it was not up in the
    // last frame, ask for the frame that shows it even if no input comes.
    const ImGuiID key = ImHashData(text.data(), text.size()) | 1u;  // never 0
    if (key != tooltip_shown_last_frame()) request_redraw();
    note_tooltip_shown(key);
    const ResolvedText t = resolve({}, theme().body_size);
    ImGui::BeginTooltip();
    if (t.font.font != nullptr) ImGui::PushFont(t.font.font);
    ask_glyphs(t.font.font, text);
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 32.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    if (t.font.font != nullptr) ImGui::PopFont();
    ImGui::EndTooltip();
    return true;
}

}  // namespace detail

Response Ui::label(std::string_view text, const TextStyle& style) {
    const detail::ResolvedText t = detail::resolve(style, theme().body_size);
    Wrap wrap = style.wrap;
    if (wrap == Wrap::Auto) wrap = (flow_ == Flow::Column || flow_ == Flow::Wrap) ? Wrap::Wrap : Wrap::NoWrap;

    const float room = available_width();
    float wrap_width = 0;
    bool cut = false;
    std::string_view shown = text;
    Vec2 size;
    switch (wrap) {
        case Wrap::Wrap:
            // At least 1, because layout_size and draw_text read 0 as "do not wrap" and a full
            // area would get one long line.
            wrap_width = std::max(room, 1.0f);
            size = detail::layout_size(t, text, wrap_width);
            break;
        case Wrap::Truncate:
            // max_width can only narrow the label: with 120 asked for, a room of 200 gives 120 and
            // a room of 80 gives 80.
            shown = detail::fit_prefix(
                t, text, style.max_width > 0 ? std::min(room, style.max_width) : room, cut);
            size = detail::layout_size(t, shown, 0);
            if (cut) size.x = std::max(size.x + detail::line_width(t, "\xE2\x80\xA6"), 0.0f);
            break;
        case Wrap::Auto:
        case Wrap::NoWrap: size = detail::layout_size(t, text, 0); break;
    }

    const Rect rect = place(size);
    Response r;
    r.rect = rect;
    // Id 0 registers the label for clipping and hover only. IsItemHovered below refers to this
    // item, so no other item may be added in between.
    const bool visible = ImGui::ItemAdd(detail::px(rect), 0);
    if (visible) {
        ImDrawList* list = ImGui::GetWindowDrawList();
        if (cut) {
            const std::string line = std::string(shown) + "\xE2\x80\xA6";
            detail::draw_text(list, t, rect.min, line, 0);
        } else {
            detail::draw_text(list, t, rect.min, text, wrap_width);
        }
        r.hovered = ImGui::IsItemHovered();
    }
    const bool show_full = cut && r.hovered && detail::show_tooltip(text);

    if (trace::recording()) {
        // The trace gets the whole text even when the drawn line was cut; the truncated flag tells
        // the two cases apart.
        trace::Item item = detail::text_item(t, rect, text, "label");
        item.truncated = cut;
        item.hovered = r.hovered;
        item.clipped = !visible;
        if (cut) {
            item.hover_text = item.text;
            item.hover_shown = show_full;
        }
        r.trace_index = trace::add(std::move(item));
    }
    return r;
}

}  // namespace ui
