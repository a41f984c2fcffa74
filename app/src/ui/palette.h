/*
 * Compile-time colours, either opaque or with alpha already multiplied into the channels. Nothing
 * here does that multiplication for premultiplied, which stores its arguments as given.
 */
#pragma once
// The window's colours, each defined once (8-bit channels, premultiplied alpha).

#include "ui/geometry.h"

namespace palette {

inline constexpr ui::Color accent = ui::Color::rgb(236, 78, 140);
inline constexpr ui::Color selection_blue = ui::Color::rgb(31, 122, 240);
inline constexpr ui::Color good_blue = ui::Color::rgb(51, 122, 250);
inline constexpr ui::Color warning_amber = ui::Color::rgb(242, 181, 26);
inline constexpr ui::Color bad_red = ui::Color::rgb(235, 66, 61);
inline constexpr ui::Color bright_text = ui::Color::rgb(242, 242, 244);
inline constexpr ui::Color muted_text = ui::Color::rgb(163, 163, 171);
inline constexpr ui::Color dim_text = ui::Color::rgb(110, 110, 118);
inline constexpr ui::Color alert_text = ui::Color::rgb(255, 138, 133);
// Red, green and blue are already scaled by 56/255, so changing the alpha means rescaling them
// too; 52 stands for a full-strength red of about 237.
inline constexpr ui::Color alert_fill = ui::Color::premultiplied(52, 15, 13, 56);
// Expands to 22 in all four channels, which is white at about 9% opacity.
inline constexpr ui::Color neutral_pill_fill = ui::Color::white_alpha(22);
inline constexpr ui::Color bar_track = ui::Color::white_alpha(28);
inline constexpr ui::Color page_fill = ui::Color::rgb(30, 30, 32);
inline constexpr ui::Color card_fill = ui::Color::rgb(38, 38, 41);
inline constexpr ui::Color card_stroke = ui::Color::rgb(54, 54, 59);
inline constexpr ui::Color white = ui::Color::rgb(255, 255, 255);

}  // namespace palette
