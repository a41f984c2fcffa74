// Temporary page: the header title and the loading row or the disk names, until the
// real page with its header, cards and tabs replaces this file.
#include "page.h"

#include <cmath>

#include <imgui.h>

namespace veltrimar {

namespace {

void spinner(float side) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(side, side));
    const ImVec2 centre(at.x + side / 2.0f, at.y + side / 2.0f);
    const float start = static_cast<float>(ImGui::GetTime()) * 6.0f;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->PathArcTo(centre, side * 0.4f, start, start + 4.0f, 24);
    draw->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, side * 0.1f);
}

}  // namespace

void show_page(HealthSpeedApp& app, const std::vector<DiskInfo>& disks, bool /*elevated*/,
               bool scanned, const SpeedMap& /*speeds*/) {
    ImGui::TextUnformatted("Saúde e velocidade");
    ImGui::TextUnformatted("Discos");
    if (!scanned) {
        spinner(ImGui::GetFrameHeight());
        ImGui::SameLine();
        ImGui::TextColored(ImVec4(163 / 255.0f, 163 / 255.0f, 171 / 255.0f, 1.0f), "Lendo os discos…");
        return;
    }
    if (disks.empty()) {
        ImGui::TextUnformatted("Nenhum disco encontrado.");
        return;
    }
    for (const DiskInfo& disk : disks) {
        const bool selected = app.selected_disk == disk.number;
        ImGui::BulletText("%s%s", disk.model.c_str(), selected ? "  ●" : "");
    }
}

}  // namespace veltrimar
