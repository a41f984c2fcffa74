// Start-up cost of the font atlas: every family at every size the views use, each
// merged with its fallbacks. The window cannot show its first frame before this.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include <imgui.h>

#include "ui/fonts.h"

namespace {

void install(benchmark::State& state, const ui::FontSet& set) {
    ImGuiContext* context = ImGui::CreateContext();
    for (auto _ : state) ui::install_fonts(set, 1.0f);
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    double lookup = 0;
    for (const ImFont* f : atlas->Fonts) lookup += f->IndexLookup.size_in_bytes() + f->IndexAdvanceX.size_in_bytes();
    state.counters["fonts"] = atlas->Fonts.Size;
    state.counters["atlas_KiB"] = static_cast<double>(atlas->TexWidth) * atlas->TexHeight * 4 / 1024;
    state.counters["lookup_KiB"] = lookup / 1024;
    ImGui::DestroyContext(context);
}

// The kit's fonts alone: "bold" is a copy of the proportional list (no Windows fonts).
void BM_InstallDefaultFonts(benchmark::State& state) {
    ui::FontSet set = ui::default_font_set();
    set.families["bold"] = set.families["proportional"];
    install(state, set);
}
BENCHMARK(BM_InstallDefaultFonts)->Unit(benchmark::kMillisecond)->Iterations(5);

// As with the Windows fonts present: "bold" has faces of its own (stood in for here by
// the monospace face, so the family cannot share the proportional one's atlas fonts).
void BM_InstallFontsDistinctBold(benchmark::State& state) {
    ui::FontSet set = ui::default_font_set();
    set.families["bold"] = {"dejavu-sans-mono", "dejavu-sans", "symbola"};
    install(state, set);
}
BENCHMARK(BM_InstallFontsDistinctBold)->Unit(benchmark::kMillisecond)->Iterations(5);

// The build that follows a disk list bringing characters outside the fixed ranges: a
// label in Polish, Cyrillic, "€" and "™" drawn at every size (so every font takes them),
// and a symbol above U+FFFF drawn at one size.
void rebuild(benchmark::State& state, std::string_view text, std::string_view astral) {
    ImGuiContext* context = ImGui::CreateContext();
    ui::FontSet set = ui::default_font_set();
    set.families["bold"] = {"dejavu-sans-mono", "dejavu-sans", "symbola"};
    ui::install_fonts(set, 1.0f);
    for (const float size : ui::installed_sizes())
        ui::ask_glyphs(ui::font_for("proportional", size).font, text);
    ui::ask_glyphs(ui::font_for("bold", 14).font, astral);
    for (auto _ : state)
        ui::rescale_fonts(1.0f);
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    double lookup = 0;
    for (const ImFont* f : atlas->Fonts)
        lookup += f->IndexLookup.size_in_bytes() + f->IndexAdvanceX.size_in_bytes();
    state.counters["fonts"] = atlas->Fonts.Size;
    state.counters["atlas_KiB"] =
        static_cast<double>(atlas->TexWidth) * atlas->TexHeight * 4 / 1024;
    state.counters["lookup_KiB"] = lookup / 1024;
    ImGui::DestroyContext(context);
}
void BM_RebuildWithAskedGlyphs(benchmark::State& state) {
    rebuild(state, "Łódź €uro Диск ™", "🦀");
}
BENCHMARK(BM_RebuildWithAskedGlyphs)->Unit(benchmark::kMillisecond)->Iterations(5);

// The most that texts can add: a flood of distinct letters (more than the bound of every
// font) and of symbols above U+FFFF.
void BM_RebuildWithTheMostGlyphsTextsCanAdd(benchmark::State& state) {
    std::string letters;
    for (unsigned int c = 0x100; c < 0x500; ++c) {
        letters += static_cast<char>(0xC0 | (c >> 6));
        letters += static_cast<char>(0x80 | (c & 0x3F));
    }
    std::string symbols;
    for (unsigned int c = 0x1F300; c < 0x1F400; ++c) {
        symbols += static_cast<char>(0xF0 | (c >> 18));
        symbols += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        symbols += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        symbols += static_cast<char>(0x80 | (c & 0x3F));
    }
    rebuild(state, letters, symbols);
}
BENCHMARK(BM_RebuildWithTheMostGlyphsTextsCanAdd)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
