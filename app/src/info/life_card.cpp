/*
 * Draws the remaining-life card from a health log, which the caller must have. One remaining
 * percentage drives the large number, its colour and the level bar, while the notes quote the
 * log's own figures.
 */
#include <cstdint>
#include <string>

#include "health.h"
#include "info/cards.h"
#include "ui/palette.h"
#include "widgets.h"

namespace veltrimar {

void show_remaining_life_card(ui::Ui& column, const NvmeHealth& health) {
    show_card_frame(column, kTopCardMinHeight, [&](ui::Ui& card) {
        card.row([](ui::Ui& row) { show_card_heading(row, "♥", "Vida útil"); });
        card.add_space(4);
        const std::uint32_t remaining = remaining_life_percent(health);
        // Amber from 10 % left, where the health verdict starts warning too.
        const ui::Color color = remaining < 11 ? palette::warning_amber : palette::good_blue;
        card.row([&](ui::Ui& row) {
            show_big_value(row, std::to_string(remaining), color, "% restante");
        });
        // The bar takes a fraction, so 85 % left is passed as 0.85.
        draw_level_bar(card, static_cast<float>(remaining) / 100.0f, color, 8);
        card.add_space(4);
        // This is the log's raw figure. NVMe lets it pass 100 on a drive used beyond its rated
        // life, so it need not add up to 100 with the number above.
        show_note(card,
                  std::to_string(health.percentage_used) +
                      "% usada, pela estimativa do próprio SSD a partir da gravação acumulada.");
        show_note(card, "Reserva de blocos: " + std::to_string(health.available_spare) +
                            "% (limite do fabricante: " + std::to_string(health.spare_threshold) +
                            "%).");
    });
}

}  // namespace veltrimar
