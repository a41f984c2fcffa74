#pragma once
// A drawing area of the layout kit. Every area places its items itself (ImGui draws,
// clips and handles input), so rows can centre items vertically and right-to-left
// areas can fill from the right:
//
//   ui.row([&](ui::Ui& row) {
//       row.label("Saúde", {.size = 15, .family = ui::family::bold});
//       row.right_to_left([&](ui::Ui& bar) {
//           if (bar.button("⟳  Atualizar").on_hover_text("Lê de novo").clicked) ...;
//       });
//   });
//
// Sizes are in points. Each area has an item spacing, inherited from the area it was
// opened in; changing it affects this area and areas opened in it afterwards only.
// Spacing is left after every item; explicit spaces add none of their own. Nested areas
// whose size is not known in advance (centred in a row, placed from the right, wrapped)
// are placed with the size they had in the previous frame, so a new layout settles in
// its second frame (frame_wants_redraw() reports that).

#include <cstdint>
#include <string_view>

#include "ui/function_ref.h"
#include "ui/geometry.h"
#include "ui/painter.h"
#include "ui/response.h"
#include "ui/style.h"

namespace ui {

class Ui {
public:
    using Body = FnRef<void(Ui&)>;
    enum class Flow : unsigned char { Column, Row, Wrap, RightToLeft };

    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;
    ~Ui();

    // --- Areas. Each returns the rectangle the area used.

    // Left to right, items centred vertically on the row's height.
    Rect row(Body body);
    // Left to right, items continue on a new line when the next one does not fit;
    // lines stand the vertical item spacing apart, items top-aligned in their line.
    Rect wrap(Body body);
    // Top to bottom, aligned left.
    Rect column(Body body);
    // Fills the rest of the current line (or the area's width in a column); items are
    // placed from its right edge leftwards and centred vertically.
    Rect right_to_left(Body body);
    // A top-down area exactly on rect (clipped to it); the parent takes rect as used.
    Rect child_at(Rect rect, Body body);
    // Splits the available width into n equal top-down columns, spacing apart; body is
    // called once per column with its index. As tall as the tallest column.
    Rect columns(int n, float spacing, FnRef<void(Ui&, int)> body);
    // A vertical scroll area over all the width and height left in this area; the bar
    // shows only when the content is taller. Its offset is kept under id.
    Rect scroll_area(std::string_view id, Body body);
    // Paints a frame behind the content body draws (top-down, inside the margin);
    // returns the frame's full rectangle, outline and margin included.
    Rect frame(const FrameStyle& style, Body body);

    // Explicit space along the area's direction (down in a column, right in a row,
    // left in a right-to-left area); no item spacing is added for it.
    void add_space(float points);
    // This area's item spacing (and of the areas opened in it from now on).
    void set_item_spacing(Vec2 spacing);
    void set_item_spacing_x(float x);
    void set_item_spacing_y(float y);
    Vec2 item_spacing() const { return spacing_; }
    // Width left for the next item (height is unbounded in a scroll area).
    float available_width() const;
    // The free rectangle of the area: from the next item's position to its far edges.
    Rect available_rect() const;
    Flow flow() const { return flow_; }

    // --- Widgets.

    // Text; wrapping per style.wrap. A cut text shows its whole text as hover text.
    Response label(std::string_view text, const TextStyle& style = {});
    // A button with a caption; clicked on release (or keyboard activation).
    Response button(std::string_view text, const ButtonStyle& style = {});
    // Reserves exactly size at the next position.
    Response exact_size(Vec2 size, Sense sense = Sense::Hover);
    // Makes an already drawn rectangle interactive (e.g. a whole card after its frame).
    // id_source tells apart several such rectangles of one area; radius is its corners',
    // which the focus ring follows.
    Response interact(Rect rect, std::uint64_t id_source, Sense sense = Sense::Click, float radius = 0);
    // A spinner: an arc turning with time, size × size (0: the theme's control
    // height); keeps frames coming while visible.
    Response spinner(float size = 0);
    // Shows text as a tooltip while the pointer rests on rect.
    void hover_text_at(Rect rect, std::string_view text);
    // Asks for the pointing-hand pointer for this frame.
    void pointer_hand();
    // A painter for this area's layer.
    Painter painter() const { return {}; }

    // Scopes the identities of widgets created inside (for repeated equal captions).
    class IdScope {
    public:
        explicit IdScope(std::uint64_t id);
        explicit IdScope(std::string_view id);
        IdScope(const IdScope&) = delete;
        IdScope& operator=(const IdScope&) = delete;
        ~IdScope();
    };

private:
    friend void run_frame(FnRef<void(Ui&)> body);

    Ui(Flow flow, Rect max_rect, Vec2 spacing, std::uint32_t id);
    // Opens a child area of unknown final size; returns its top-left position and the
    // widest it may become. The size used is remembered under the child's id.
    Rect begin_child(Vec2 expected_size);
    // Position of an item of a known size (advances the cursor).
    Rect place(Vec2 size);
    // Records rect as used and advances the cursor past it.
    void advance(Rect rect);
    std::uint32_t next_child_id();
    float remembered(std::uint32_t id, int axis) const;
    void remember(std::uint32_t id, Vec2 size);
    Rect run_child(Flow flow, Rect max_rect, std::uint32_t child_id, Body body);
    // A nested area of unknown size at the next position, laid out by `flow`.
    Rect nested(Flow flow, Body body);
    Vec2 expected_child_size(std::uint32_t child_id, Vec2 known) const;

    Flow flow_;
    Rect max_rect_;
    Vec2 cursor_;
    Vec2 spacing_;
    Rect used_{};
    bool any_ = false;
    float line_top_ = 0;
    float line_height_ = 0;
    float cross_ = 0;  // last frame's height of a row or right-to-left area
    std::uint32_t id_;
    int children_ = 0;
    Ui* parent_;  // the area that was innermost when this one opened
};

}  // namespace ui
