/*
 * Turns a DiskInfo into the texts, pills and drawing of the rows on a disk card. The text and pill
 * builders draw nothing and keep no state; the show functions call them and place the results in
 * the row they receive. Speeds arrive as a separate optional value because they are not read from
 * the DiskInfo.
 */
#include "card_rows.h"

#include <algorithm>
#include <string>

#include "bus.h"
#include "format/format.h"
#include "health.h"
#include "labels.h"
#include "order.h"
#include "ui/palette.h"
#include "widgets.h"

namespace veltrimar {

namespace {

constexpr ui::TextStyle small_text{.size = 12.5f};

// A drive seen from the front: an accent body with a white activity bar.
void paint_drive_icon(const ui::Painter& painter, ui::Rect square) {
    // The body is 30 by 18 points around the centre, so in the 34-point square of the title row it
    // leaves 2 points at each side and 8 above and below.
    const ui::Vec2 c = square.center();
    const ui::Rect body{{c.x - 15, c.y - 9}, {c.x + 15, c.y + 9}};
    painter.rect_filled(body, 5, palette::accent);
    const ui::Vec2 bar_top_left{body.min.x + 6, body.max.y - 6};
    painter.rect_filled(ui::Rect::from_size(bar_top_left, {12, 2}), 0, palette::white);
}

}  // namespace

std::string card_role(const DiskInfo& disk) {
    // The system test comes first, so a system disk in an external case reads "Sistema", not
    // "Externo".
    if (is_system_disk(disk)) return "Sistema";
    if (is_external(disk)) return "Externo";
    return "Interno";
}

std::string card_subtitle(const DiskInfo& disk) {
    return card_role(disk) + " · " + format_bytes(static_cast<double>(disk.size_bytes)) + " · " +
           bus_short_name(disk.bus);
}

std::string card_caption(const DiskInfo& disk) {
    if (is_system_disk(disk)) return system_disk_label(disk);
    // The first volume in list order that has a label wins. With an unlabelled D: followed by
    // "Backup" on E:, the caption is "Backup (E:)".
    const auto labelled = std::find_if(disk.volumes.begin(), disk.volumes.end(),
                                       [](const VolumeInfo& v) { return !v.label.empty(); });
    if (labelled != disk.volumes.end()) {
        return labelled->label + " (" + labelled->letter + ")";
    }
    return display_name(disk);
}

std::vector<CardPill> card_pills(const DiskInfo& disk) {
    std::vector<CardPill> pills;
    if (disk.health) {
        const HealthLevel level = assess_health(*disk.health).level;
        const std::uint32_t remaining = remaining_life_percent(*disk.health);
        const bool good = level == HealthLevel::Good;
        // The alarm is wider than the verdict: a Good disk at 69 % keeps its heart but is drawn as
        // an alarm, while at 70 % it is neutral.
        pills.push_back({std::string(good ? "♥" : "⚠") + " " + std::to_string(remaining) + "%",
                         !good || remaining < 70});
    }
    if (const std::optional<std::int32_t> t = disk_temperature(disk)) {
        // The alarm starts at 55, the same value from which temperature_band answers Hot.
        pills.push_back({"🌡 " + format_temperature(*t), *t >= 55});
    }
    // This entry keeps the list from ever being empty, so the badge row has at least one pill.
    if (pills.empty()) pills.push_back({"? Sem dados", false});
    return pills;
}

void show_card_title_row(ui::Ui& row, const DiskInfo& disk) {
    const ui::Response icon = row.exact_size({34, 34}, ui::Sense::Hover);
    paint_drive_icon(row.painter(), icon.rect);
    row.column([&](ui::Ui& text) {
        text.label(display_name(disk),
                   {.size = 15, .family = ui::family::bold, .wrap = ui::Wrap::Truncate});
        text.label(card_subtitle(disk), {.size = 12.5f, .color = palette::muted_text});
    });
}

void show_card_badge_row(ui::Ui& row, const DiskInfo& disk) {
    const std::vector<CardPill> pills = card_pills(disk);
    // The pills keep their place at the right end; a long caption is cut before them.
    float pills_width = 0;
    // Each pill is counted with one item spacing, which also covers the gap after the caption.
    // Pills of 40 and 60 points with a spacing of 8 reserve 116.
    for (const CardPill& pill : pills)
        pills_width += row.item_spacing().x + pill_width(pill.text);
    ui::TextStyle caption = small_text;
    caption.wrap = ui::Wrap::Truncate;
    // The floor of 1 keeps the limit positive when the pills need the whole row or more.
    caption.max_width = std::max(row.available_width() - pills_width, 1.0f);
    row.label(card_caption(disk), caption);
    // Drawing from the right puts the first pill at the far end, so health stands right of
    // temperature.
    row.right_to_left([&](ui::Ui& badges) {
        for (const CardPill& pill : pills) {
            if (pill.alarm) {
                draw_pill(badges, pill.text, palette::alert_text, palette::alert_fill);
            } else {
                draw_pill(badges, pill.text, palette::bright_text, palette::neutral_pill_fill);
            }
        }
    });
}

void show_card_speed_row(ui::Ui& row, const std::optional<DiskSpeed>& speed) {
    // A dash means that there is no reading; a measured zero still goes through format_speed.
    const std::string read = speed ? format_speed(speed->read_bytes_per_sec) : "— MB/s";
    const std::string write = speed ? format_speed(speed->write_bytes_per_sec) : "— MB/s";
    row.label("↓ " + read, small_text).on_hover_text("Leitura, relida a cada segundo");
    row.add_space(14);
    row.label("↑ " + write, small_text).on_hover_text("Escrita, relida a cada segundo");
}

}  // namespace veltrimar
