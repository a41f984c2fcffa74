// Cost of one full scan of a machine with 64 disks: the volume scan, the probe of
// every disk and the sort. The scripted machine's own bookkeeping is included.
#include <benchmark/benchmark.h>

#include <string>

#include "fake_sys.h"
#include "order.h"
#include "win/disk_probe.h"
#include "win/volumes.h"

namespace {

using namespace veltrimar;
namespace layout = sys::layout;

// Even numbers become NVMe disks and odd ones ATA disks, 32 of each, so one scan goes through both
// kinds of probe.
void script_machine(sys::FakeSys& fake) {
    for (std::uint32_t n = 0; n < 64; ++n) {
        const bool nvme = n % 2 == 0;
        layout::DeviceDescriptor d;
        d.bus_type = nvme ? 17 : 11;
        d.vendor_id = nvme ? "NVMe" : "ATA";
        d.product_id = std::string("Disk ").append(std::to_string(n));
        d.product_revision = "1.0";
        d.serial_number = std::string("SN").append(std::to_string(n));
        // Kept in a variable because the NVMe disks get two more scripted answers further down.
        sys::FakeDisk disk = fake.add_disk(n);
        disk.descriptor(d)
            .geometry(std::int64_t{1} << 40)
            .seek_penalty(!nvme)
            .trim(true)
            .write_cache(2)
            .adapter(0x20000)
            .alignment(512, 4096)
            .temperature({70, 60, {40}})
            .performance(1 << 20, 1 << 21);
        // Only these disks are given an identify answer and a health log.
        if (nvme) {
            layout::IdentifyFields id;
            id.model = std::string("Model ").append(std::to_string(n));
            id.serial = std::string("S").append(std::to_string(n));
            id.firmware = "FW1";
            id.mdts = 5;
            id.ver = 0x00010400;
            layout::HealthFields health;
            health.composite_temp_k = 310;
            health.power_on_hours = {1000, 0};
            disk.identify(id).health_log(health);
        }
    }
    fake.windows_directory = u"C:\\Windows";
    // C, D and E lie on disks 0, 1 and 2; the other 61 disks have no volume.
    for (const char letter : {'C', 'D', 'E'}) {
        fake.add_volume(letter)
            .extents({static_cast<std::uint32_t>(letter - 'C')})
            .info(u"Volume", u"NTFS")
            .free_space(1 << 30, 1ull << 36);
    }
}

// Each pass repeats the scan from the start: volumes first, because the probe is built with them,
// then the disks one by one until `next_disk` returns nothing, then the sort.
void BM_FullScan64Disks(benchmark::State& state) {
    sys::FakeSys fake;
    script_machine(fake);
    std::size_t listed = 0;
    for (auto _ : state) {
        const std::vector<VolumeRecord> volumes = scan_volumes(fake);
        // The same probe goes into every `next_disk` call of a pass and is worked through by the
        // end, so each pass needs a new one.
        DiskProbe probe{&fake, volumes, false, 0, 64};
        std::vector<DiskInfo> disks;
        while (auto disk = next_disk(probe)) disks.push_back(std::move(*disk));
        sort_disks(disks);
        listed = disks.size();
        benchmark::DoNotOptimize(disks.data());
        // Clearing is bookkeeping of the fake machine, so the clock stops for it.
        state.PauseTiming();
        fake.clear_log();  // the log would otherwise grow with every scan
        state.ResumeTiming();
    }
    // A scan that loses disks would do less work and look faster; the run is reported as an error
    // instead. `listed` holds the count of the last pass.
    if (listed != 64) state.SkipWithError("not every disk was listed");
}
BENCHMARK(BM_FullScan64Disks)->Unit(benchmark::kMicrosecond);

}  // namespace
