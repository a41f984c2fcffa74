// Cost of one formatted number: the window formats dozens of them every frame.
#include <benchmark/benchmark.h>

#include "format/format.h"

namespace {

void BM_FormatBytes(benchmark::State& state) {
    double bytes = 512.11e9;
    for (auto _ : state) {
        benchmark::DoNotOptimize(veltrimar::format_bytes(bytes));
        bytes += 1.0;
    }
}
BENCHMARK(BM_FormatBytes);

void BM_FormatDecimal(benchmark::State& state) {
    double x = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(veltrimar::format_decimal(x, 2));
        x += 0.01;
    }
}
BENCHMARK(BM_FormatDecimal);

}  // namespace
