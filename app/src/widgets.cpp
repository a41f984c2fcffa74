/*
 * Builds the recurring pieces of the pages, from cards and headings to pills and level bars, out
 * of the kit's labels, areas and painter. Each function draws into the area it is given, so that
 * area's direction decides how several labels line up. Pills and bars first reserve their exact
 * size and then paint on the rectangle they got back. The pill's text style and padding are shared
 * by drawing and measuring, which keeps pill_width equal to the width draw_pill reserves.
 */
#include "widgets.h"

#include <algorithm>
#include <cmath>

#include "ui/context.h"
#include "ui/palette.h"

namespace veltrimar {

namespace {

constexpr ui::TextStyle pill_text(ui::Color color) {
    return {.size = 12.5f, .family = ui::family::bold, .color = color, .wrap = ui::Wrap::NoWrap};
}
// Around the text: 8 points left and right, 3 above and below.
constexpr ui::Vec2 pill_padding{16, 6};

}  // namespace

// min_height applies to the content, not the card: 100 makes a card at least 132 tall with its
// margins of 16.
void show_card_frame(ui::Ui& ui, std::optional<float> min_height, ui::Ui::Body content) {
    const ui::FrameStyle style{
        .fill = palette::card_fill,
        .stroke = {1, palette::card_stroke},
        .radius = 12,
        .margin = ui::Margin::same(16),
        .fill_width = true,
        .min_content_height = min_height.value_or(0),
    };
    ui.frame(style, content);
}

void show_card_heading(ui::Ui& ui, std::string_view icon, std::string_view title) {
    ui.label(icon, {.size = 15, .color = palette::muted_text});
    ui.label(title, {.size = 15, .family = ui::family::bold});
}

// Changes the item spacing of the caller's area, and the change stays in force for whatever is
// placed there afterwards.
void show_big_value(ui::Ui& ui, std::string_view value, ui::Color color, std::string_view unit,
                    float reserve) {
    ui.set_item_spacing_x(4);
    const ui::TextStyle unit_style{.size = 17, .color = palette::muted_text};
    // Leaves space for the unit, the gap before it and reserve: 300 available, 80 reserved and a
    // unit 30 wide leave 186 for the value. The 4 must match the spacing set above.
    const float room = ui.available_width() - reserve - ui::text_size(unit, unit_style).x - 4;
    // max_width stays at 1 or more, because 0 would mean "no limit" and the value could push the
    // unit out.
    ui.label(value, {.size = 40,
                     .family = ui::family::bold,
                     .color = color,
                     .wrap = ui::Wrap::Truncate,
                     .max_width = std::max(room, 1.0f)});
    ui.label(unit, unit_style);
}

void show_info_row(ui::Ui& ui, std::string_view key, std::string_view value,
                   std::optional<std::string_view> hover_text) {
    // The rectangle of the finished row is the hover target, so the text appears over the gap
    // between key and value too.
    const ui::Rect row = ui.row(
        [&](ui::Ui& r) { show_key_value_row(r, key, value, hover_text.has_value()); });
    if (hover_text) ui.hover_text_at(row, *hover_text);
}

void show_key_value_row(ui::Ui& ui, std::string_view key, std::string_view value,
                        bool has_hover_text) {
    ui.label(key, {.color = palette::muted_text, .wrap = ui::Wrap::NoWrap});
    if (has_hover_text) ui.label("ⓘ", {.size = 11, .color = palette::dim_text});
    // Comes after the key because it fills what is left of the line. Wrapping is asked for
    // explicitly, since Auto does not wrap in a right-to-left area.
    ui.right_to_left([&](ui::Ui& right) {
        right.label(value, {.family = ui::family::bold, .wrap = ui::Wrap::Wrap});
    });
}

void show_note(ui::Ui& ui, std::string_view text) {
    ui.label(text, {.size = 12.5f, .color = palette::muted_text, .wrap = ui::Wrap::Wrap});
}

ui::Response draw_pill(ui::Ui& ui, std::string_view text, ui::Color text_color,
                       ui::Color fill) {
    const ui::TextStyle style = pill_text(text_color);
    const ui::Response pill =
        ui.exact_size(ui::text_size(text, style) + pill_padding, ui::Sense::Hover);
    const ui::Painter painter = ui.painter();
    painter.rect_filled(pill.rect, 10, fill);
    // Half the padding is the offset from the corner, 8 across and 3 down, which centres the text.
    painter.text(pill.rect.min + pill_padding * 0.5f, text, style);
    return pill;
}

// The colour is a placeholder for measuring; it has no effect on the width.
float pill_width(std::string_view text) {
    return ui::text_size(text, pill_text(palette::bright_text)).x + pill_padding.x;
}

void draw_level_bar(ui::Ui& ui, float fraction, ui::Color color, float height) {
    // Read before the bar is placed, since placing it moves the cursor.
    const float width = ui.available_width();
    const ui::Response bar = ui.exact_size({width, height}, ui::Sense::Hover);
    // Corner radii are whole points from 0 to 255.
    const float radius = std::trunc(std::clamp(height / 2, 0.0f, 255.0f));
    const ui::Painter painter = ui.painter();
    painter.rect_filled(bar.rect, radius, palette::bar_track);
    // Written so that a NaN fraction counts as 0, like one below 0.
    const float f = fraction > 0 ? std::min(fraction, 1.0f) : 0.0f;
    ui::Rect filled = bar.rect;
    // At width 200, a fraction of 0.25 fills 50 points, and 1.7 is cut to 1 and fills all 200.
    filled.max.x = filled.min.x + f * width;
    // Narrower than a pixel, the rounded fill would only smear a sliver of colour over an
    // empty track.
    if (filled.width() * ui::content_scale() >= 1) painter.rect_filled(filled, radius, color);
}

}  // namespace veltrimar
