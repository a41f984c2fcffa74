// The whole page from the keyboard: the focus order, activation and scrolling.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "page.h"
#include "sample_disks.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using Key = ui::test::Harness::Key;
using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

constexpr ui::Vec2 window{1000, 450};  // shorter than the page: it scrolls

class PageKeyboard : public ::testing::Test {
  protected:
    ui::test::Harness h{window};
    HealthSpeedApp app;
    std::vector<DiskInfo> disks;
    Trace first;

    PageKeyboard() {
        app.refresh_requested = std::make_shared<RefreshFlag>(false);
        app.selected_disk = 0;
        DiskInfo system = samples::system_nvme(0);
        system.serial = "S69ENF0R812345X";
        DiskInfo refused = samples::disk(1, "WD_BLACK SN770 2TB", BusTag::Nvme);
        refused.health_note = "Abra como administrador para ler a saúde.";
        disks = {system, refused};
    }
    void draw(ui::Ui& ui) {
        ui.child_at({{0, 0}, window},
                    [&](ui::Ui& area) { show_page(area, app, disks, false, true, {}); });
    }
    auto draw_fn() {
        return [this](ui::Ui& ui) { draw(ui); };
    }
    void SetUp() override { first = h.settle(draw_fn()); }
    void press(Key k, bool shift = false) { h.key(k, draw_fn(), shift); }
    static std::vector<const Item*> cards(const Trace& t) {
        std::vector<const Item*> out;
        for (const Item* w : t.of(Kind::Widget))
            if (w->widget == "interact") out.push_back(w);
        return out;
    }
    // A widget of the trace by its caption; a missing one fails the test, not the run.
    static const Item& widget(const Trace& t, const char* caption) {
        static const Item missing{};
        const Item* w = t.widget(caption);
        if (!w) ADD_FAILURE() << "no widget \"" << caption << "\"";
        return w ? *w : missing;
    }
    // The focus stops in reading order: the toolbar from the left, the cards, the
    // enabled tab, the eye button.
    std::vector<std::uint32_t> stops() const {
        std::vector<std::uint32_t> ids{widget(first, "🛡  Abrir como administrador").id,
                                       widget(first, "⟳  Atualizar").id};
        for (const Item* c : cards(first))
            ids.push_back(c->id);
        ids.push_back(widget(first, "Informações").id);
        ids.push_back(widget(first, "👁").id);
        return ids;
    }
};

TEST_F(PageKeyboard, TabVisitsEveryClickableWidgetInReadingOrderAndWraps) {
    const std::vector<std::uint32_t> order = stops();
    ASSERT_EQ(order.size(), 6u);
    for (std::size_t i = 0; i <= order.size(); ++i) {
        press(Key::Tab);
        EXPECT_EQ(h.focused(), order[i % order.size()]) << "Tab " << i + 1;
    }
    for (const char* disabled : {"Velocidade", "Sustentada", "Simulações", "Superfície", "Ranking"})
        EXPECT_FALSE(widget(first, disabled).enabled) << disabled;
}

TEST_F(PageKeyboard, SpaceOnASecondCardSelectsItsDisk) {
    for (int i = 0; i < 4; ++i)
        press(Key::Tab);
    ASSERT_EQ(cards(first).size(), 2u);
    ASSERT_EQ(h.focused(), cards(first)[1]->id);
    press(Key::Space);
    EXPECT_EQ(app.selected_disk, 1u);
}

TEST_F(PageKeyboard, EnterOnAtualizarAsksForAFullScan) {
    press(Key::Tab);
    press(Key::Tab);
    ASSERT_EQ(h.focused(), widget(first, "⟳  Atualizar").id);
    press(Key::Enter);
    EXPECT_TRUE(app.refresh_requested->load());
}

TEST_F(PageKeyboard, TheEyeButtonBelowTheWindowIsScrolledIntoViewAndToggles) {
    ASSERT_GT(widget(first, "👁").rect.min.y, window.y);
    press(Key::Tab, true);  // backwards: the last stop
    const Trace t = h.settle(draw_fn());
    const Item& eye = widget(t, "👁");
    EXPECT_EQ(h.focused(), eye.id);
    EXPECT_GE(eye.rect.min.y, 0);
    EXPECT_LE(eye.rect.max.y, window.y);
    press(Key::Space);
    EXPECT_TRUE(app.show_serial);
    press(Key::Space);
    EXPECT_FALSE(app.show_serial);
    // Round to the header's first button: the page is back at its very top, the
    // header's picture and margin with it, not just scrolled far enough for the button.
    press(Key::Tab);
    const Trace top = h.settle(draw_fn());
    EXPECT_EQ(h.focused(), stops()[0]);
    EXPECT_EQ(widget(top, "🛡  Abrir como administrador").rect.min.y,
              widget(first, "🛡  Abrir como administrador").rect.min.y);
}

}  // namespace
}  // namespace veltrimar
