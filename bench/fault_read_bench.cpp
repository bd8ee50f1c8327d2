// Speed of the fault data input on a fault table: the whole read sequence of
// the input menu (opening, header display, map dialog, records, normalisation,
// frames) on piped answers, for tables of 375 to 3000 records.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace {

using namespace qov;

// A fault table of n records in the layout of the program's own tables.
std::string write_table(const std::string& dir, int n) {
  const std::string path = dir + "/faults_" + std::to_string(n) + ".txt";
  std::ofstream f(path);
  f << " 'Benchmark table'\n 'strike'\t'dip'\t'rake'\n";
  for (int i = 1; i <= n; ++i) f << ' ' << (i * 7) % 360 << ".5\t" << 10 + i % 80 << "\t" << (i * 13) % 360 - 180 << '\n';
  return path;
}

void set_up_program() {
  iocom.iunstdin = 5;
  iocom.iunstdout = 6;
  iocom.iunerrin = 5;
  iocom.iunerrout = 6;
  iocom.lpause = false;
  iocom.lwito(1) = true;
  iocom.lwito(2) = true;
  fio::attach_output_buffer(6);
  trigoset();
  int id = 0;
  fstype(id, 5);
  fsread0(5);
  fio::take_output(6);
}

void BM_FaultTableRead(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string tmpl = "/tmp/qov_fsbench_XXXXXX";
  if (mkdtemp(tmpl.data()) == nullptr) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const std::string path = write_table(tmpl, n);
  set_up_program();
  // 1000 on the table; the header set-up, the map and "READ AND EXIT" accepted; 99.
  const std::string answers = "1000\n" + path + "\n\n\n\n99\n";
  for (auto _ : state) {
    fio::attach_input_text(5, answers);
    fsread0(0);
    state.PauseTiming();
    if (fsblk1.nfs != n) state.SkipWithError("not every record was read");
    fio::take_output(6);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.SetComplexityN(n);
  fio::reset_units();
  std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_FaultTableRead)->RangeMultiplier(2)->Range(375, 3000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
