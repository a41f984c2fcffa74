#include <algorithm>

#include "format/format.h"
#include "info/cards.h"
#include "info/texts.h"
#include "ui/palette.h"
#include "widgets.h"

namespace veltrimar {

void show_volume_name_row(ui::Ui& row, const VolumeInfo& volume) {
    constexpr ui::TextStyle tag_style{.size = 12, .color = palette::dim_text};
    constexpr ui::TextStyle fs_style{
        .size = 12, .color = palette::muted_text, .wrap = ui::Wrap::Truncate};
    // A long label (NTFS allows 32 characters) is cut before the tag and the file system;
    // it keeps at least half the row, and a file-system name too long for the rest is cut.
    const float gap = row.item_spacing().x;
    float after = gap + ui::text_size(volume.file_system, fs_style).x;
    if (volume.is_system) after += gap + ui::text_size("Windows", tag_style).x;
    const float room = row.available_width();
    row.label(volume_title(volume), {.family = ui::family::bold,
                                     .wrap = ui::Wrap::Truncate,
                                     .max_width = std::max(room - after, room / 2)});
    if (volume.is_system) row.label("Windows", tag_style);
    row.right_to_left([&](ui::Ui& right) { right.label(volume.file_system, fs_style); });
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
