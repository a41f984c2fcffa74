/*
 * Draws the connection card from the DiskInfo alone. Most rows are fixed, while the sector and
 * transfer rows appear when the disk has those figures.
 */
#include <string>

#include "bus.h"
#include "format/format.h"
#include "info/cards.h"
#include "widgets.h"

namespace veltrimar {
namespace {

// An absent value is kept apart from false: "Não informado" means that nothing is known,
// "Desligado" that TRIM was reported off.
std::string_view trim_text(const std::optional<bool>& trim) {
    if (!trim) return "Não informado";
    return *trim ? "Ativo" : "Desligado";
}

}  // namespace

void show_connection_card(ui::Ui& column, const DiskInfo& disk) {
    show_card_frame(column, std::nullopt, [&](ui::Ui& card) {
        card.row([](ui::Ui& row) { show_card_heading(row, "⚡", "Conexão"); });
        card.add_space(4);
        show_info_row(card, "Interface", bus_kind_name(disk.bus));
        // Unlike the role on the disk card, this does not test for the system disk first, so an
        // external system disk reads "Externo" here and "Sistema" there.
        show_info_row(card, "Posição", is_external(disk) ? "Externo" : "Interno");
        show_info_row(card, "Removível", disk.removable ? "Sim" : "Não");
        show_info_row(card, "TRIM", trim_text(disk.trim),
                      "Com o TRIM, o Windows avisa o SSD dos blocos apagados, o que mantém a "
                      "velocidade de gravação.");
        // The two sizes share one row, so both are needed; a disk that gives just the logical size
        // gets no row.
        if (disk.logical_sector && disk.physical_sector) {
            show_info_row(card, "Setor lógico / físico",
                          format_decimal(*disk.logical_sector, 0) + " / " +
                              format_decimal(*disk.physical_sector, 0) + " bytes",
                          "Tamanho do bloco que o Windows usa e do bloco interno do disco.");
        }
        if (disk.max_transfer) {
            show_info_row(card, "Maior transferência por comando",
                          format_bytes(static_cast<double>(*disk.max_transfer)));
        }
    });
}

}  // namespace veltrimar
