/*
 * Draws the cache card, the volumes card and the detail columns from fixture disks, then checks
 * the recorded trace of texts and fills. The card tests change a few fields of a disk and draw
 * through draw_in_column, whose fixed width makes right edges computable. The column tests call
 * the column layout itself, to check which cards appear and the space between them. Items found in
 * a trace are pointers, so each test keeps its trace in a local variable while it uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "info/cards.h"
#include "info_fixtures.h"
#include "labels.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using test::bare_disk;
using test::hover_over;
using test::nvme_disk;
using test::row_has_marker;
using test::row_value;
using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

constexpr std::string_view kNoDetails =
    "Este disco não informa ao Windows os detalhes de cache e memória.";
constexpr std::string_view kSlc =
    "O tamanho do cache SLC (a parte rápida da gravação) não é informado por nenhum SSD: ele é "
    "medido na prática pelo teste de velocidade sustentada.";
constexpr std::string_view kCacheHover =
    "Memória rápida em que o SSD junta as gravações antes de gravar na memória flash.";

// Draws a single card at the top left of an area 500 points wide; checks of a right edge, such as
// 500 - 16, depend on that width. Any card function with this signature can be passed.
Trace draw_in_column(const DiskInfo& d, void (*card)(ui::Ui&, const DiskInfo&)) {
    ui::test::Harness h;
    return h.settle([&](ui::Ui& ui) {
        ui.child_at({{0, 0}, {500, 800}}, [&](ui::Ui& c) { card(c, d); });
    });
}

TEST(CacheCard, WithoutIdentityOnlyWindowsStateAndTheNotes) {
    struct Case {
        CacheState state;
        std::optional<std::string> row;
    };
    // An unknown state leaves the row out altogether, which row_value reports as nullopt; the two
    // known states give a row without marker or hover text.
    for (const Case& c :
         {Case{CacheState::Unknown, std::nullopt}, Case{CacheState::Enabled, "Ligado no Windows"},
          Case{CacheState::Disabled, "Desligado no Windows"}}) {
        DiskInfo d = bare_disk();
        d.write_cache = c.state;
        const Trace t = draw_in_column(d, show_cache_card);
        EXPECT_EQ(row_value(t, "Cache de gravação"), c.row);
        EXPECT_FALSE(row_has_marker(t, "Cache de gravação"));
        EXPECT_EQ(hover_over(t, "Cache de gravação"), std::nullopt);
        EXPECT_EQ(t.text("Memória do computador emprestada (HMB)"), nullptr);
        const std::vector<std::string> texts = t.texts();
        // Stops the test before `size() - 2` could wrap around on a shorter list.
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[texts.size() - 2], kNoDetails);
        EXPECT_EQ(texts.back(), kSlc);
    }
}

// The cache row joins two sources, what the drive reports and the Windows setting, in one value.
// With drive details present the general "no details" note goes away, while the SLC note still
// comes last.
TEST(CacheCard, NvmeRowsWithTheirHoverText) {
    DiskInfo d = nvme_disk();
    d.write_cache = CacheState::Disabled;
    // A preferred size of 0 alone decides "Não pede"; the 16 MiB minimum set next must not turn it
    // into a request.
    d.nvme->hmb_preferred_bytes = 0;
    d.nvme->hmb_min_bytes = 16u << 20;
    const Trace t = draw_in_column(d, show_cache_card);
    EXPECT_EQ(row_value(t, "Cache de gravação"), "Sim (volátil) · desligado no Windows");
    EXPECT_TRUE(row_has_marker(t, "Cache de gravação"));
    EXPECT_EQ(hover_over(t, "Cache de gravação"), std::string(kCacheHover));
    EXPECT_EQ(row_value(t, "Memória do computador emprestada (HMB)"), "Não pede");
    EXPECT_FALSE(row_has_marker(t, "Memória do computador emprestada (HMB)"));
    EXPECT_EQ(row_value(t, "Estados de energia"), "5");
    EXPECT_NE(t.text(hmb_note(*d.nvme)), nullptr);
    EXPECT_EQ(t.text(kNoDetails), nullptr);
    EXPECT_EQ(t.texts().back(), kSlc);
}

TEST(CacheCard, NvmeAskingForHostMemory) {
    DiskInfo d = nvme_disk();
    // Sizes are shown in decimal units: 64 << 20 is 67,108,864 bytes, hence "67,1 MB", and 32 <<
    // 20 is 33,554,432, hence "33,6 MB".
    d.nvme->hmb_preferred_bytes = 64u << 20;
    d.nvme->hmb_min_bytes = 32u << 20;
    d.nvme->power_states = 1234;
    const Trace t = draw_in_column(d, show_cache_card);
    EXPECT_EQ(row_value(t, "Memória do computador emprestada (HMB)"),
              "Pede 67,1 MB (mínimo 33,6 MB)");
    // A plain number without the thousands dot that other counts get.
    EXPECT_EQ(row_value(t, "Estados de energia"), "1234");
}

// Returns the fill of this colour after passing over `skip` earlier ones, or null when there are
// too few. The colour is tested first, so fills of other colours don't use up `skip`: with 1, the
// second match is returned.
const Item* first_fill(const Trace& t, ui::Color color, int skip = 0) {
    for (const Item* f : t.of(Kind::Fill))
        if (f->color == color && skip-- == 0) return f;
    return nullptr;
}

TEST(VolumesCard, TitleTagFileSystemBarAndFreeText) {
    const DiskInfo d = nvme_disk();
    const Trace t = draw_in_column(d, show_volumes_card);
    const Item* title = t.text("Sistema (C:)");
    const Item* tag = t.text("Windows");
    const Item* fs = t.text("NTFS");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(tag, nullptr);
    ASSERT_NE(fs, nullptr);
    EXPECT_EQ(title->family, ui::family::bold);
    EXPECT_EQ(tag->size, 12);
    EXPECT_EQ(tag->color, palette::dim_text);
    EXPECT_EQ(fs->size, 12);
    EXPECT_EQ(fs->color, palette::muted_text);
    // The file system name ends at the card's inner edge, 16 points in from the 500-point width.
    EXPECT_NEAR(fs->rect.max.x, 500 - 16, 0.5f);

    const Item* track = first_fill(t, palette::bar_track);
    const Item* used = first_fill(t, palette::good_blue);
    ASSERT_NE(track, nullptr);
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(track->rect.height(), 6);
    EXPECT_EQ(track->radius, 3);
    // 250 GB free of 1,00 TB leaves 750 GB used, so the blue part covers 0.75 of the track.
    EXPECT_NEAR(used->rect.width(), 0.75f * track->rect.width(), 0.01f);

    const Item* free = t.text("250 GB livres de 1,00 TB");
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->size, 12.5f);
    EXPECT_EQ(free->color, palette::bright_text);
}

// Two volumes for which used / total has no sensible value: E: has a total of 0, which would
// divide by zero, and F: has 150 bytes free of 100, which would make the used part negative. Both
// keep their track and their text, with the numbers shown as they are.
TEST(VolumesCard, EmptyAndOverfullVolumesShowAnEmptyBar) {
    DiskInfo d = nvme_disk();
    VolumeInfo e;
    e.letter = "E:";
    VolumeInfo f;
    f.letter = "F:";
    f.label = "Backup";
    f.total_bytes = 100;
    f.free_bytes = 150;
    d.volumes = {e, f};
    const Trace t = draw_in_column(d, show_volumes_card);
    EXPECT_NE(t.text("E:"), nullptr);
    EXPECT_NE(t.text("Backup (F:)"), nullptr);
    // Neither volume is marked as the Windows one, so the tag must not appear.
    EXPECT_EQ(t.text("Windows"), nullptr);
    EXPECT_NE(t.text("0 B livres de 0 B"), nullptr);
    EXPECT_NE(t.text("150 B livres de 100 B"), nullptr);
    // Track only: no sliver of blue.
    EXPECT_NE(first_fill(t, palette::bar_track, 1), nullptr);
    EXPECT_EQ(first_fill(t, palette::good_blue), nullptr);
    // 6 points of space after each volume, on top of the item spacing.
    const Item* first_free = t.text("0 B livres de 0 B");
    const Item* second_title = t.text("Backup (F:)");
    EXPECT_GE(second_title->rect.min.y - first_free->rect.max.y, 6 + 6 - 0.5f);
}

TEST(DetailColumns, NoSpaceAfterTheLastCardOfTheLeftColumn) {
    DiskInfo d = nvme_disk();
    // Without volumes the left column ends with a different set of cards, two instead of three,
    // and still must not leave a gap below the last one.
    d.volumes.clear();
    bool show_serial = false;
    ui::Rect column{};
    ui::test::Harness h;
    const Trace t = h.settle([&](ui::Ui& ui) {
        column = ui.column([&](ui::Ui& c) { show_info_detail_columns(c, 0, d, show_serial, d.health); });
    });
    const std::vector<const Item*> fills = t.of(Kind::Fill);
    ASSERT_FALSE(fills.empty());
    float bottom = 0;
    // Cards are the fills recorded as "frame"; other fills, such as bars, don't count towards the
    // bottom edge.
    for (const Item* f : fills)
        if (f->widget == "frame") bottom = std::max(bottom, f->rect.max.y);
    EXPECT_EQ(column.max.y, bottom);
}

TEST(DetailColumns, VolumesCardOnlyForADiskWithVolumes) {
    for (const bool with_volumes : {true, false}) {
        DiskInfo d = nvme_disk();
        if (!with_volumes) d.volumes.clear();
        bool show_serial = false;
        ui::test::Harness h;
        const Trace t =
            h.settle([&](ui::Ui& ui) { test::draw_detail_columns(ui, d, show_serial); });
        EXPECT_EQ(t.text("Volumes neste disco") != nullptr, with_volumes);
        // Cards of column 0 stand 12 points apart (plus the item spacing).
        std::vector<const Item*> left;
        // The left edge tells the columns apart: only frames starting within the first 10 points
        // belong to column 0.
        for (const Item* f : t.of(Kind::Fill))
            if (f->widget == "frame" && f->rect.min.x < 10) left.push_back(f);
        ASSERT_EQ(left.size(), with_volumes ? 3u : 2u);
        // Neighbours are compared in drawing order, which is top to bottom, so each gap should be
        // 12 + 6 = 18 points.
        for (std::size_t i = 1; i < left.size(); ++i) {
            EXPECT_NEAR(left[i]->rect.min.y - left[i - 1]->rect.max.y, 12 + 6, 0.5f);
        }
    }
}

}  // namespace
}  // namespace veltrimar
