/*
 * Draws the health card. With a health log, the verdict of assess_health gives the icon, the word,
 * their colour and one note per message. Without one, the card shows "Sem dados" and a reason. The
 * health argument decides between the two, not the disk's own health field.
 */
#include <string_view>

#include "health.h"
#include "info/cards.h"
#include "status.h"
#include "ui/palette.h"
#include "widgets.h"

namespace veltrimar {
namespace {

constexpr std::string_view status_icon(HealthLevel level) {
    switch (level) {
        case HealthLevel::NoData: return "?";
        case HealthLevel::Good: return "✔";
        case HealthLevel::Attention: return "⚠";
        case HealthLevel::Bad: return "✖";
    }
    // Reached when the value is none of the four enumerators. Keeping this outside the switch,
    // with no default case, lets compilers warn when a new level is left out.
    return "?";
}

}  // namespace

void show_health_status_word(ui::Ui& ui, HealthLevel level, ui::Color color) {
    ui.label(status_icon(level), {.size = 30, .color = color});
    ui.label(status_word(level), {.size = 38, .family = ui::family::bold, .color = color});
}

void show_health_card(ui::Ui& column, const DiskInfo& disk,
                      const std::optional<NvmeHealth>& health) {
    show_card_frame(column, kTopCardMinHeight, [&](ui::Ui& card) {
        card.row([](ui::Ui& row) { show_card_heading(row, "⚕", "Saúde"); });
        card.add_space(4);
        if (health) {
            // The verdict is taken once, so the word, the colour and the notes agree.
            const HealthVerdict verdict = assess_health(*health);
            card.row([&](ui::Ui& row) {
                show_health_status_word(row, verdict.level, status_color(verdict.level));
            });
            for (const std::string& sentence : verdict.messages)
                show_note(card, sentence);
        } else {
            card.row(
                [](ui::Ui& row) { show_big_value(row, "Sem dados", palette::muted_text, ""); });
            // The disk's own note takes precedence over the general sentence, which is used when
            // there is no note.
            show_note(card, disk.health_note.value_or("Este disco não informa saúde ao Windows."));
        }
    });
}

}  // namespace veltrimar
