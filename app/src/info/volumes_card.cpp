#include "format/format.h"
#include "info/cards.h"
#include "info/texts.h"
#include "ui/palette.h"
#include "widgets.h"

namespace veltrimar {

void show_volume_name_row(ui::Ui& row, const VolumeInfo& volume) {
    row.label(volume_title(volume), {.family = ui::family::bold});
    if (volume.is_system) row.label("Windows", {.size = 12, .color = palette::dim_text});
    row.right_to_left([&](ui::Ui& right) {
        right.label(volume.file_system, {.size = 12, .color = palette::muted_text});
    });
}

void show_volumes_card(ui::Ui& column, const DiskInfo& disk) {
    show_card_frame(column, std::nullopt, [&](ui::Ui& card) {
        card.row([](ui::Ui& row) { show_card_heading(row, "🖴", "Volumes neste disco"); });
        card.add_space(4);
        for (const VolumeInfo& volume : disk.volumes) {
            card.row([&](ui::Ui& row) { show_volume_name_row(row, volume); });
            draw_level_bar(card, used_fraction(volume), palette::good_blue, 6);
            card.label(format_bytes(static_cast<double>(volume.free_bytes)) + " livres de " +
                           format_bytes(static_cast<double>(volume.total_bytes)),
                       {.size = 12.5f});
            card.add_space(6);
        }
    });
}

}  // namespace veltrimar
