// SPDX-License-Identifier: Apache-2.0
// Time per call of the bar entry points, allocation and free included, beside
// the floor of producing the same number of bytes through a lookup table.
#include <benchmark/benchmark.h>

#include "cases.h"

namespace {

using lintok::bench::Case;

void Encode(benchmark::State& state, const Case& c, const std::string& data) {
  auto bar = c.Bar();
  for (auto _ : state) {
    char* s = bar(c.code, data.c_str());
    benchmark::DoNotOptimize(s);
    SysFreeString(s);
  }
}

void Floor(benchmark::State& state, const std::string& source) {
  for (auto _ : state) {
    lintok::bench::Floor(source);
    benchmark::ClobberMemory();
  }
}

const bool registered = [] {
  for (const Case& c : lintok::bench::Cases()) {
    for (const auto& [kind, data] : {std::pair{"typical", &c.typical}, {"longest", &c.longest}}) {
      std::string name = std::string(c.name) + "/" + kind;
      const std::string source = lintok::bench::FloorSource(c, *data);
      benchmark::RegisterBenchmark(name.c_str(), Encode, c, *data);
      benchmark::RegisterBenchmark((name + "/floor").c_str(), Floor, source);
    }
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
