#pragma once
// Font families and sizes of the window, built into the toolkit's atlas at the window's
// content scale.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;

namespace ui {

// The bytes of one font file: either owned (read at run time) or a view of static data
// (embedded in the executable). Copies share the owned bytes.
class FontData {
public:
    FontData() = default;
    // Takes ownership of bytes read from a file.
    static FontData owned(std::vector<std::uint8_t> bytes);
    // Refers to bytes that outlive the program's use of fonts (embedded data).
    static FontData view(std::span<const std::uint8_t> bytes);
    // The font file's bytes.
    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> owned_;
    std::span<const std::uint8_t> bytes_;
};

// Font data by key and family lists (family name → keys in fallback order: a character
// is drawn with the first font of the list that has it).
struct FontSet {
    std::map<std::string, FontData> data;
    std::map<std::string, std::vector<std::string>> families;
};

// The kit's own fonts, embedded in the executable: "proportional" = DejaVu Sans then
// Symbola, "monospace" = DejaVu Sans Mono then Symbola (keys "dejavu-sans",
// "dejavu-sans-mono", "symbola").
FontSet default_font_set();

// The sizes in points built for every family.
std::span<const float> installed_sizes();

// Builds the toolkit's font atlas from the set: every family at every installed size,
// each merged with its fallbacks, rasterised at size × content_scale pixels. Keeps a
// copy of the set (the atlas reads the bytes in place). Keys missing from data are
// skipped; a family with no usable key is not installed. Also makes proportional at
// the theme's body size the toolkit's default font. Call before the first frame.
void install_fonts(const FontSet& set, float content_scale);

// Builds the atlas again from the kept set at another content scale (the window moved to
// a monitor of another scale), replacing every font. Call between frames; the atlas's
// texture must then be made again.
void rescale_fonts(float content_scale);

// The atlas starts with the characters of the window's own texts; the others are built
// in as texts bring them. Drawing a text with an atlas font asks for its characters that
// the font lacks (and asks for a frame more); a character that no face of the family has
// is asked for once only. Up to the highest fixed code point a character joins every
// font, above it only the font that drew it (each such font's lookup table grows).
void ask_glyphs(const ImFont* font, std::string_view text);
// Whether characters have been asked for since the atlas was last built.
bool fonts_lack_glyphs();
// Builds the atlas again at the same scale with the characters asked for, replacing
// every font. Call between frames; the atlas's texture must then be made again.
void add_lacking_glyphs();

// The atlas font for a family and size, and the pixel size to draw it at. An unknown
// family falls back to "proportional"; a size that was not built uses the nearest
// built one, scaled.
struct FontChoice {
    ImFont* font = nullptr;
    float pixel_size = 0;
};
FontChoice font_for(std::string_view family, float size_points);

}  // namespace ui
