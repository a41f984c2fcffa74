/*
 * Draws one framed card per disk and writes a clicked disk's number into the selection owned by
 * the caller. For each disk it looks up the speed, lays out the three rows inside the frame, and
 * then makes the finished rectangle react to the pointer. A disk with no entry in the speed map
 * still gets its card.
 */
#include "disk_cards.h"

#include "card_rows.h"
#include "format/format.h"
#include "health.h"
#include "labels.h"
#include "status.h"
#include "ui/palette.h"

namespace veltrimar {

namespace {

// Selection changes the stroke alone. Fill, margin and content width are the same in both states,
// so the contents are laid out alike.
ui::FrameStyle card_style(bool selected) {
    return {
        .fill = palette::card_fill,
        .stroke = selected ? ui::Stroke{2, palette::accent} : ui::Stroke{1, palette::card_stroke},
        .radius = 12,
        .margin = ui::Margin::symmetric(14, 12),
        .content_width = 330,
    };
}

std::optional<DiskSpeed> speed_of(const SpeedMap& speeds, std::uint32_t number) {
    const auto it = speeds.find(number);
    if (it == speeds.end()) return std::nullopt;
    return it->second;
}

}  // namespace

std::string card_summary(const DiskInfo& disk) {
    std::string text = display_name(disk);
    const auto line = [&text](const std::string& next) {
        text += '\n';
        text += next;
    };
    if (const std::optional<std::int32_t> t = disk_temperature(disk)) {
        line("Temperatura: " + format_temperature(*t));
    }
    if (disk.health) {
        line("Vida útil restante: " + std::to_string(remaining_life_percent(*disk.health)) + "%");
        line("Saúde: " + std::string(status_word(assess_health(*disk.health).level)));
    } else if (disk.health_note) {
        line(*disk.health_note);
    }
    line("Leitura (↓) e escrita (↑) relidas a cada segundo.");
    return text;
}

void show_disk_cards(ui::Ui& strip, const std::vector<DiskInfo>& disks,
                     std::optional<std::uint32_t>& selected_disk, const SpeedMap& speeds) {
    strip.set_item_spacing({12, 12});
    for (const DiskInfo& disk : disks) {
        // The scope is keyed by disk number rather than by position, so a card keeps its identity
        // when the list is reordered.
        const ui::Ui::IdScope scope(disk.number);
        // This is read before the click below is handled, so a newly clicked card gets its accent
        // border on the next drawing. An empty selection matches no disk.
        const bool selected = selected_disk == disk.number;
        const std::optional<DiskSpeed> speed = speed_of(speeds, disk.number);
        const ui::FrameStyle style = card_style(selected);
        const ui::Rect card = strip.frame(style, [&](ui::Ui& rows) {
            rows.row([&](ui::Ui& row) { show_card_title_row(row, disk); });
            rows.add_space(6);
            rows.row([&](ui::Ui& row) { show_card_badge_row(row, disk); });
            rows.row([&](ui::Ui& row) { show_card_speed_row(row, speed); });
        });
        // The rectangle is known once the frame has been laid out, which is why the click area
        // comes after the rows.
        const ui::Response click = strip.interact(card, disk.number, ui::Sense::Click, style.radius);
        if (click.hovered) strip.pointer_hand();
        click.on_hover_text(card_summary(disk));
        if (click.clicked) selected_disk = disk.number;
    }
}

}  // namespace veltrimar
