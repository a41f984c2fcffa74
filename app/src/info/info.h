// The Informações tab of the selected disk: the first row of three cards and the two
// detail columns below it. The page lays out the columns and calls these once per
// column, with its index from the left.
#pragma once

#include <optional>

#include "types.h"
#include "ui/ui.h"

namespace veltrimar {

// Column 0: health; 1: temperature; 2: remaining life (only with a health log).
void show_info_top_row(ui::Ui& column, int index, const DiskInfo& disk,
                       const std::optional<NvmeHealth>& health);

// Column 0: identification, cache and memory, volumes; 1: connection and usage.
void show_info_detail_columns(ui::Ui& column, int index, const DiskInfo& disk,
                              bool& show_serial, const std::optional<NvmeHealth>& health);

}  // namespace veltrimar
