/*
 * Draws the cache and memory card, whose rows depend on whether the disk carries NVMe identity
 * data. With it, the card shows the write cache, the borrowed host memory and the power states.
 * Without it, the card falls back to what Windows knows and a note.
 */
#include <string>

#include "info/cards.h"
#include "info/texts.h"
#include "labels.h"
#include "widgets.h"

namespace veltrimar {

void show_cache_card(ui::Ui& column, const DiskInfo& disk) {
    show_card_frame(column, std::nullopt, [&](ui::Ui& card) {
        card.row([](ui::Ui& row) { show_card_heading(row, "▦", "Cache e memória"); });
        card.add_space(4);
        if (!disk.nvme) {
            // An unknown state yields no text, and the row is then left out instead of standing
            // empty.
            if (const auto windows = windows_cache_text(disk.write_cache)) {
                show_info_row(card, "Cache de gravação", *windows);
            }
            show_note(card, "Este disco não informa ao Windows os detalhes de cache e memória.");
        } else {
            const NvmeIdentity& id = *disk.nvme;
            show_info_row(card, "Cache de gravação", nvme_write_cache_value(disk.write_cache, id),
                          "Memória rápida em que o SSD junta as gravações antes de gravar na "
                          "memória flash.");
            show_info_row(card, "Memória do computador emprestada (HMB)", hmb_value(id));
            show_info_row(card, "Estados de energia", std::to_string(id.power_states));
            show_note(card, hmb_note(id));
        }
        // This note sits after both branches, so it closes the card for NVMe and other disks
        // alike.
        show_note(card,
                  "O tamanho do cache SLC (a parte rápida da gravação) não é informado por nenhum "
                  "SSD: ele é medido na prática pelo teste de velocidade sustentada.");
    });
}

}  // namespace veltrimar
