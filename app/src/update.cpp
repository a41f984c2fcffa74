#include <algorithm>
#include <cmath>
#include <mutex>

#include <imgui.h>

#include "app.h"
#include "page.h"

namespace veltrimar {

namespace {

struct Snapshot {
    std::vector<DiskInfo> disks;
    SpeedMap speeds;
    bool scanned = false;
    bool elevated = false;
};

// page_fill, rgb(30, 30, 32).
constexpr ImU32 page_fill = IM_COL32(30, 30, 32, 255);

}  // namespace

std::optional<std::uint32_t> repair_selection(std::optional<std::uint32_t> selected,
                                              const std::vector<DiskInfo>& disks) {
    if (selected && std::any_of(disks.begin(), disks.end(),
                                [&](const DiskInfo& d) { return d.number == *selected; })) {
        return selected;
    }
    if (!disks.empty()) return disks.front().number;
    return std::nullopt;
}

void HealthSpeedApp::update_ui(const shell::RootArea& root) {
    Snapshot snapshot;
    {
        std::lock_guard lock(shared->mutex);
        snapshot.disks = shared->state.disks;
        snapshot.speeds = shared->state.speeds;
        snapshot.scanned = shared->state.scanned;
        snapshot.elevated = shared->state.elevated;
    }
    selected_disk = repair_selection(selected_disk, snapshot.disks);

    // The page panel lies exactly on the root area, corners on a 1/32-point grid.
    const float scale = root.scale > 0.0f ? root.scale : 1.0f;
    const auto grid = [scale](float pixels) { return std::round(pixels / scale * 32.0f) / 32.0f * scale; };
    const ImVec2 min(grid(root.x), grid(root.y));
    const ImVec2 max(grid(root.x + root.width), grid(root.y + root.height));
    ImGui::SetNextWindowPos(min);
    ImGui::SetNextWindowSize(ImVec2(max.x - min.x, max.y - min.y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(32.0f * scale, 24.0f * scale));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, page_fill);
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus |
                                       ImGuiWindowFlags_NoScrollWithMouse;
    const bool open = ImGui::Begin("##page", nullptr, flags);
    // Only the panel itself takes these; areas inside keep the theme's values.
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
    if (open) {
        show_page(*this, snapshot.disks, snapshot.elevated, snapshot.scanned, snapshot.speeds);
    }
    ImGui::End();
}

}  // namespace veltrimar
