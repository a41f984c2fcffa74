#pragma once
// The kit's frame: the root area over the whole viewport, the content scale, the
// theme values the kit applies itself, and the per-frame "keep drawing" report.

#include "ui/function_ref.h"
#include "ui/geometry.h"

namespace ui {

class Ui;

// Theme values used by the kit's widgets (the ImGui style holds the rest).
struct Theme {
    float body_size = 14;    // labels and hover texts without a size of their own
    float button_size = 14;  // button captions
    float small_size = 12;   // the small text style
    Color text = Color::rgb(255, 255, 255);  // text without a colour of its own
};

// The theme in force; change it before drawing (create_app installs it once).
Theme& theme();

// Points → pixels factor. Set before install_fonts, and between frames before
// rescale_fonts when the monitor's scale changes; the ImGui style is expected to be
// scaled by the same factor (ImGuiStyle::ScaleAllSizes).
void set_content_scale(float scale);
float content_scale();

// Draws one frame's content between ImGui::NewFrame and ImGui::Render: opens a window
// without decoration over the whole viewport and calls body with its root area
// (top-down, the ImGui style's item spacing).
void run_frame(FnRef<void(Ui&)> body);

// True when the last frame asked for another one on its own: a spinner was visible,
// a scroll was still moving, or the layout changed size and must settle.
bool frame_wants_redraw();

// Asks for another frame after this one (animations call it).
void request_redraw();

}  // namespace ui
