// The strip of disk cards: one card per disk, wrapping; a click selects its disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "types.h"
#include "ui/ui.h"

namespace veltrimar {

// The card's hover text: name, temperature, remaining life, health or the note, and
// the refresh sentence, one per line.
std::string card_summary(const DiskInfo& disk);

void show_disk_cards(ui::Ui& strip, const std::vector<DiskInfo>& disks,
                     std::optional<std::uint32_t>& selected_disk, const SpeedMap& speeds);

}  // namespace veltrimar
