/*
 * Draws the page's top row and acts on its toolbar buttons. A refresh just raises the flag that
 * the app received from the monitor, so no disk is read here. The relaunch goes through the app's
 * platform pointer and closes this window after it succeeds.
 */
#include "header.h"

#include "relaunch.h"
#include "shell/commands.h"
#include "ui/palette.h"

namespace veltrimar {

void show_header(ui::Ui& row, HealthSpeedApp& app, bool elevated,
                 const std::vector<DiskInfo>& disks) {
    const ui::Response tile = row.exact_size({52, 52}, ui::Sense::Hover);
    const ui::Painter painter = row.painter();
    painter.rect_filled(tile.rect, 13, palette::accent);
    const ui::TextStyle glyph{.size = 26, .color = palette::white};
    const ui::Vec2 glyph_size = ui::text_size("◔", glyph);
    // Half the measured size is taken off the centre to get the top left corner: a glyph of 26 by
    // 30 in the 52-point tile starts at 13, 11.
    painter.text(tile.rect.center() - glyph_size * 0.5f, "◔", glyph);

    row.add_space(6);
    row.column([](ui::Ui& titles) {
        titles.label("Saúde e velocidade", {.size = 22, .family = ui::family::bold});
        titles.label("Specs, temperatura, vida útil e testes de velocidade de cada disco",
                     {.color = palette::muted_text});
    });
    row.right_to_left(
        [&](ui::Ui& toolbar) { show_toolbar_buttons(toolbar, app, elevated, disks); });
}

void show_toolbar_buttons(ui::Ui& toolbar, HealthSpeedApp& app, bool elevated,
                          const std::vector<DiskInfo>& disks) {
    // The button stands first in the condition, so it is drawn even without a flag; a click then
    // does nothing.
    if (toolbar.button("⟳  Atualizar")
            .on_hover_text("Lê de novo os discos e a saúde de cada um")
            .clicked &&
        app.refresh_requested) {
        app.refresh_requested->store(true);
    }
    if (!offers_relaunch(elevated, disks)) return;
    // The order of the tests matters: the relaunch runs after a click and with a platform present.
    // When it reports failure, the window stays open.
    if (toolbar.button("🛡  Abrir como administrador")
            .on_hover_text("O Windows só entrega a saúde de alguns SSDs ao app aberto como "
                           "administrador.")
            .clicked &&
        app.sys != nullptr && relaunch_elevated(*app.sys)) {
        shell::close_window();
    }
}

}  // namespace veltrimar
