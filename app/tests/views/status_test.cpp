/*
 * Checks the word and the palette colour that each of the four health levels listed here gets.
 */
#include "status.h"

#include <gtest/gtest.h>

namespace veltrimar {
namespace {

TEST(Status, EveryLevelHasItsWordAndColour) {
    struct Case {
        HealthLevel level;
        std::string_view word;
        ui::Color color;
    };
    // The rows are written out by hand, so a new level goes untested until it is added here.
    for (const Case& c : {Case{HealthLevel::NoData, "Sem dados", palette::muted_text},
                          Case{HealthLevel::Good, "Bom", palette::good_blue},
                          Case{HealthLevel::Attention, "Atenção", palette::warning_amber},
                          Case{HealthLevel::Bad, "Ruim", palette::bad_red}}) {
        EXPECT_EQ(status_word(c.level), c.word);
        EXPECT_EQ(status_color(c.level), c.color);
    }
}

}  // namespace
}  // namespace veltrimar
