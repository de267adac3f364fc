// Loading settings files that once blew up: ten levels of "%(key)s"
// references, each naming the level below B times (B^10 characters once
// resolved; B=8 took minutes and gigabytes before each key was resolved
// once and values were capped), and files of many keys. Each case reports
// the process's peak resident memory so far; run one case per process
// (--benchmark_filter) to read it as that case's peak.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "core/settings.h"
#include "core/settings_file.h"

namespace rankora {
namespace {

std::string NestedReferences(int repeats) {
  std::string ini = "[Oznaczenia]\nk0 = x\n";
  for (int level = 1; level <= 10; ++level) {
    ini += level == 10 ? "separator_wyniku = " : "k" + std::to_string(level) + " = ";
    for (int i = 0; i < repeats; ++i) ini += "%(k" + std::to_string(level - 1) + ")s";
    ini += "\n";
  }
  return ini;
}

// Foreign keys, each naming the one before, and a stored key naming the last.
std::string ManyKeys(int keys) {
  std::string ini = "[Oznaczenia]\nk0 = x\n";
  for (int key = 1; key < keys; ++key) ini += "k" + std::to_string(key) + " = %(k" + std::to_string(key - 1) + ")s\n";
  return ini + "oznaczenie_walkowera = %(k" + std::to_string(keys - 1) + ")s\n";
}

double PeakResidentMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Load(benchmark::State& state, const std::string& ini) {
  for (auto _ : state) {
    Settings settings;
    SettingsImage image;
    benchmark::DoNotOptimize(LoadSettingsText(ini, settings, image));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ini.size()));
  state.counters["peak_rss_MiB"] = PeakResidentMegabytes();
}

void BM_LoadNestedReferences(benchmark::State& state) {
  Load(state, NestedReferences(static_cast<int>(state.range(0))));
}

void BM_LoadManyKeys(benchmark::State& state) { Load(state, ManyKeys(static_cast<int>(state.range(0)))); }

BENCHMARK(BM_LoadNestedReferences)->Arg(6)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadManyKeys)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rankora
