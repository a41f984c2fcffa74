// Disks and trace look-ups shared by the Informações view tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bus.h"
#include "info/info.h"
#include "types.h"
#include "ui/trace.h"
#include "ui/ui.h"

namespace veltrimar::test {

// An internal NVMe SSD with identity, a healthy log and one system volume.
inline DiskInfo nvme_disk() {
    DiskInfo d;
    d.number = 0;
    d.model = "Kestrel NV3 1TB";
    d.firmware = "3B2QGXA7";
    d.serial = "S6PTNM0T812345K";
    d.bus = bus_kind_from_raw(17);
    d.size_bytes = 1'000'204'886'016;
    d.seek_penalty = false;
    d.trim = true;
    d.write_cache = CacheState::Enabled;
    d.max_transfer = 131072;
    d.logical_sector = 512;
    d.physical_sector = 4096;
    NvmeIdentity id;
    id.model = d.model;
    id.version = "1.4";
    id.power_states = 5;
    id.warning_temp_c = 82;
    id.critical_temp_c = 85;
    id.volatile_write_cache = true;
    d.nvme = id;
    NvmeHealth h;
    h.temperature_c = 41;
    h.available_spare = 100;
    h.spare_threshold = 10;
    h.percentage_used = 3;
    h.data_read_bytes = 12.5e12;
    h.data_written_bytes = 9.6e12;
    h.host_read_commands = 1234567;
    h.host_write_commands = 7654321;
    h.busy_minutes = 1500;
    h.power_cycles = 812;
    h.power_on_hours = 4800;
    h.unsafe_shutdowns = 17;
    h.sensors_c = {41, 52};
    d.health = h;
    VolumeInfo c;
    c.letter = "C:";
    c.label = "Sistema";
    c.file_system = "NTFS";
    c.total_bytes = 1'000'000'000'000;
    c.free_bytes = 250'000'000'000;
    c.is_system = true;
    d.volumes = {c};
    return d;
}

// An external USB disk that gives almost nothing: no identity, no log, no volumes.
inline DiskInfo bare_disk() {
    DiskInfo d;
    d.number = 2;
    d.bus = bus_kind_from_raw(7);
    return d;
}

// The first row as the page lays it out: three equal columns, 8 points apart.
inline void draw_top_row(ui::Ui& ui, const DiskInfo& disk) {
    ui.columns(3, 8,
               [&](ui::Ui& column, int i) { show_info_top_row(column, i, disk, disk.health); });
}

// The detail columns as the page lays them out.
inline void draw_detail_columns(ui::Ui& ui, const DiskInfo& disk, bool& show_serial) {
    ui.columns(2, 8, [&](ui::Ui& column, int i) {
        show_info_detail_columns(column, i, disk, show_serial, disk.health);
    });
}

// The value drawn after a key/value row's key (skipping its "ⓘ"); none without the key.
inline std::optional<std::string> row_value(const ui::trace::Trace& t, std::string_view key) {
    const auto texts = t.of(ui::trace::Kind::Text);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i]->text != key) continue;
        std::size_t v = i + 1;
        if (v < texts.size() && texts[v]->text == "ⓘ") ++v;
        if (v < texts.size()) return texts[v]->text;
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether the key's row carries the "ⓘ" marker.
inline bool row_has_marker(const ui::trace::Trace& t, std::string_view key) {
    const std::vector<std::string> texts = t.texts();
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        if (texts[i] == key) return texts[i + 1] == "ⓘ";
    }
    return false;
}

// The hover text attached to a rectangle that holds the text item's centre, if any.
inline std::optional<std::string> hover_over(const ui::trace::Trace& t, std::string_view text) {
    const ui::trace::Item* item = t.text(text);
    if (item == nullptr) return std::nullopt;
    for (const ui::trace::Item* w : t.of(ui::trace::Kind::Widget)) {
        if (w->widget == "hover" && w->rect.contains(item->rect.center())) return w->hover_text;
    }
    return std::nullopt;
}

}  // namespace veltrimar::test
