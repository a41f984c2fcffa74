/*
 * Draws the card of an NVMe disk's lifetime counters, one row per value, in a single pass over the
 * health record it is given.
 */
#include <string>

#include "format/format.h"
#include "info/cards.h"
#include "info/texts.h"
#include "widgets.h"

namespace veltrimar {

// The caller must already hold a health record: there is no form of this card for a disk without
// one.
void show_usage_card(ui::Ui& column, const NvmeHealth& h) {
    show_card_frame(column, std::nullopt, [&](ui::Ui& card) {
        card.row([](ui::Ui& row) { show_card_heading(row, "⟲", "Uso desde novo"); });
        card.add_space(4);
        show_info_row(card, "Tempo ligado", format_power_on_time(h.power_on_hours));
        show_info_row(card, "Vezes ligado", count_text(h.power_cycles));
        show_info_row(card, "Desligamentos inesperados", count_text(h.unsafe_shutdowns),
                      "Vezes em que o disco perdeu energia sem ser avisado (falta de luz, "
                      "travamento, botão de desligar).");
        show_info_row(card, "Dados gravados", format_bytes(h.data_written_bytes));
        show_info_row(card, "Dados lidos", format_bytes(h.data_read_bytes));
        // The average is absent until the disk has two days of power-on time, so a new disk's card
        // is one row shorter instead of showing a rate drawn from a few hours.
        if (const std::optional<std::string> daily = daily_write_average(h)) {
            show_info_row(card, "Gravação média por dia ligado", *daily);
        }
        show_info_row(card, "Comandos de leitura", count_text(h.host_read_commands));
        show_info_row(card, "Comandos de gravação", count_text(h.host_write_commands));
        // Counted in minutes, like the two temperature rows below, so all three share
        // format_minutes; the power-on time above is in hours and has its own formatter.
        show_info_row(card, "Tempo ocupado do controlador", format_minutes(h.busy_minutes));
        show_info_row(card, "Erros de mídia", count_text(h.media_errors),
                      "Dados que o SSD não conseguiu corrigir. Deve ser zero.");
        show_info_row(card, "Registros de erro", count_text(h.error_log_entries),
                      "Eventos registrados pelo controlador; nem todo registro é defeito.");
        show_info_row(card, "Tempo acima da temperatura de aviso",
                      format_minutes(h.warning_temp_minutes));
        show_info_row(card, "Tempo acima da temperatura crítica",
                      format_minutes(h.critical_temp_minutes));
    });
}

}  // namespace veltrimar
