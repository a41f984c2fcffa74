// The application object and its creator, handed to the window shell by main.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "monitor/monitor.h"
#include "shell/shell.h"
#include "types.h"
#include "win/sys/sys.h"

namespace veltrimar {

struct HealthSpeedApp final : shell::App {
    std::optional<std::uint32_t> selected_disk;
    std::shared_ptr<SharedHandle> shared;
    std::shared_ptr<RefreshFlag> refresh_requested;
    bool show_serial = false;
    std::uint8_t current_tab = 0;  // an InfoTab index; 0 is "Informações"
    // The platform the relaunch as administrator goes through.
    sys::Sys* sys = nullptr;

    // Copies the shared state, repairs the selection and draws the page.
    void update_ui(ui::Ui& root) override;
};

// Installs fonts and theme, checks elevation once and starts the monitor.
std::unique_ptr<HealthSpeedApp> create_app(const shell::CreationContext& context);
// The same over a given platform (the preview runs the window over a scripted one).
std::unique_ptr<HealthSpeedApp> create_app_with(const shell::CreationContext& context, sys::Sys& sys);

// The selection kept when its disk is listed, else the first listed disk, else none.
std::optional<std::uint32_t> repair_selection(std::optional<std::uint32_t> selected,
                                              const std::vector<DiskInfo>& disks);

}  // namespace veltrimar
