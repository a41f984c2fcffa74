/*
 * Lays out the window's scrolling page: the header, then a loading row, an empty-list note or the
 * listed disks. For listed disks, the cards and the tab bar come first and the selection is looked
 * up after them, so any change they make to it shows in the same frame. Details appear only for a
 * disk that is still in the list.
 */
#include "page.h"

#include <algorithm>

#include "disk_cards.h"
#include "header.h"
#include "info/info.h"
#include "tab_bar.h"
#include "ui/palette.h"
#include "widgets.h"

namespace veltrimar {

namespace {

constexpr ui::FrameStyle tab_bar_frame{
    .fill = palette::card_fill,
    .stroke = {1, palette::card_stroke},
    .radius = 9,
    .margin = ui::Margin::same(3),
};

// Null covers both no selection and a number that is no longer listed, as after a disk was
// removed. The result points into `disks`, so it is good only while that vector is unchanged.
const DiskInfo* find_disk(const std::vector<DiskInfo>& disks, std::optional<std::uint32_t> number) {
    if (!number) return nullptr;
    const auto it = std::find_if(disks.begin(), disks.end(),
                                 [&](const DiskInfo& d) { return d.number == *number; });
    return it != disks.end() ? &*it : nullptr;
}

void show_disk_details(ui::Ui& page, HealthSpeedApp& app, const DiskInfo& disk) {
    const std::optional<NvmeHealth>& health = disk.health;
    const float gap = page.item_spacing().x;
    // Three columns even without health data, so the first two cards keep their width when the
    // third column is empty.
    page.columns(3, gap, [&](ui::Ui& column, int index) {
        show_info_top_row(column, index, disk, health);
    });
    page.add_space(12);
    page.columns(2, gap, [&](ui::Ui& column, int index) {
        show_info_detail_columns(column, index, disk, app.show_serial, health);
    });
}

void show_listed(ui::Ui& page, HealthSpeedApp& app, const std::vector<DiskInfo>& disks,
                 const SpeedMap& speeds) {
    page.wrap([&](ui::Ui& strip) { show_disk_cards(strip, disks, app.selected_disk, speeds); });
    page.add_space(18);
    page.frame(tab_bar_frame, [&](ui::Ui& frame) {
        frame.row([&](ui::Ui& row) { show_tab_bar(row, app.current_tab); });
    });
    page.add_space(14);
    const DiskInfo* selected = find_disk(disks, app.selected_disk);
    // The tab is stored as a plain byte, hence the cast. With another tab or no selected disk, the
    // page goes straight from the tab bar to the closing note.
    if (selected != nullptr && app.current_tab == static_cast<std::uint8_t>(InfoTab::Info)) {
        show_disk_details(page, app, *selected);
    }
    page.add_space(12);
    show_note(page,
              "Saúde relida a cada 10 s e leitura/escrita a cada segundo, pelos contadores do "
              "próprio Windows. Nada é gravado no disco: só consultas.");
}

}  // namespace

void show_loading_row(ui::Ui& row) {
    row.spinner();
    row.label("Lendo os discos…", {.color = palette::muted_text});
}

void show_page(ui::Ui& ui, HealthSpeedApp& app, const std::vector<DiskInfo>& disks,
               bool elevated, bool scanned, const SpeedMap& speeds) {
    ui.scroll_area("page", [&](ui::Ui& page) {
        page.row([&](ui::Ui& row) { show_header(row, app, elevated, disks); });
        page.add_space(18);
        page.label("Discos", {.size = 17, .family = ui::family::bold});
        page.add_space(6);
        // Must be tested before emptiness: the list is also empty until the first scan is
        // published, and the page would then claim that no disk was found.
        if (!scanned) {
            page.row([](ui::Ui& row) { show_loading_row(row); });
        } else if (disks.empty()) {
            show_note(page, "Nenhum disco encontrado.");
        } else {
            show_listed(page, app, disks, speeds);
        }
    });
}

}  // namespace veltrimar
