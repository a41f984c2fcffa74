/*
 * Fills one top-row column per call with the card for its index; without health data, column 2
 * stays empty and the other two cards are still drawn.
 */
#include "info/cards.h"
#include "info/info.h"

namespace veltrimar {

void show_info_top_row(ui::Ui& column, int index, const DiskInfo& disk,
                       const std::optional<NvmeHealth>& health) {
    switch (index) {
        case 0: show_health_card(column, disk, health); break;
        case 1: show_temperature_card(column, disk, health); break;
        case 2:
            if (health) show_remaining_life_card(column, *health);
            break;
        default: break;
    }
}

}  // namespace veltrimar
