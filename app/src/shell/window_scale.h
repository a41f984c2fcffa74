// What the shell derives from the monitor's content scale (pixels per point): the
// window's minimum inner size and the ImGui style. Both are made from the sizes in
// points each time, so that a change of monitor never compounds scales or roundings.
#pragma once

#include <cmath>
#include <cstdlib>
#include <optional>

#include <imgui.h>

#include "shell/shell.h"

namespace veltrimar::shell {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The minimum inner size in pixels; none when the options set no minimum.
inline std::optional<PixelSize> min_inner_pixels(const WindowOptions& options, float scale_x, float scale_y) {
    if (!(options.min_inner_width > 0.0f && options.min_inner_height > 0.0f)) return std::nullopt;
    return PixelSize{static_cast<int>(std::lround(options.min_inner_width * scale_x)),
                     static_cast<int>(std::lround(options.min_inner_height * scale_y))};
}

// The size a window should have after a change of scale to keep its size in points;
// none when it already has it (within a pixel). Windows resizes the window before the
// new scale is reported, while the old minimum still applies, so a move to a lower
// scale can leave the window larger than it was.
inline std::optional<PixelSize> size_keeping_points(PixelSize now, float points_width,
                                                    float points_height, float new_scale) {
    if (!(new_scale > 0.0f) || !(points_width > 0.0f) || !(points_height > 0.0f)) return std::nullopt;
    const PixelSize want{static_cast<int>(std::lround(points_width * new_scale)),
                         static_cast<int>(std::lround(points_height * new_scale))};
    if (std::abs(want.width - now.width) <= 1 && std::abs(want.height - now.height) <= 1) return std::nullopt;
    return want;
}

// The style in points as drawn at `scale`.
inline ImGuiStyle scaled_style(ImGuiStyle in_points, float scale) {
    if (scale > 0.0f && scale != 1.0f) in_points.ScaleAllSizes(scale);
    return in_points;
}

}  // namespace veltrimar::shell
