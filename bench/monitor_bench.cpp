// The monitor's steady work: one speed sample over many disks, and how long a new
// disk list keeps the lock when it is put in place.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/publish.h"
#include "monitor/source.h"
#include "monitor/tick.h"

namespace veltrimar {
namespace {

constexpr std::uint32_t disk_count = 64;

DiskInfo full_disk(std::uint32_t number) {
    DiskInfo d;
    d.number = number;
    d.model = "Fabricante SSD 2TB modelo " + std::to_string(number);
    d.vendor_id = "Fabricante";
    d.firmware = "FW12345A";
    d.serial = "S5GXNX0T" + std::to_string(100000 + number);
    d.size_bytes = 2'000'398'934'016;
    d.health_note = "Este disco não informa saúde ao Windows.";
    d.nvme.emplace();
    d.nvme->serial = *d.serial;
    d.nvme->model = d.model;
    d.nvme->firmware = *d.firmware;
    d.health.emplace();
    d.health->sensors_c = {41, 39};
    d.volumes = {VolumeInfo{.letter = "C:", .label = "Sistema", .file_system = "NTFS"},
                 VolumeInfo{.letter = "D:", .label = "Dados e arquivos", .file_system = "NTFS"}};
    return d;
}

// Devices that answer at once, so only the monitor's own work is measured.
class InstantSource final : public MonitorSource {
public:
    std::vector<DiskInfo> full_scan() override {
        std::vector<DiskInfo> disks;
        for (std::uint32_t n = 0; n < disk_count; ++n) disks.push_back(full_disk(n));
        return disks;
    }
    std::optional<IoCounters> read_counters(std::uint32_t disk_number) override {
        counter_ += 4096;
        return IoCounters{counter_ + disk_number, counter_ * 2};
    }

private:
    std::uint64_t counter_ = 0;
};

class NoRepaint final : public Repainter {
public:
    void request_repaint(const char*, int) override {}
};

void BM_SpeedSample64Disks(benchmark::State& state) {
    SharedHandle shared;
    RefreshFlag refresh{true};
    InstantSource source;
    NoRepaint repaint;
    // One nanosecond per reading: never reaches the ten seconds of a timed scan.
    auto now = std::chrono::steady_clock::time_point{};
    MonitorState monitor(source, shared, refresh, repaint, [&now] {
        now += std::chrono::nanoseconds{1};
        return now;
    });
    monitor.tick();  // the full scan and the priming
    for (auto _ : state) monitor.tick();
    state.SetItemsProcessed(state.iterations() * disk_count);
}
BENCHMARK(BM_SpeedSample64Disks);

// Manual time: only the section under the lock, built list in, replaced list out.
void BM_PublishDiskList64LockHeld(benchmark::State& state) {
    SharedHandle shared;
    InstantSource source;
    for (auto _ : state) {
        std::vector<DiskInfo> disks = source.full_scan();
        const auto start = std::chrono::steady_clock::now();
        swap_in_disks(shared, disks);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        benchmark::DoNotOptimize(disks.data());
    }
}
// A fixed count: the lock is held so briefly that timing by it alone would
// build lists for minutes.
BENCHMARK(BM_PublishDiskList64LockHeld)->UseManualTime()->Iterations(20000);

// For comparison: the whole publication, building and releasing the lists included.
void BM_PublishDiskList64Total(benchmark::State& state) {
    SharedHandle shared;
    InstantSource source;
    for (auto _ : state) {
        std::vector<DiskInfo> disks = source.full_scan();
        swap_in_disks(shared, disks);
    }
}
BENCHMARK(BM_PublishDiskList64Total);

}  // namespace
}  // namespace veltrimar
