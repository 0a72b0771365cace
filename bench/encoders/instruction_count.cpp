// SPDX-License-Identifier: Apache-2.0
// Counts instructions per call under callgrind, which unlike wall time does
// not drift with the machine's load. Run through count_instructions.sh:
// each case's calls are collected alone and dumped under the case's name.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cases.h"

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::atoi(argv[1]) : 1000;
  for (const lintok::bench::Case& c : lintok::bench::Cases()) {
    for (const auto& [kind, data] : {std::pair{"typical", &c.typical}, {"longest", &c.longest}}) {
      auto bar = c.Bar();
      const std::string source = lintok::bench::FloorSource(c, *data);
      const std::string name = std::string(c.name) + "/" + kind;
      const std::string floor_name = name + "/floor";

      CALLGRIND_ZERO_STATS;
      CALLGRIND_TOGGLE_COLLECT;
      for (int i = 0; i < calls; ++i) SysFreeString(bar(c.code, data->c_str()));
      CALLGRIND_TOGGLE_COLLECT;
      CALLGRIND_DUMP_STATS_AT(name.c_str());

      CALLGRIND_TOGGLE_COLLECT;
      for (int i = 0; i < calls; ++i) lintok::bench::Floor(source);
      CALLGRIND_TOGGLE_COLLECT;
      CALLGRIND_DUMP_STATS_AT(floor_name.c_str());
    }
  }
  std::printf("%d calls a case\n", calls);
  return 0;
}
