#pragma once
// Headless frames for kit and view tests: an ImGui context without a window (fixed
// display size and frame time), the kit's default fonts, a theme like the program's,
// pointer and keyboard input driven by the test, and the trace of each frame.
//
//   ui::test::Harness h;
//   ui::trace::Trace t = h.settle([&](ui::Ui& ui) { show_note(ui, "Olá"); });
//   EXPECT_NE(t.text("Olá"), nullptr);

#include <cstdint>

#include "ui/context.h"
#include "ui/function_ref.h"
#include "ui/geometry.h"
#include "ui/trace.h"
#include "ui/ui.h"

struct ImGuiContext;

namespace ui::test {

class Harness {
public:
    using Draw = FnRef<void(Ui&)>;

    // A context of display size (points, content scale 1) with the program's theme
    // values: dark colours, item spacing 8 × 6, button padding 12 × 5, text (242,242,244),
    // and the kit's default fonts with a family "bold" copied from "proportional".
    // At another content scale the display, the style and the fonts are scaled by it;
    // positions given to and read from the harness stay in points.
    explicit Harness(Vec2 display = {1240, 860}, float scale = 1);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Moves the harness to another content scale between frames, as the shell does when
    // the window's monitor changes scale: display, style and fonts follow it.
    void rescale(float scale);

    // Runs one frame and returns its trace.
    trace::Trace frame(Draw draw);
    // Runs frames until the layout has settled (at most 8) and returns the last trace.
    trace::Trace settle(Draw draw);

    // Moves the pointer (takes effect from the next frame).
    void move_pointer(Vec2 p);
    // Presses / releases the primary button (from the next frame).
    void press();
    void release();
    // Moves to at, then one frame pressed and one released; returns the release frame's
    // trace, the frame in which a click is reported.
    trace::Trace click(Vec2 at, Draw draw);
    // Moves to at and runs frames hovered frames; returns the last trace (a tooltip
    // shows from the second hovered frame).
    trace::Trace hover(Vec2 at, int frames, Draw draw);
    // Gives the keyboard focus to the widget with this id (from a trace item), then
    // presses Space (or Enter) for one frame and releases it in the next; returns the
    // trace of the frame in which the key went down (the activation frame).
    trace::Trace activate(std::uint32_t widget_id, Draw draw, bool enter = false);

    // Keys of the keyboard as the shell maps them for the toolkit.
    enum class Key { Tab, Space, Enter, Left, Right, Up, Down, KeypadEnter };
    // Presses key (with Shift held when shift) for one frame and releases it in the
    // next; returns the trace of the frame in which it went down.
    trace::Trace key(Key k, Draw draw, bool shift = false);
    // The widget that holds the keyboard focus with its highlight shown; 0 for none.
    std::uint32_t focused() const;

    // Whether the last frame asked for another one.
    bool wants_redraw() const { return frame_wants_redraw(); }

private:
    ImGuiContext* context_;
    ImGuiContext* previous_;
    Vec2 display_;
    float scale_;
};

}  // namespace ui::test
