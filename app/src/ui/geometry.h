#pragma once
// Plain value types of the layout kit: points, rectangles and colours. Views use these
// and never need Dear ImGui's own types.

#include <cstdint>

namespace ui {

// A position or a size in points.
struct Vec2 {
    float x = 0;
    float y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

// An axis-aligned rectangle in points: min is the top-left corner, max the bottom-right.
struct Rect {
    Vec2 min;
    Vec2 max;
    // Rectangle from its top-left corner and its size.
    static constexpr Rect from_size(Vec2 top_left, Vec2 size) { return {top_left, top_left + size}; }
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    friend constexpr bool operator==(Rect, Rect) = default;
};

// An 8-bit RGBA colour with premultiplied alpha.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    // Opaque colour.
    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }
    // Colour whose channels are already multiplied by alpha.
    static constexpr Color premultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        return {r, g, b, a};
    }
    // White at the given alpha (premultiplied: every channel equals alpha).
    static constexpr Color white_alpha(std::uint8_t a) { return {a, a, a, a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

// Fully transparent.
inline constexpr Color transparent{0, 0, 0, 0};

// An outline: width in points and colour; width 0 draws nothing.
struct Stroke {
    float width = 0;
    Color color = transparent;
    friend constexpr bool operator==(Stroke, Stroke) = default;
};

// Distances on each side of a rectangle, in points.
struct Margin {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    // The same distance on all four sides.
    static constexpr Margin same(float m) { return {m, m, m, m}; }
    // x on the left and right, y on the top and bottom.
    static constexpr Margin symmetric(float x, float y) { return {x, x, y, y}; }
};

}  // namespace ui
