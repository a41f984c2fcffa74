// Full scans of a fake machine through the real queries, and their records compared
// field by field.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_tree.h"
#include "probe_helpers.h"
#include "types.h"
#include "win/disk_probe.h"
#include "win/elevation.h"
#include "win/sys/linux/linux_sys.h"
#include "win/volumes.h"

namespace veltrimar::sys::testing {

// Runs the production scan over a fake machine and checks the resulting disk records. Machine ties
// a file tree and scripted live answers to one LinuxSys, full_scan drives the real volume and disk
// queries through it, and expect_disks compares the outcome with a hand-written list in which
// order matters.
inline constexpr const char* permission_note =
    "Sem permissão para ler a saúde deste SSD: abra o Veltrimar como administrador.";
inline constexpr const char* sata_note =
    "Disco SATA: a saúde (S.M.A.R.T.) ainda não é lida nesta versão; vem na próxima etapa.";
inline constexpr const char* usb_note =
    "Disco USB: a saúde passa pelo adaptador USB e ainda não é lida nesta versão.";
inline constexpr const char* no_health_note = "Este disco não informa saúde ao Windows.";

// Volumes are scanned first because the probe needs them to attach to each disk. next_disk then
// advances the same probe on each call, until an empty result ends the loop.
inline std::vector<DiskInfo> full_scan(Sys& sys) {
    const std::vector<VolumeRecord> volumes = scan_volumes(sys);
    DiskProbe probe{&sys, volumes, is_process_elevated(sys)};
    std::vector<DiskInfo> disks;
    while (auto disk = next_disk(probe))
        disks.push_back(std::move(*disk));
    return disks;
}

// Field by field, so a difference names its field.
inline void expect_disks(const std::vector<DiskInfo>& actual,
                         const std::vector<DiskInfo>& expected) {
    // A size mismatch must stop here, since the loop indexes both lists with one counter. ASSERT
    // leaves this function but not the calling test.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const DiskInfo &a = actual[i], &e = expected[i];
        SCOPED_TRACE("disk " + std::to_string(e.number));
        EXPECT_EQ(a.number, e.number);
        EXPECT_EQ(a.model, e.model);
        EXPECT_EQ(a.vendor_id, e.vendor_id);
        EXPECT_EQ(a.firmware, e.firmware);
        EXPECT_EQ(a.serial, e.serial);
        EXPECT_EQ(a.bus.tag, e.bus.tag);
        EXPECT_EQ(a.bus.raw, e.bus.raw);
        EXPECT_EQ(a.removable, e.removable);
        EXPECT_EQ(a.size_bytes, e.size_bytes);
        EXPECT_EQ(a.seek_penalty, e.seek_penalty);
        EXPECT_EQ(a.trim, e.trim);
        EXPECT_EQ(a.write_cache, e.write_cache);
        EXPECT_EQ(a.max_transfer, e.max_transfer);
        EXPECT_EQ(a.logical_sector, e.logical_sector);
        EXPECT_EQ(a.physical_sector, e.physical_sector);
        EXPECT_EQ(a.device_temp_c, e.device_temp_c);
        EXPECT_EQ(a.device_warning_c, e.device_warning_c);
        EXPECT_EQ(a.device_critical_c, e.device_critical_c);
        EXPECT_EQ(a.nvme.has_value(), e.nvme.has_value());
        // The preceding has_value check tells a missing block from one whose contents differ.
        EXPECT_TRUE(a.nvme == e.nvme);
        EXPECT_EQ(a.health.has_value(), e.health.has_value());
        EXPECT_TRUE(a.health == e.health);
        EXPECT_EQ(a.health_note, e.health_note);
        ASSERT_EQ(a.volumes.size(), e.volumes.size());
        for (std::size_t v = 0; v < a.volumes.size(); ++v) {
            EXPECT_EQ(a.volumes[v].letter, e.volumes[v].letter);
            EXPECT_EQ(a.volumes[v].label, e.volumes[v].label);
            EXPECT_EQ(a.volumes[v].file_system, e.volumes[v].file_system);
            EXPECT_EQ(a.volumes[v].total_bytes, e.volumes[v].total_bytes);
            EXPECT_EQ(a.volumes[v].free_bytes, e.volumes[v].free_bytes);
            EXPECT_EQ(a.volumes[v].is_system, e.volumes[v].is_system);
        }
    }
}

// Member order matters: sys takes the tree's root and live when it is constructed, so both must be
// declared before it. The build function runs in the constructor body, so it fills the tree when
// sys already exists.
struct Machine {
    explicit Machine(void (*build)(FakeTree&)) { build(tree); }
    FakeTree tree;
    ScriptedLive live;
    LinuxSys sys{tree.root(), live};
};

// Decimal, not 2^30.
inline constexpr std::uint64_t gb = 1000000000;

}  // namespace veltrimar::sys::testing
