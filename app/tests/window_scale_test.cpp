// What follows the monitor's scale: the minimum size and the style.
#include <gtest/gtest.h>

#include "shell/window_scale.h"
#include "theme.h"

namespace veltrimar::shell {
namespace {

// Each axis uses its own scale: 920 × 620 at 1.75 and 1.5 gives 1610 × 930. If either side is 0
// there is no minimum at all, not one for the other side only.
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

// The wanted size is points times scale, and no value means "leave the window as it is". At 1.25,
// 1240 × 860 points are 1550 × 1075 pixels, so a width of 1551 is close enough. A width of 0
// points or a scale of 0 gives nothing to work from.
TEST(WindowScale, SizeInPointsKeptAcrossAChangeOfScale) {
    struct Case {
        PixelSize now;
        float points_w, points_h, scale;
        std::optional<PixelSize> want;
    };
    for (const Case c : {
             // 150 % → 100 %: Windows kept the old minimum of 1380 × 930 pixels.
             Case{{1380, 930}, 1240, 860, 1.0f, PixelSize{1240, 860}},
             // 100 % → 200 %: Windows already gave the size in points; nothing to do.
             Case{{2480, 1720}, 1240, 860, 2.0f, std::nullopt},
             Case{{1551, 1075}, 1240, 860, 1.25f, std::nullopt},  // within a pixel
             Case{{1000, 700}, 0, 860, 1.0f, std::nullopt},        // no frame drawn yet
             Case{{1000, 700}, 1240, 860, 0.0f, std::nullopt},
         }) {
        EXPECT_EQ(size_keeping_points(c.now, c.points_w, c.points_h, c.scale), c.want)
            << c.now.width << " " << c.scale;
    }
}

// Builds a fresh style on each call, so a scaled copy can be compared with untouched theme values.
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
    // Scaling must touch sizes only; colours stay the same, and a scale of 1 leaves the scrollbar
    // size unchanged.
    EXPECT_EQ(style.Colors[ImGuiCol_Text].x, themed().Colors[ImGuiCol_Text].x);
    EXPECT_EQ(scaled_style(themed(), 1.0f).ScrollbarSize, themed().ScrollbarSize);
}

}  // namespace
}  // namespace veltrimar::shell
