#include "format/format.h"
#include "info/cards.h"
#include "info/texts.h"
#include "labels.h"
#include "ui/palette.h"
#include "widgets.h"

namespace veltrimar {

void show_serial_number_row(ui::Ui& row, const DiskInfo& disk, bool& show_serial) {
    row.label("Número de série", {.color = palette::muted_text, .wrap = ui::Wrap::NoWrap});
    row.right_to_left([&](ui::Ui& right) {
        // One line; a serial longer than the room left of the key is cut (USB and SCSI
        // serials can run past 30 characters).
        constexpr ui::TextStyle value_style{.family = ui::family::bold, .wrap = ui::Wrap::Truncate};
        if (!disk.serial) {
            right.label("Não informado", value_style);
            return;
        }
        // The button shows the state the frame began with; the value follows a click at once.
        const bool shown = show_serial;
        // One identity for both captions, so the focus stays on the button.
        const ui::Response eye =
            right.button(shown ? "🙈" : "👁", {.small = true, .id = "serial-eye"});
        if (eye.on_hover_text(shown ? "Esconder" : "Mostrar").clicked) show_serial = !show_serial;
        right.label(show_serial ? *disk.serial : masked_serial(*disk.serial), value_style);
    });
}

void show_identification_card(ui::Ui& column, const DiskInfo& disk, bool& show_serial) {
    show_card_frame(column, std::nullopt, [&](ui::Ui& card) {
        card.row([](ui::Ui& row) { show_card_heading(row, "ⓘ", "Identificação"); });
        card.add_space(4);
        show_info_row(card, "Modelo", display_name(disk));
        show_info_row(card, "Fabricante", vendor_name(disk));
        card.row([&](ui::Ui& row) { show_serial_number_row(row, disk, show_serial); });
        show_info_row(card, "Firmware", disk.firmware.value_or("Não informado"));
        show_info_row(card, "Capacidade", format_bytes(static_cast<double>(disk.size_bytes)));
        show_info_row(card, "Tipo", disk_type_label(disk));
        if (disk.nvme && disk.nvme->version) {
            show_info_row(card, "Especificação NVMe", *disk.nvme->version);
        }
    });
}

}  // namespace veltrimar
