/*
 * Draws the tab buttons from one loop over all_info_tabs, with the enum value serving as label
 * index, as stored selection and as the test for which tab is enabled. The caller owns the
 * selection and passes it in by reference.
 */
#include "tab_bar.h"

#include "ui/palette.h"

namespace veltrimar {

namespace {

// In the order of InfoTab's enumerators, since the value is the index: Speed is 1 and gives
// "Velocidade".
constexpr std::array<std::string_view, 6> labels{
    "Informações", "Velocidade", "Sustentada", "Simulações", "Superfície", "Ranking",
};

}  // namespace

std::string_view info_tab_label(InfoTab tab) { return labels.at(static_cast<std::size_t>(tab)); }

void show_tab_bar(ui::Ui& row, std::uint8_t& current_tab) {
    row.set_item_spacing_x(2);
    for (const InfoTab tab : all_info_tabs) {
        const auto index = static_cast<std::uint8_t>(tab);
        const bool ready = tab == InfoTab::Info;
        const ui::ButtonStyle style{
            .text = {.size = 14.5f, .color = ready ? palette::bright_text : palette::dim_text},
            .fill = index == current_tab ? palette::selection_blue : ui::transparent,
            .stroke = ui::Stroke{0, ui::transparent},
            .rounding = 7,
            .min_size = {110, 28},
            .enabled = ready,
            // The selected tab stays blue under the pointer and while pressed.
            .hover_fill = index != current_tab,
        };
        const ui::Response button = row.button(info_tab_label(tab), style);
        if (!ready) button.on_disabled_hover_text("Vem na próxima etapa.");
        // The fill was chosen before this, so a newly clicked tab turns blue in the next frame.
        if (button.clicked) current_tab = index;
    }
}

}  // namespace veltrimar
