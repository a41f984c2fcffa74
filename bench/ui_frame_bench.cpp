// Cost of one kit frame shaped like the window with many disks: a scroll area holding
// a wrapping strip of framed cards (rows of labels, a painted icon, pills, a click
// area with a hover text), without the graphics backend.
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <string>

#include "ui/context.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/ui.h"

namespace {

// Lays out one card and then puts a click area over the whole of it. The number n gives the card
// its name and its ids.
void card(ui::Ui& strip, int n) {
    // Cards repeat the same labels, so each needs an id range of its own. The scope must last
    // until the end of the function, as the click area below is also made inside it.
    const ui::Ui::IdScope scope(static_cast<std::uint64_t>(n));
    const std::string name = "Disco " + std::to_string(n);
    const ui::Rect r = strip.frame(
        {.fill = palette::card_fill, .stroke = {1, palette::card_stroke}, .radius = 12, .margin = {14, 14, 12, 12},
         .content_width = 330},
        [&](ui::Ui& rows) {
            rows.row([&](ui::Ui& row) {
                // Reserves 34 × 34 points and paints nothing itself. The rectangle drawn next is
                // 30 × 18, centred in that space.
                const ui::Response icon = row.exact_size({34, 34});
                row.painter().rect_filled({icon.rect.center() - ui::Vec2{15, 9}, icon.rect.center() + ui::Vec2{15, 9}},
                                          5, palette::accent);
                row.column([&](ui::Ui& col) {
                    // A long name is cut short instead of wrapping, so it cannot make the card
                    // taller.
                    col.label(name, {.size = 15, .family = ui::family::bold, .wrap = ui::Wrap::Truncate});
                    col.label("Interno · 1,0 TB · NVMe", {.size = 12.5f, .color = palette::muted_text});
                });
            });
            rows.add_space(6);
            rows.row([&](ui::Ui& row) {
                row.label("SSD do sistema", {.size = 12.5f});
                row.right_to_left([&](ui::Ui& pills) {
                    for (const char* pill : {"♥ 98%", "🌡 41 °C"}) {
                        const ui::TextStyle style{.size = 12.5f, .family = ui::family::bold};
                        // Measures with the same style that draws the text below. The extra 16 × 6
                        // is twice the offset of (8, 3), which leaves the text centred in the
                        // pill.
                        const ui::Response p = pills.exact_size(ui::text_size(pill, style) + ui::Vec2{16, 6});
                        pills.painter().rect_filled(p.rect, 10, palette::neutral_pill_fill);
                        pills.painter().text(p.rect.min + ui::Vec2{8, 3}, pill, style);
                    }
                });
            });
            rows.row([&](ui::Ui& row) {
                row.label("↓ 12,3 MB/s", {.size = 12.5f}).on_hover_text("Leitura, relida a cada segundo");
                row.add_space(14);
                row.label("↑ 0,0 MB/s", {.size = 12.5f}).on_hover_text("Escrita, relida a cada segundo");
            });
        });
    // Comes after the frame because the card's rectangle is known only once its content has been
    // laid out.
    strip.interact(r, static_cast<std::uint64_t>(n)).on_hover_text(name);
}

// Prepares a context without a window: display size and frame time are set by hand since no
// backend supplies them. Only the frames in the loop are timed, not the font setup.
void BM_KitFrame(benchmark::State& state) {
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1240, 860);
    io.DeltaTime = 1.0f / 60.0f;
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ui::FontSet set = ui::default_font_set();
    // The cards use the bold family, so it must be in the set before the fonts are installed.
    set.families["bold"] = set.families["proportional"];
    ui::install_fonts(set, 1.0f);
    const int cards = static_cast<int>(state.range(0));
    auto draw = [&](ui::Ui& root) {
        root.scroll_area("page", [&](ui::Ui& page) {
            page.wrap([&](ui::Ui& strip) {
                // Set before the first card, so that the gaps between all the cards use it.
                strip.set_item_spacing({12, 12});
                for (int n = 0; n < cards; ++n) card(strip, n);
            });
        });
    };
    for (auto _ : state) {
        ImGui::NewFrame();
        ui::run_frame(draw);
        ImGui::Render();
    }
    ImGui::DestroyContext(context);
}
// Runs with 4 and with 64 cards; comparing the two shows how the cost of a frame grows with the
// number of disks.
BENCHMARK(BM_KitFrame)->Arg(4)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
