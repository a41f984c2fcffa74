/*
 * Picks the detail cards for a column and stacks them 12 points apart; an index other than 0 or 1
 * draws nothing. Each gap is added together with the card below it, so a missing volumes or usage
 * card leaves no empty space behind.
 */
#include "info/cards.h"
#include "info/info.h"

namespace veltrimar {

void show_info_detail_columns(ui::Ui& column, int index, const DiskInfo& disk, bool& show_serial,
                              const std::optional<NvmeHealth>& health) {
    if (index == 0) {
        show_identification_card(column, disk, show_serial);
        column.add_space(12);
        show_cache_card(column, disk);
        if (!disk.volumes.empty()) {
            column.add_space(12);
            show_volumes_card(column, disk);
        }
    } else if (index == 1) {
        show_connection_card(column, disk);
        if (health) {
            column.add_space(12);
            show_usage_card(column, *health);
        }
    }
}

}  // namespace veltrimar
