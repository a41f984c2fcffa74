// The font set and the atlas built from it at start-up and at every change of scale.

#include "ui/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "ui/context.h"
#include "ui/embedded_fonts.h"
#include "ui/font_check.h"
#include "ui/style.h"

namespace ui {
namespace {

// Every size the views draw text at, in points.
constexpr std::array<float, 12> sizes{11, 12, 12.5f, 14, 14.5f, 15, 17, 22, 26, 30, 38, 40};
// The monospace family is the toolkit's; the window draws no text in it, so it is built
// only at the small and body sizes.
constexpr std::array<float, 2> monospace_sizes{12, 14};
// Where the window draws its symbols above U+FFFF: 🛡 👁 🙈 on buttons (proportional 14),
// 🌡 🖴 in card headings (proportional 15) and 🌡 in pills (bold 12.5).
struct AstralUse {
    std::string_view family;
    float size;
};
constexpr std::array<AstralUse, 3> astral_uses{{
    {family::proportional, 14},
    {family::proportional, 15},
    {family::bold, 12.5f},
}};

// Latin, Latin-1, punctuation, arrows and the symbols of the window.
constexpr ImWchar glyph_ranges[] = {
    0x0020, 0x007E, 0x00A0, 0x00FF,  // Basic Latin, Latin-1
    0x2013, 0x2014, 0x2018, 0x201D,  // dashes and quotes
    0x2022, 0x2022, 0x2026, 0x2026,  // • …
    0x2190, 0x2199,                  // arrows ↓ ↑
    0x24D8, 0x24D8,                  // ⓘ
    0x25A6, 0x25A6,                  // ▦
    0x25CF, 0x25CF,                  // ●
    0x25D4, 0x25D4,                  // ◔
    0x2665, 0x2665,                  // ♥
    0x2695, 0x2695,                  // ⚕
    0x26A0, 0x26A1,                  // ⚠ ⚡
    0x2714, 0x2714,                  // ✔
    0x2716, 0x2716,                  // ✖
    0x27F2, 0x27F3,                  // ⟲ ⟳
    0,
};
// Glyphs far up the code space: each font holding one gets a lookup table as large as
// its highest code point (128 Ki entries, about 1 MiB), so they are built only where they
// are drawn. The replacement character comes along at no cost there; elsewhere a text
// that holds one (only volume labels, read as UTF-16, can) asks for it.
constexpr ImWchar astral_ranges[] = {
    0xFFFD, 0xFFFD,                  // replacement character
    0x1F321, 0x1F321,                // 🌡
    0x1F441, 0x1F441,                // 👁
    0x1F5B4, 0x1F5B4,                // 🖴
    0x1F648, 0x1F648,                // 🙈
    0x1F6E1, 0x1F6E1,                // 🛡
    0,
};

// The highest code point of the fixed ranges: every font's glyph lookup table reaches it.
constexpr ImWchar fixed_top() {
    ImWchar top = 0;
    for (const ImWchar c : glyph_ranges)
        top = std::max(top, c);
    return top;
}

// What the texts drawn may add, at most: a few glyphs per label in practice, while a
// flood of distinct characters must not grow the atlas past what a build does in a frame.
constexpr std::size_t max_shared_extra = 256;
constexpr std::size_t max_own_extra = 32;

// Adds c to a sorted list unless it is there; whether it was added.
bool insert_sorted(std::vector<ImWchar>& list, ImWchar c) {
    const auto at = std::lower_bound(list.begin(), list.end(), c);
    if (at != list.end() && *at == c) return false;
    list.insert(at, c);
    return true;
}

struct Installed {
    FontSet set;  // keeps the bytes the atlas reads in place
    std::map<std::string, std::vector<std::pair<float, ImFont*>>, std::less<>> fonts;
    float scale = 1;
    // Every atlas font in build order, with the glyph ranges it was built from (the atlas
    // reads them during the build) and the code points asked for by texts drawn with it.
    std::vector<ImFont*> built;
    // A deque: the atlas holds a pointer into each list until it is built, and adding a
    // list must not move the others.
    std::deque<std::vector<ImWchar>> ranges;
    std::vector<std::vector<ImWchar>> own_extra;
    // Code points asked for up to fixed_top(), for every font (no lookup table grows for
    // them). Sorted, as own_extra; one that no font has stays, so it is never asked again.
    std::vector<ImWchar> shared_extra;
    bool lacking = false;  // asked for since the last build
};

Installed& installed() {
    static Installed i;
    return i;
}

std::span<const std::uint8_t> bytes_of(const char* data, std::size_t size) {
    return {reinterpret_cast<const std::uint8_t*>(data), size};
}

// The keys of a family whose bytes hold a usable font, in fallback order.
std::vector<std::string> usable_keys(const FontSet& set, const std::vector<std::string>& keys) {
    std::vector<std::string> usable;
    for (const std::string& key : keys) {
        const auto it = set.data.find(key);
        if (it != set.data.end() && is_usable_font(it->second.bytes())) usable.push_back(key);
    }
    return usable;
}

}  // namespace

FontData FontData::owned(std::vector<std::uint8_t> bytes) {
    FontData d;
    d.owned_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    d.bytes_ = *d.owned_;
    return d;
}

FontData FontData::view(std::span<const std::uint8_t> bytes) {
    FontData d;
    d.bytes_ = bytes;
    return d;
}

FontSet default_font_set() {
    FontSet set;
    set.data["dejavu-sans"] = FontData::view(bytes_of(embedded::dejavu_sans, embedded::dejavu_sans_size));
    set.data["dejavu-sans-mono"] = FontData::view(bytes_of(embedded::dejavu_sans_mono, embedded::dejavu_sans_mono_size));
    set.data["symbola"] = FontData::view(bytes_of(embedded::symbola, embedded::symbola_size));
    set.families[std::string(family::proportional)] = {"dejavu-sans", "symbola"};
    set.families[std::string(family::monospace)] = {"dejavu-sans-mono", "symbola"};
    return set;
}

std::span<const float> installed_sizes() { return sizes; }

void install_fonts(const FontSet& set, float content_scale) {
    Installed& in = installed();
    in.set = set;
    in.own_extra.clear();
    in.shared_extra.clear();
    rescale_fonts(content_scale);
}

void rescale_fonts(float content_scale) {
    Installed& in = installed();
    in.fonts.clear();
    in.built.clear();
    in.ranges.clear();
    in.lacking = false;
    in.scale = content_scale > 0 ? content_scale : 1;

    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    std::map<std::vector<std::string>, std::string> built;  // usable key list → first family built with it
    for (const auto& [family_name, keys] : in.set.families) {
        const std::vector<std::string> usable = usable_keys(in.set, keys);
        if (usable.empty()) continue;
        if (const auto same = built.find(usable); same != built.end()) {
            in.fonts[family_name] = in.fonts[same->second];  // same faces: share the atlas fonts
            continue;
        }
        built.emplace(usable, family_name);
        // Families with the same faces share these fonts, so they carry what any of them draws.
        std::vector<std::string_view> sharing;
        for (const auto& [other_name, other_keys] : in.set.families)
            if (usable_keys(in.set, other_keys) == usable) sharing.push_back(other_name);
        const std::span<const float> family_sizes =
            family_name == family::monospace ? std::span<const float>(monospace_sizes) : std::span<const float>(sizes);
        for (const float size : family_sizes) {
            const bool astral =
                std::any_of(astral_uses.begin(), astral_uses.end(), [&](const AstralUse& use) {
                    return use.size == size &&
                           std::find(sharing.begin(), sharing.end(), use.family) != sharing.end();
                });
            // The fixed ranges with the characters asked for, then (where drawn) the symbols
            // above U+FFFF.
            const std::size_t index = in.built.size();
            if (in.own_extra.size() <= index) in.own_extra.resize(index + 1);
            std::vector<ImWchar>& own_ranges = in.ranges.emplace_back();
            for (const ImWchar* r = glyph_ranges; *r != 0; ++r)
                own_ranges.push_back(*r);
            for (const std::vector<ImWchar>* points : {&in.shared_extra, &in.own_extra[index]})
                for (const ImWchar c : *points)
                    own_ranges.insert(own_ranges.end(), {c, c});
            own_ranges.push_back(0);
            ImFont* font = nullptr;
            for (const ImWchar* ranges : {static_cast<const ImWchar*>(own_ranges.data()),
                                          astral ? astral_ranges : nullptr}) {
                if (ranges == nullptr) continue;
                for (const std::string& key : usable) {
                    const std::span<const std::uint8_t> bytes = in.set.data.at(key).bytes();
                    ImFontConfig cfg;
                    // ImGui 1.86 copies data it does not own, once per font and size (tens of
                    // MiB here); it is marked owned so that the atlas reads the set's bytes in
                    // place, and disowned again after the build so that it never frees them.
                    cfg.FontDataOwnedByAtlas = true;
                    cfg.OversampleH = 1;
                    cfg.OversampleV = 1;
                    cfg.PixelSnapH = true;
                    cfg.MergeMode = font != nullptr;
                    ImFont* added = atlas->AddFontFromMemoryTTF(
                        const_cast<std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()),
                        size * in.scale, &cfg, ranges);
                    if (font == nullptr) font = added;
                }
            }
            in.built.push_back(font);
            in.fonts[family_name].emplace_back(size, font);
        }
    }
    atlas->Build();
    for (ImFontConfig& cfg : atlas->ConfigData) cfg.FontDataOwnedByAtlas = false;
    if (const FontChoice body = font_for(family::proportional, theme().body_size); body.font != nullptr)
        ImGui::GetIO().FontDefault = body.font;
}

FontChoice font_for(std::string_view family_name, float size_points) {
    const Installed& in = installed();
    auto it = in.fonts.find(family_name);
    if (it == in.fonts.end()) it = in.fonts.find(family::proportional);
    if (it == in.fonts.end() || it->second.empty()) {
        ImFont* fallback = ImGui::GetFont();
        return {fallback, size_points * content_scale()};
    }
    const std::pair<float, ImFont*>* best = &it->second.front();
    for (const auto& entry : it->second)
        if (std::fabs(entry.first - size_points) < std::fabs(best->first - size_points)) best = &entry;
    return {best->second, size_points * content_scale()};
}

void ask_glyphs(const ImFont* font, std::string_view text) {
    Installed& in = installed();
    if (font == nullptr || in.built.empty()) return;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        if (static_cast<unsigned char>(*p) < 0x80) {  // ASCII: in every font, or a control
            ++p;
            continue;
        }
        unsigned int c = 0;
        const int n = ImTextCharFromUtf8(&c, p, end);
        if (n <= 0) break;
        p += n;
        const auto point = static_cast<ImWchar>(c);
        if (font->FindGlyphNoFallback(point) != nullptr) continue;
        bool added = false;
        if (point <= fixed_top()) {
            if (in.shared_extra.size() < max_shared_extra)
                added = insert_sorted(in.shared_extra, point);
        } else {
            const auto at = std::find(in.built.begin(), in.built.end(), font);
            if (at == in.built.end()) continue;
            std::vector<ImWchar>& own =
                in.own_extra[static_cast<std::size_t>(at - in.built.begin())];
            if (own.size() < max_own_extra) added = insert_sorted(own, point);
        }
        if (added) {
            in.lacking = true;
            request_redraw();  // the frame that draws it with its glyph
        }
    }
}

bool fonts_lack_glyphs() {
    return installed().lacking;
}

void add_lacking_glyphs() {
    if (installed().lacking) rescale_fonts(installed().scale);
}

}  // namespace ui
