// Temporary page: the title, "Discos" and the loading row or the disk names, until the
// real page with its header, cards and tabs replaces this file.
#include "page.h"

#include "labels.h"
#include "ui/palette.h"
#include "ui/ui.h"

namespace veltrimar {

void show_page(ui::Ui& ui, HealthSpeedApp& app, const std::vector<DiskInfo>& disks,
               bool /*elevated*/, bool scanned, const SpeedMap& /*speeds*/) {
    ui.scroll_area("page", [&](ui::Ui& page) {
        page.label("Saúde e velocidade", {.size = 22, .family = ui::family::bold});
        page.add_space(18);
        page.label("Discos", {.size = 17, .family = ui::family::bold});
        page.add_space(6);
        if (!scanned) {
            page.row([](ui::Ui& row) {
                row.spinner();
                row.label("Lendo os discos…", {.color = palette::muted_text});
            });
            return;
        }
        if (disks.empty()) {
            page.label("Nenhum disco encontrado.", {.color = palette::muted_text});
            return;
        }
        for (const DiskInfo& disk : disks) {
            const bool selected = app.selected_disk == disk.number;
            page.label((selected ? "● " : "• ") + display_name(disk));
        }
    });
}

}  // namespace veltrimar
