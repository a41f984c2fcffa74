/*
 * Checks the page header: the logo and titles, the refresh button, and the button that restarts
 * the program as administrator. The Header fixture connects a HealthSpeedApp to a fake system
 * layer and a window-command object that only counts closes, so a click can be followed to its
 * effect without starting a process or closing a window. Its click helper settles the layout,
 * finds a button by caption and clicks its centre. The rule for offering the restart is also
 * tested on its own through offers_relaunch, without drawing.
 */
#include "header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_sys.h"
#include "relaunch.h"
#include "sample_disks.h"
#include "shell/commands.h"
#include "ui/palette.h"
#include "ui_harness.h"

namespace veltrimar {
namespace {

using ui::trace::Item;
using ui::trace::Kind;
using ui::trace::Trace;

// These captions are also the keys for finding the buttons in the trace, so they must match the
// drawn text exactly, including both spaces after the symbol.
constexpr const char* refresh = "⟳  Atualizar";
constexpr const char* admin = "🛡  Abrir como administrador";
// Contains "administrador", the word that makes the header offer the restart.
const std::string refused_note =
    "O Windows recusou a leitura da saúde: abra o programa como administrador.";

// Receives the close request that a successful restart sends through the installed window
// commands.
struct Closer final : shell::WindowCommands {
    int closes = 0;
    void close_window() override { ++closes; }
};

class Header : public ::testing::Test {
protected:
    ui::test::Harness h;
    // Declared before app, which keeps a raw pointer to it. Members are destroyed in reverse
    // order, so the fake outlives the app.
    sys::FakeSys fake;
    Closer closer;
    HealthSpeedApp app;
    bool elevated = false;
    std::vector<DiskInfo> disks{samples::system_nvme(0), samples::disk(1, "WDC"), samples::disk(2, "Kingston")};

    Header() {
        // The refresh button stores into this shared flag. It starts as false so that a click can
        // be seen.
        app.refresh_requested = std::make_shared<RefreshFlag>(false);
        app.sys = &fake;
        fake.executable = u"C:\\Programas\\Veltrimar\\veltrimar.exe";
        shell::install_window_commands(&closer);
    }
    // Runs before the members are destroyed, so the installed pointer is cleared while closer
    // still exists and does not dangle into the next test.
    ~Header() override { shell::install_window_commands(nullptr); }

    void draw(ui::Ui& ui) {
        // The page is 1000 wide and starts at x 0, so the right end of the header is x 1000 in the
        // checks below.
        ui.child_at({{0, 0}, {1000, 200}}, [&](ui::Ui& page) {
            page.row([&](ui::Ui& row) { show_header(row, app, elevated, disks); });
        });
    }
    Trace settle() {
        return h.settle([&](ui::Ui& ui) { draw(ui); });
    }
    Trace click(const char* caption) {
        const Trace t = settle();
        const Item* button = t.widget(caption);
        // An EXPECT with an early return, because ASSERT macros work only in functions that return
        // void. A missing button is reported and the settled trace is returned without a click.
        EXPECT_NE(button, nullptr) << caption;
        if (button == nullptr) return t;
        return h.click(button->rect.center(), [&](ui::Ui& ui) { draw(ui); });
    }
};

TEST_F(Header, LogoTileTitleAndSubtitle) {
    const Trace t = settle();
    const Item* tile = t.of(Kind::Widget)[0];
    EXPECT_EQ(tile->widget, "area");
    EXPECT_EQ(tile->rect.size(), (ui::Vec2{52, 52}));
    EXPECT_EQ(tile->rect.min.x, 0);
    EXPECT_EQ(tile->id, 0u);  // hover only
    const Item* fill = t.of(Kind::Fill)[0];
    EXPECT_EQ(fill->rect, tile->rect);
    EXPECT_EQ(fill->radius, 13);
    EXPECT_EQ(fill->color, palette::accent);
    // The tile has no outline: either nothing is stroked, or the first stroke belongs to another
    // rectangle.
    EXPECT_TRUE(t.of(Kind::Stroke).empty() || t.of(Kind::Stroke)[0]->rect != tile->rect);

    const Item* glyph = t.text("◔");
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->size, 26);
    EXPECT_EQ(glyph->family, ui::family::proportional);
    EXPECT_EQ(glyph->color, palette::white);
    EXPECT_NEAR(glyph->rect.center().x, tile->rect.center().x, 0.01);
    EXPECT_NEAR(glyph->rect.center().y, tile->rect.center().y, 0.01);

    const Item* title = t.text("Saúde e velocidade");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->size, 22);
    EXPECT_EQ(title->family, ui::family::bold);
    EXPECT_EQ(title->color, palette::bright_text);
    // The 52-wide tile plus gaps of 8 and 6 puts the title at x 66. The subtitle shares this left
    // edge.
    EXPECT_EQ(title->rect.min.x, 52 + 8 + 6);
    const Item* subtitle = t.text("Specs, temperatura, vida útil e testes de velocidade de cada disco");
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->size, 14);
    EXPECT_EQ(subtitle->family, ui::family::proportional);
    EXPECT_EQ(subtitle->color, palette::muted_text);
    EXPECT_EQ(subtitle->rect.min.x, title->rect.min.x);
    EXPECT_NEAR(subtitle->rect.min.y, title->rect.max.y + 6, 0.5);
}

TEST_F(Header, RefreshStandsAtTheRightEndWithItsHoverText) {
    const Trace t = settle();
    const Item* button = t.widget(refresh);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->rect.max.x, 1000);
    EXPECT_EQ(button->size, 14);
    EXPECT_EQ(button->hover_text, "Lê de novo os discos e a saúde de cada um");
    // The sample disks carry no note that asks for the administrator, so the second button is
    // absent.
    EXPECT_EQ(t.widget(admin), nullptr);
}

TEST_F(Header, RefreshClickStoresTheFlag) {
    const Trace t = click(refresh);
    EXPECT_TRUE(t.widget(refresh)->clicked);
    EXPECT_TRUE(app.refresh_requested->load());
    // Without this reset the second check would pass on the value left by the first click.
    app.refresh_requested->store(false);  // as the monitor's next tick does
    click(refresh);
    EXPECT_TRUE(app.refresh_requested->load());
    EXPECT_EQ(closer.closes, 0);
}

// One decision about offering the restart: whether the program is elevated, the notes of the
// disks, and the expected answer.
struct AdminCase {
    const char* what;
    bool elevated;
    // One disk is made per entry, and nullopt gives a disk without a note.
    std::vector<std::optional<std::string>> notes;
    bool shown;
};

class AdminButton : public ::testing::TestWithParam<AdminCase> {};

TEST_P(AdminButton, ShowsOnlyWhenNotElevatedAndANoteAsksForTheAdministrator) {
    const AdminCase& c = GetParam();
    std::vector<DiskInfo> list;
    for (std::size_t i = 0; i < c.notes.size(); ++i) {
        list.push_back(samples::disk(static_cast<std::uint32_t>(i), "D"));
        list.back().health_note = c.notes[i];
    }
    EXPECT_EQ(offers_relaunch(c.elevated, list), c.shown);
}

// One matching note is enough, wherever its disk stands in the list. The match is a case-sensitive
// search for part of the text: "Administrador" with a capital does not count, but
// "xadministradores" does. An elevated program gets no offer even with a matching note.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdminButton,
    ::testing::Values(
        AdminCase{"third_disk_asks", false, {std::nullopt, "Sem registro de saúde.", refused_note}, true},
        AdminCase{"elevated", true, {refused_note}, false},
        AdminCase{"empty_list", false, {}, false},
        AdminCase{"no_notes", false, {std::nullopt, std::nullopt}, false},
        AdminCase{"other_note", false, {"Este disco não informa saúde ao Windows."}, false},
        AdminCase{"capitalised", false, {"Abra como Administrador."}, false},
        AdminCase{"word_inside", false, {"xadministradores"}, true}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

TEST_F(Header, BothButtonsRightToLeftWhenRelaunchHelps) {
    disks[2].health_note = refused_note;
    const Trace t = settle();
    const Item* r = t.widget(refresh);
    const Item* a = t.widget(admin);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(r->rect.max.x, 1000);
    // Refresh keeps the right end and the administrator button goes 8 points to its left, so its
    // arrival does not move refresh.
    EXPECT_EQ(a->rect.max.x, r->rect.min.x - 8);
    EXPECT_EQ(a->rect.center().y, r->rect.center().y);
    EXPECT_EQ(a->hover_text,
              "O Windows só entrega a saúde de alguns SSDs ao app aberto como administrador.");
    // The note is still there. Elevation alone removes the button.
    elevated = true;
    EXPECT_EQ(settle().widget(admin), nullptr);
}

TEST_F(Header, RelaunchThatStartsClosesTheWindow) {
    disks[0].health_note = refused_note;
    // ShellExecuteW reports success with a value above 32, so 42 means the new process was
    // started.
    fake.shell_execute_result = 42;
    click(admin);
    const std::vector<sys::Call> calls = fake.calls_of("ShellExecuteW");
    ASSERT_EQ(calls.size(), 1u);
    // The "runas" verb makes Windows ask for elevation before it starts the program.
    EXPECT_EQ(calls[0].verb, "runas");
    EXPECT_EQ(calls[0].path, "C:\\Programas\\Veltrimar\\veltrimar.exe");
    EXPECT_EQ(calls[0].params, std::nullopt);
    EXPECT_EQ(calls[0].dir, std::nullopt);
    EXPECT_EQ(calls[0].show, sys::sw_shownormal);
    EXPECT_EQ(closer.closes, 1);
    // The restart path must not also ask for a refresh.
    EXPECT_FALSE(app.refresh_requested->load());
}

TEST_F(Header, RelaunchDeclinedOrFailedKeepsTheWindow) {
    disks[0].health_note = refused_note;
    // 32 is the highest value that still means failure. The others cover an ordinary error code,
    // zero and a negative number, which has to be compared as signed to count as a failure.
    for (const std::intptr_t result : {32, 5, 0, -1}) {
        fake.shell_execute_result = result;
        const Trace t = click(admin);
        EXPECT_EQ(closer.closes, 0) << result;
        EXPECT_NE(t.widget(admin), nullptr);
    }
    // One call per result shows that each click reached the system, so the window stayed open
    // because of the result and not because of a missed click.
    EXPECT_EQ(fake.calls_of("ShellExecuteW").size(), 4u);
}

TEST_F(Header, RelaunchWithoutTheExecutablePathDoesNothing) {
    disks[0].health_note = refused_note;
    // With no path to return, the lookup is tried once and the click ends there, before anything
    // is launched or closed.
    fake.executable.reset();
    click(admin);
    EXPECT_EQ(fake.calls_of("GetModuleFileNameW").size(), 1u);
    EXPECT_TRUE(fake.calls_of("ShellExecuteW").empty());
    EXPECT_EQ(closer.closes, 0);
}

}  // namespace
}  // namespace veltrimar
