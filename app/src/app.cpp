#include "app.h"

#include <imgui.h>

#include "theme.h"
#include "win/elevation.h"
#include "windows_fonts.h"

namespace veltrimar {

namespace {

void install_fonts(sys::Sys& sys, float /*scale*/) {
    // The kit's font set replaces this; until then the toolkit's own font serves.
    (void)read_windows_fonts(sys);
}

}  // namespace

std::unique_ptr<HealthSpeedApp> create_app(const shell::CreationContext& context) {
    sys::Sys& sys = sys::platform();
    const float scale = context.gui ? context.gui->content_scale() : 1.0f;
    install_fonts(sys, scale);
    apply_theme(ImGui::GetStyle(), scale);
    const bool elevated = is_process_elevated(sys);
    MonitorHandles handles = start_monitor(sys, context.gui, elevated);

    auto app = std::make_unique<HealthSpeedApp>();
    app->shared = std::move(handles.shared);
    app->refresh_requested = std::move(handles.refresh_requested);
    return app;
}

}  // namespace veltrimar
