#pragma once
// A record of what frames drew, for headless view tests: every text, shape and widget
// in drawing order (a frame's fill and outline come before its content), in points.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/geometry.h"

namespace ui::trace {

enum class Kind : unsigned char { Text, Fill, Stroke, Widget };

struct Item {
    Kind kind = Kind::Text;
    Rect rect;
    Color color;                // text colour, fill colour or outline colour
    // Text (also the caption of a widget).
    std::string text;
    std::string family;
    float size = 0;             // points
    bool truncated = false;     // cut with an ellipsis
    // Shapes.
    float radius = 0;
    float stroke_width = 0;
    // Widgets.
    std::string widget;         // "label", "button", "area", "interact", "spinner"
    bool enabled = true;
    bool hovered = false;
    bool clicked = false;
    std::string hover_text;     // attached hover text (enabled or disabled variant)
    bool hover_shown = false;   // shown this frame
    std::uint32_t id = 0;
    bool clipped = false;       // outside the visible region (recorded all the same)
};

struct Trace {
    std::vector<Item> items;

    // Items of one kind, in order.
    std::vector<const Item*> of(Kind kind) const;
    // The first text item with exactly this text, or null.
    const Item* text(std::string_view text) const;
    // The first widget whose caption is exactly this text, or null.
    const Item* widget(std::string_view caption) const;
    // Index of the first text item with this text, or -1 (for order checks).
    int index_of(std::string_view text) const;
    // Texts in drawing order.
    std::vector<std::string> texts() const;
};

// Starts recording (each frame replaces the previous record); stop() ends it.
void start();
void stop();
bool recording();
// What the last frame drew while recording.
const Trace& last();

// Kit internals: record one item (ignored when not recording); returns its index or -1.
int add(Item item);
// Reserves a place in drawing order for items known only later (a frame's shapes).
int reserve();
void fill(int reserved, Item item);
Item* at(int index);
// Frame boundaries (called by run_frame).
void begin_frame();
void end_frame();

}  // namespace ui::trace
