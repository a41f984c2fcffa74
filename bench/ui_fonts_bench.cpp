// Start-up cost of the font atlas: every family at every size the views use, each
// merged with its fallbacks. The window cannot show its first frame before this.
#include <benchmark/benchmark.h>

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

}  // namespace
