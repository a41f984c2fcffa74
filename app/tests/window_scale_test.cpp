// What follows the monitor's scale: the minimum size and the style.
#include <gtest/gtest.h>

#include "shell/window_scale.h"
#include "theme.h"

namespace veltrimar::shell {
namespace {

TEST(WindowScale, MinimumSizeInPixels) {
    struct Case {
        float width, height, scale_x, scale_y;
        std::optional<PixelSize> want;
    };
    for (const Case c : {Case{920, 620, 1, 1, PixelSize{920, 620}}, Case{920, 620, 2, 2, PixelSize{1840, 1240}},
                         Case{920, 620, 1.25f, 1.25f, PixelSize{1150, 775}}, Case{920, 620, 1.75f, 1.5f, PixelSize{1610, 930}},
                         Case{0, 620, 2, 2, std::nullopt}, Case{920, 0, 2, 2, std::nullopt}}) {
        WindowOptions options;
        options.min_inner_width = c.width;
        options.min_inner_height = c.height;
        EXPECT_EQ(min_inner_pixels(options, c.scale_x, c.scale_y), c.want) << c.width << " " << c.scale_x;
    }
}

ImGuiStyle themed() {
    ImGuiStyle style;
    apply_theme(style);
    return style;
}

TEST(WindowScale, ThemeSizesFollowTheScale) {
    const ImGuiStyle style = scaled_style(themed(), 2.0f);
    EXPECT_EQ(style.ItemSpacing.x, 16.0f);
    EXPECT_EQ(style.ItemSpacing.y, 12.0f);
    EXPECT_EQ(style.FramePadding.x, 24.0f);
    EXPECT_EQ(style.FramePadding.y, 10.0f);
    EXPECT_EQ(style.Colors[ImGuiCol_Text].x, themed().Colors[ImGuiCol_Text].x);
    EXPECT_EQ(scaled_style(themed(), 1.0f).ScrollbarSize, themed().ScrollbarSize);
}

}  // namespace
}  // namespace veltrimar::shell
