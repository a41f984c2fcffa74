// Cost of one whole page frame from a snapshot: header, the disk cards, the tab bar and
// the Informações tab of the selected disk, without the graphics backend. Every frame
// judges health and formats every value again, as the window does.
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <string>
#include <vector>

#include "app.h"
#include "page.h"
#include "ui/context.h"
#include "ui/fonts.h"
#include "ui/ui.h"

namespace {

using namespace veltrimar;

// Fills nearly every field that the page can show, so that the frame pays for formatting real
// values. The number n varies the texts and readings from disk to disk: temperatures run from 40
// to 59 and wear from 0 to 99.
DiskInfo nvme_disk(std::uint32_t n) {
    DiskInfo d;
    d.number = n;
    d.model = "Samsung SSD 980 PRO 1TB #" + std::to_string(n);
    d.bus = {BusTag::Nvme, 17};
    d.size_bytes = 1'000'204'886'016;
    d.seek_penalty = false;
    d.trim = true;
    d.serial = "S69ENF0R8" + std::to_string(10000 + n);
    NvmeIdentity id;
    id.pci_vendor_id = 0x144D;
    id.model = d.model;
    id.serial = *d.serial;
    id.firmware = "5B2QGXA7";
    id.warning_temp_c = 82;
    id.critical_temp_c = 85;
    d.nvme = id;
    NvmeHealth h;
    h.temperature_c = 40 + static_cast<std::int32_t>(n % 20);
    h.available_spare = 100;
    h.spare_threshold = 10;
    h.percentage_used = n % 100;
    h.data_read_bytes = 2.4e13;
    h.data_written_bytes = 1.8e13;
    h.power_on_hours = 6'512;
    h.sensors_c = {41, 47};
    d.health = h;
    VolumeInfo v;
    // The remainder keeps the letter between C and Z: disk 23 gets Z and disk 24 starts again at
    // C. With 64 disks letters therefore repeat.
    v.letter = std::string(1, static_cast<char>('C' + n % 24)) + ":";
    v.label = "Dados";
    v.file_system = "NTFS";
    v.total_bytes = 999'000'000'000;
    v.free_bytes = 412'000'000'000;
    v.is_system = n == 0;
    d.volumes = {v};
    return d;
}

void BM_PageFrame(benchmark::State& state) {
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1240, 860);
    io.DeltaTime = 1.0f / 60.0f;
    // Keeps ImGui from reading or writing a settings file, which would carry state from one run to
    // the next.
    io.IniFilename = nullptr;
    // Lets ImGui split large draw lists by vertex offset, so a frame with many cards is not bound
    // to 65,536 vertices by 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::GetStyle().ItemSpacing = ImVec2(8, 6);
    ImGui::GetStyle().FramePadding = ImVec2(12, 5);
    ui::FontSet set = ui::default_font_set();
    // Has to come before `install_fonts`, since the page draws in the bold family as well.
    set.families["bold"] = set.families["proportional"];
    ui::install_fonts(set, 1.0f);

    std::vector<DiskInfo> disks;
    SpeedMap speeds;
    for (std::uint32_t n = 0; n < static_cast<std::uint32_t>(state.range(0)); ++n) {
        disks.push_back(nvme_disk(n));
        speeds[n] = {85e6, 12.4e6};
    }
    HealthSpeedApp app;
    app.refresh_requested = std::make_shared<RefreshFlag>(false);
    // Disk 0 exists for both list lengths, 4 and 64, so there is a selected disk to show details
    // for.
    app.selected_disk = 0;
    const auto draw = [&](ui::Ui& root) { show_page(root, app, disks, false, true, speeds); };
    for (auto _ : state) {
        // `NewFrame` and `Render` must enclose the drawing. Context, fonts and disks are made once
        // outside the loop and are not timed.
        ImGui::NewFrame();
        ui::run_frame(draw);
        ImGui::Render();
    }
    ImGui::DestroyContext(context);
}
BENCHMARK(BM_PageFrame)->Arg(4)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
