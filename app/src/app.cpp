/*
 * Builds the application object for the window shell. The kit's fonts are merged with the readable
 * Windows fonts, the theme is applied, the merged set is installed, and then the monitor is
 * started with the elevation result. The handles the monitor returns move into the app, which uses
 * them from then on. One creator runs this over the real platform and the other over a platform
 * passed in.
 */
#include "app.h"

#include <imgui.h>

#include "theme.h"
#include "ui/context.h"
#include "ui/fonts.h"
#include "ui/style.h"
#include "win/elevation.h"
#include "windows_fonts.h"

namespace veltrimar {

namespace {

// Returns a copy, empty when the family is absent, so the result does not depend on later changes
// to the set.
std::vector<std::string> family_of(const ui::FontSet& set, std::string_view name) {
    const auto it = set.families.find(std::string(name));
    return it == set.families.end() ? std::vector<std::string>{} : it->second;
}

// The kit's own fonts with the Windows fonts that could be read.
ui::FontSet program_font_set(sys::Sys& sys) {
    ui::FontSet set = ui::default_font_set();
    // Both lists are taken before the same families are replaced further down, because the
    // arrangement needs the kit's own lists as input.
    const std::vector<std::string> proportional = family_of(set, ui::family::proportional);
    const std::vector<std::string> monospace = family_of(set, ui::family::monospace);
    WindowsFontsRead read;
    for (ReadFont& font : read_windows_fonts(sys)) {
        const std::string_view key = font.font->key;
        // A flag stays true once its key has come by. A font missing from the result leaves its
        // flag false, which tells the arrangement that the set holds no data for it.
        read.segoe = read.segoe || key == "segoe";
        read.semibold = read.semibold || key == "segoe-semibold";
        read.symbol = read.symbol || key == "segoe-symbol";
        set.data[std::string(key)] = ui::FontData::owned(std::move(font.bytes));
    }
    FontFamilies families = arrange_font_families(proportional, monospace, read);
    set.families[std::string(ui::family::proportional)] = std::move(families.proportional);
    set.families[std::string(ui::family::monospace)] = std::move(families.monospace);
    set.families[std::string(ui::family::bold)] = std::move(families.bold);
    return set;
}

}  // namespace

std::unique_ptr<HealthSpeedApp> create_app(const shell::CreationContext& context) {
    return create_app_with(context, sys::platform());
}

std::unique_ptr<HealthSpeedApp> create_app_with(const shell::CreationContext& context, sys::Sys& sys) {
    const float scale = context.gui ? context.gui->content_scale() : 1.0f;

    ui::set_content_scale(scale);
    const ui::FontSet fonts = program_font_set(sys);
    // The kit's text sizes are the theme's; set before the atlas makes its default font.
    // The style stays in points: the shell scales it to the monitor.
    apply_theme(ImGui::GetStyle());
    ui::install_fonts(fonts, scale);

    const bool elevated = is_process_elevated(sys);
    MonitorHandles handles = start_monitor(sys, context.gui, elevated);

    auto app = std::make_unique<HealthSpeedApp>();
    app->shared = std::move(handles.shared);
    app->refresh_requested = std::move(handles.refresh_requested);
    // The app keeps a plain pointer, so the platform must outlive it.
    app->sys = &sys;
    return app;
}

}  // namespace veltrimar
