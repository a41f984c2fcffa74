// Veltrimar: one window with every physical disk's specifications, health,
// temperature and live read/write speed.
#include <memory>

#include "app.h"
#include "icon.h"
#include "shell/shell.h"
#include "startup_error.h"

int main() {
    using namespace veltrimar;
    shell::WindowOptions options;
    options.title = "Veltrimar — Saúde e velocidade";
    options.app_id = "Veltrimar";
    options.inner_width = 1240.0f;
    options.inner_height = 860.0f;
    options.min_inner_width = 920.0f;
    options.min_inner_height = 620.0f;
    options.icon = decode_icon(stored_icon_png());

    if (auto error = shell::run("Veltrimar", options, create_app)) {
        report_startup_error(sys::platform(), error->debug_description());
        return 1;
    }
    return 0;
}
