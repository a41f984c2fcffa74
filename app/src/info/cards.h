// The cards of the Informações tab, each drawn into the column area it is given.
#pragma once

#include <cstdint>
#include <optional>

#include "info/temperature_band.h"
#include "types.h"
#include "ui/ui.h"

namespace veltrimar {

// Every card of the first row is at least this tall, so the row reads as one band.
inline constexpr float kTopCardMinHeight = 150;

// Status icon and word of a level, 30 and 38 points; place it in a row.
void show_health_status_word(ui::Ui& ui, HealthLevel level, ui::Color color);

void show_health_card(ui::Ui& column, const DiskInfo& disk,
                      const std::optional<NvmeHealth>& health);
void show_temperature_card(ui::Ui& column, const DiskInfo& disk,
                           const std::optional<NvmeHealth>& health);
// The reading in its band colour and the band's pill; place it in a row.
void show_temperature_value(ui::Ui& row, std::int32_t celsius, TemperatureBand band);
void show_remaining_life_card(ui::Ui& column, const NvmeHealth& health);

void show_identification_card(ui::Ui& column, const DiskInfo& disk, bool& show_serial);
// "Número de série", the value masked or not, and the eye button; place it in a row.
void show_serial_number_row(ui::Ui& row, const DiskInfo& disk, bool& show_serial);
void show_cache_card(ui::Ui& column, const DiskInfo& disk);
void show_volumes_card(ui::Ui& column, const DiskInfo& disk);
// A volume's title, "Windows" tag and file system; place it in a row.
void show_volume_name_row(ui::Ui& row, const VolumeInfo& volume);

void show_connection_card(ui::Ui& column, const DiskInfo& disk);
void show_usage_card(ui::Ui& column, const NvmeHealth& health);

}  // namespace veltrimar
