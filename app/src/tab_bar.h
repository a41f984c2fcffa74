// The row of six tabs above the details of the selected disk; only the first has
// content yet.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/ui.h"

namespace veltrimar {

// Stored in HealthSpeedApp::current_tab as its index.
enum class InfoTab : std::uint8_t { Info, Speed, Sustained, Simulations, Surface, Ranking };

inline constexpr std::array<InfoTab, 6> all_info_tabs{InfoTab::Info,        InfoTab::Speed,
                                                      InfoTab::Sustained,   InfoTab::Simulations,
                                                      InfoTab::Surface,     InfoTab::Ranking};

std::string_view info_tab_label(InfoTab tab);

// Draws the tabs into the row; a click on an enabled tab stores its index.
void show_tab_bar(ui::Ui& row, std::uint8_t& current_tab);

}  // namespace veltrimar
