// The three rows of a disk card: icon, name and subtitle; caption and pills; speeds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "types.h"
#include "ui/ui.h"

namespace veltrimar {

// "Sistema", "Externo" or "Interno".
std::string card_role(const DiskInfo& disk);
// "{role} · {capacity} · {bus}".
std::string card_subtitle(const DiskInfo& disk);
// The system label, else the first labelled volume as "Backup (E:)", else the name.
std::string card_caption(const DiskInfo& disk);

struct CardPill {
    std::string text;
    bool alarm = false;
    friend bool operator==(const CardPill&, const CardPill&) = default;
};
// The badge row's pills, rightmost first: health, temperature, or "? Sem dados".
std::vector<CardPill> card_pills(const DiskInfo& disk);

void show_card_title_row(ui::Ui& row, const DiskInfo& disk);
void show_card_badge_row(ui::Ui& row, const DiskInfo& disk);
void show_card_speed_row(ui::Ui& row, const std::optional<DiskSpeed>& speed);

}  // namespace veltrimar
