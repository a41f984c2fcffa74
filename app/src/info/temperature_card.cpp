/*
 * Draws the temperature card: the reading with its band pill, then the manufacturer's limits and
 * the internal sensors. The reading and limits come from the disk, while the sensors come from the
 * health log, so the first two can be shown without a log.
 */
#include <string>

#include "info/cards.h"
#include "info/texts.h"
#include "labels.h"
#include "ui/palette.h"
#include "widgets.h"

namespace veltrimar {

// The band is passed in, not derived here, so the caller must give the one that belongs to the
// reading.
void show_temperature_value(ui::Ui& row, std::int32_t celsius, TemperatureBand band) {
    const ui::Color color = band_color(band);
    const std::string pill = "● " + std::string(band_label(band));
    // The pill keeps its place; a reading too long for the rest of the row is cut.
    const float reserve = row.item_spacing().x + pill_width(pill);
    // The value gets a nested row with the pill's room held back: a pill of 70 points and a
    // spacing of 8 reserve 78.
    row.row([&](ui::Ui& value) {
        show_big_value(value, std::to_string(celsius), color, "°C", reserve);
    });
    draw_pill(row, pill, color, band_pill_fill(band));
}

void show_temperature_card(ui::Ui& column, const DiskInfo& disk,
                           const std::optional<NvmeHealth>& health) {
    show_card_frame(column, kTopCardMinHeight, [&](ui::Ui& card) {
        card.row([](ui::Ui& row) { show_card_heading(row, "🌡", "Temperatura"); });
        card.add_space(4);
        if (const std::optional<std::int32_t> t = disk_temperature(disk)) {
            // The row's rectangle is kept so that the explanation of the bands covers both the
            // number and the pill.
            const ui::Rect row =
                card.row([&](ui::Ui& r) { show_temperature_value(r, *t, temperature_band(*t)); });
            card.hover_text_at(row, kTemperatureBandsText);
        } else {
            card.row([](ui::Ui& row) { show_big_value(row, "—", palette::muted_text, "°C"); });
        }
        show_note(card, temperature_limits_note(warning_limit(disk), critical_limit(disk)));
        if (health) {
            if (const std::optional<std::string> sensors = sensors_note(health->sensors_c)) {
                show_note(card, *sensors);
            }
        }
    });
}

}  // namespace veltrimar
