/*
 * Draws the right detail column from fixture disks and checks its connection and usage cards: row
 * order, formatted values, hover texts, and which rows vanish when their data is missing. Every
 * test goes through right_column, which draws a fresh harness per call, so a test may change the
 * disk and draw again without leftovers. Expected texts are in Brazilian Portuguese format, with a
 * decimal comma and dots between thousands.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "bus.h"
#include "format/format.h"
#include "info/cards.h"
#include "info_fixtures.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using test::bare_disk;
using test::hover_over;
using test::nvme_disk;
using test::row_has_marker;
using test::row_value;
using ui::trace::Trace;

constexpr std::uint32_t kRawSata = 11;

// Column index 1 selects the right column. The serial flag is only there because the layout
// function needs one, so a local that is dropped after the call will do.
Trace right_column(const DiskInfo& d) {
    bool show_serial = false;
    ui::test::Harness h;
    return h.settle([&](ui::Ui& ui) {
        ui.child_at({{0, 0}, {500, 1200}}, [&](ui::Ui& column) {
            show_info_detail_columns(column, 1, d, show_serial, d.health);
        });
    });
}

TEST(ConnectionCard, RowsOfAnInternalNvmeDisk) {
    const DiskInfo d = nvme_disk();
    const Trace t = right_column(d);
    // Compared with the program's own name for the bus, so this checks that the card uses that
    // name, not its wording.
    EXPECT_EQ(row_value(t, "Interface"), bus_kind_name(d.bus));
    EXPECT_EQ(row_value(t, "Posição"), "Interno");
    EXPECT_EQ(row_value(t, "Removível"), "Não");
    EXPECT_EQ(row_value(t, "TRIM"), "Ativo");
    EXPECT_EQ(row_value(t, "Setor lógico / físico"), "512 / 4.096 bytes");
    EXPECT_EQ(row_value(t, "Maior transferência por comando"), "131 KB");
    const std::vector<std::string> keys = {"Interface",
                                           "Posição",
                                           "Removível",
                                           "TRIM",
                                           "Setor lógico / físico",
                                           "Maior transferência por comando"};
    // Comparing each key with the one before it proves the whole order; starting at 1 keeps `i -
    // 1` in range.
    for (std::size_t i = 1; i < keys.size(); ++i)
        EXPECT_LT(t.index_of(keys[i - 1]), t.index_of(keys[i]));
    EXPECT_TRUE(row_has_marker(t, "TRIM"));
    EXPECT_TRUE(row_has_marker(t, "Setor lógico / físico"));
    EXPECT_FALSE(row_has_marker(t, "Interface"));
    EXPECT_FALSE(row_has_marker(t, "Maior transferência por comando"));
    EXPECT_EQ(hover_over(t, "TRIM"),
              "Com o TRIM, o Windows avisa o SSD dos blocos apagados, o que mantém a velocidade de "
              "gravação.");
    // Hovers over the value instead of the key, which shows that the whole row reacts.
    EXPECT_EQ(hover_over(t, "512 / 4.096 bytes"),
              "Tamanho do bloco que o Windows usa e do bloco interno do disco.");
}

// A disk is external if its bus is an external one or if it is removable: bus 7 gives "Externo"
// though not removable, and SATA changes from "Interno" to "Externo" with the flag alone. TRIM has
// three states, and a missing answer must read "Não informado", not "Desligado".
TEST(ConnectionCard, PositionRemovableAndTrim) {
    struct Case {
        std::uint32_t raw_bus;
        bool removable;
        std::optional<bool> trim;
        std::string position, removable_text, trim_text;
    };
    for (const Case& c : {Case{7, false, std::nullopt, "Externo", "Não", "Não informado"},
                          Case{kRawSata, true, false, "Externo", "Sim", "Desligado"},
                          Case{kRawSata, false, true, "Interno", "Não", "Ativo"}}) {
        DiskInfo d = bare_disk();
        d.bus = bus_kind_from_raw(c.raw_bus);
        d.removable = c.removable;
        d.trim = c.trim;
        const Trace t = right_column(d);
        EXPECT_EQ(row_value(t, "Posição"), c.position) << c.raw_bus;
        EXPECT_EQ(row_value(t, "Removível"), c.removable_text);
        EXPECT_EQ(row_value(t, "TRIM"), c.trim_text);
        EXPECT_TRUE(row_has_marker(t, "TRIM"));
    }
}

// These rows disappear when their fact is missing, unlike TRIM, which stays and says so.
TEST(ConnectionCard, SectorAndTransferRowsNeedTheirFacts) {
    DiskInfo d = nvme_disk();
    d.physical_sector.reset();
    d.max_transfer.reset();
    const Trace t = right_column(d);
    EXPECT_EQ(t.text("Setor lógico / físico"), nullptr);
    EXPECT_EQ(t.text("Maior transferência por comando"), nullptr);
}

TEST(UsageCard, OnlyWithAHealthLog) {
    const Trace t = right_column(bare_disk());
    // The connection card must be there, or the two null checks below would also pass on an empty
    // column.
    EXPECT_NE(t.text("Conexão"), nullptr);
    EXPECT_EQ(t.text("Uso desde novo"), nullptr);
    EXPECT_EQ(t.text("Tempo ligado"), nullptr);
}

TEST(UsageCard, EveryRowInOrderWithItsHoverTexts) {
    DiskInfo d = nvme_disk();
    // A count of 0 must appear as "0", neither hidden nor replaced by a dash.
    d.health->media_errors = 0;
    d.health->error_log_entries = 4;
    d.health->warning_temp_minutes = 90;
    const NvmeHealth& h = *d.health;
    const Trace t = right_column(d);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Tempo ligado", format_power_on_time(h.power_on_hours)},
        {"Vezes ligado", "812"},
        {"Desligamentos inesperados", "17"},
        {"Dados gravados", "9,60 TB"},
        {"Dados lidos", "12,5 TB"},
        {"Gravação média por dia ligado", "48,0 GB"},
        {"Comandos de leitura", "1.234.567"},
        {"Comandos de gravação", "7.654.321"},
        {"Tempo ocupado do controlador", format_minutes(1500)},
        {"Erros de mídia", "0"},
        {"Registros de erro", "4"},
        {"Tempo acima da temperatura de aviso", format_minutes(90)},
        {"Tempo acima da temperatura crítica", format_minutes(0)},
    };
    // The running position starts at the card's title, so the first row must come below it and
    // each later row below the one before.
    int previous = t.index_of("Uso desde novo");
    ASSERT_GE(previous, 0);
    for (const auto& [key, value] : rows) {
        EXPECT_EQ(row_value(t, key), value) << key;
        EXPECT_GT(t.index_of(key), previous) << key;
        previous = t.index_of(key);
        // Only these three rows carry a hover text; the marker must be missing from all the
        // others.
        const bool hover = key == "Desligamentos inesperados" || key == "Erros de mídia" ||
                           key == "Registros de erro";
        EXPECT_EQ(row_has_marker(t, key), hover) << key;
    }
    EXPECT_EQ(hover_over(t, "Desligamentos inesperados"),
              "Vezes em que o disco perdeu energia sem ser avisado (falta de luz, travamento, "
              "botão de desligar).");
    EXPECT_EQ(hover_over(t, "Erros de mídia"),
              "Dados que o SSD não conseguiu corrigir. Deve ser zero.");
    EXPECT_EQ(hover_over(t, "Registros de erro"),
              "Eventos registrados pelo controlador; nem todo registro é defeito.");
}

// The average needs at least 48 powered-on hours. At 47 the row is left out; at 48 the disk counts
// as 2 days, and 3 TB / 2 gives "1,50 TB".
TEST(UsageCard, DailyAverageFrom48Hours) {
    DiskInfo d = nvme_disk();
    d.health->data_written_bytes = 3e12;
    d.health->power_on_hours = 47;
    // The trace is a temporary that lasts until the end of this statement, so the pointer may be
    // compared here but not kept.
    EXPECT_EQ(right_column(d).text("Gravação média por dia ligado"), nullptr);
    d.health->power_on_hours = 48;
    EXPECT_EQ(row_value(right_column(d), "Gravação média por dia ligado"), "1,50 TB");
}

// Counts from 9,000,000,000,000,000 up are taken as saturated and shown as a dash. The write count
// is one below that limit and is still printed in full; the largest 64-bit value is well above it.
TEST(UsageCard, SaturatedCountersShowADash) {
    DiskInfo d = nvme_disk();
    d.health->power_cycles = std::numeric_limits<std::uint64_t>::max();
    d.health->host_read_commands = 9'000'000'000'000'000;
    d.health->host_write_commands = 8'999'999'999'999'999;
    const Trace t = right_column(d);
    EXPECT_EQ(row_value(t, "Vezes ligado"), "—");
    EXPECT_EQ(row_value(t, "Comandos de leitura"), "—");
    EXPECT_EQ(row_value(t, "Comandos de gravação"), "8.999.999.999.999.999");
}

}  // namespace
}  // namespace veltrimar
