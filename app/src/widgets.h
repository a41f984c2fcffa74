// The small visual kit every card of the window is built from: the card frame, its
// heading, a large value with its unit, key/value rows, notes, pills and level bars.
#pragma once

#include <optional>
#include <string_view>

#include "ui/ui.h"

namespace veltrimar {

// A card of the Informações tab around `content`, spanning the area's width.
void show_card_frame(ui::Ui& ui, std::optional<float> min_height, ui::Ui::Body content);

// Icon (15 pt, muted) and bold title (15 pt); place it in a row.
void show_card_heading(ui::Ui& ui, std::string_view icon, std::string_view title);

// A 40-point bold value and its 17-point muted unit, 4 points apart; place it in a row.
// A value too wide for the row, less `reserve` points kept free after the unit, is cut.
void show_big_value(ui::Ui& ui, std::string_view value, ui::Color color, std::string_view unit,
                    float reserve = 0);

// One row: muted key, "ⓘ" when there is a hover text, the bold value flush right
// (wrapping). The hover text shows anywhere over the row.
void show_info_row(ui::Ui& ui, std::string_view key, std::string_view value,
                   std::optional<std::string_view> hover_text = std::nullopt);

// The contents of such a row.
void show_key_value_row(ui::Ui& ui, std::string_view key, std::string_view value,
                        bool has_hover_text);

// A muted 12.5-point sentence wrapping at the available width.
void show_note(ui::Ui& ui, std::string_view text);

// Text in a rounded pill: 8 points of padding left and right, 3 above and below.
ui::Response draw_pill(ui::Ui& ui, std::string_view text, ui::Color text_color,
                       ui::Color fill);
// The width draw_pill occupies for a text.
float pill_width(std::string_view text);

// A horizontal bar over the available width: the track, then `fraction` of it in
// `color`.
void draw_level_bar(ui::Ui& ui, float fraction, ui::Color color, float height);

}  // namespace veltrimar
