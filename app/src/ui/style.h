#pragma once
// Style records of the kit's labels, buttons and frames. Sizes in points; every field
// has a default meaning "as the theme says", so call sites name only what differs:
//   ui.label("Discos", {.size = 17, .family = ui::family::bold});

#include <optional>
#include <string_view>

#include "ui/geometry.h"

namespace ui {

// Names of the font families the views ask for.
namespace family {
inline constexpr std::string_view proportional = "proportional";
inline constexpr std::string_view monospace = "monospace";
inline constexpr std::string_view bold = "bold";
}  // namespace family

// How a label uses the width it is given.
enum class Wrap : unsigned char {
    Auto,      // wrap in columns and wrapping rows, not in plain rows or right-to-left areas
    Wrap,      // wrap at the available width
    NoWrap,    // one line, may run past the available width
    Truncate,  // one line cut with "…"; the full text then shows as hover text
};

// Text of a label, a button caption or a painter text.
struct TextStyle {
    float size = 0;                                // points; 0: the theme's body size
    std::string_view family = family::proportional;  // a family installed by install_fonts
    std::optional<Color> color{};                  // none: the theme's text colour
    Wrap wrap = Wrap::Auto;                        // labels only
    float max_width = 0;  // > 0: a Truncate label is cut at this width when it has more room
};

// A button; everything left unset is the theme's.
struct ButtonStyle {
    TextStyle text{};             // caption; size 0: the theme's button size
    std::optional<Color> fill{};  // idle fill; hover and press fills stay the theme's
    std::optional<Stroke> stroke{};  // none: the theme's frame border
    std::optional<float> rounding{};  // corner radius; none: the theme's frame rounding
    Vec2 min_size{};              // the button is at least this large
    bool small = false;           // compact variant: no vertical padding
    bool enabled = true;          // disabled: drawn dimmed, never clicked, takes no focus
    bool hover_fill = true;       // false: `fill` stays under the pointer and while pressed
    // The button's identity; empty: its caption. A button whose caption changes needs
    // one, or it loses the keyboard focus with every change.
    std::string_view id{};
};

// A frame painted behind content of unknown size.
struct FrameStyle {
    Color fill = transparent;
    Stroke stroke{};
    float radius = 0;            // on every corner
    Margin margin{};             // inner margin between the outline and the content
    bool fill_width = false;     // content spans the full width available inside the frame
    float content_width = 0;     // > 0: the content is exactly this wide
    float min_content_height = 0;  // the content is at least this tall
};

// What an exact-size area reacts to.
enum class Sense : unsigned char {
    Hover,  // hovering only; takes no focus, never clicked
    Click,  // hovering, clicks, keyboard focus and activation (reported as a click)
};

}  // namespace ui
