// Speed of the record layer: one f field, one g field, a 10-field table
// record, and the same record written to a file unit.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fortio.h"

namespace {

namespace fio = qov::fio;

// Both rates grow with the fields handled, so the count passed in must match the format measured:
// 1 for a single field, 10 for the table record.
void set_field_counters(benchmark::State& state, int fields_per_iteration) {
  state.SetItemsProcessed(state.iterations() * fields_per_iteration);
  // The inverted rate is seconds per field, which the library prints with a unit prefix: 1000
  // iterations of 10 fields in 1 ms give 1e-7 s, shown as 100n.
  state.counters["ns_per_field"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * fields_per_iteration,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FormatF(benchmark::State& state) {
  std::vector<std::string> recs;
  float x = 12.3456f;
  for (auto _ : state) {
    recs.clear();
    fio::format(recs, "(f10.4)", {x});
    benchmark::DoNotOptimize(recs.data());
    // A new value each time keeps the digits changing. The sum stops growing at 32768, where 0.001
    // is less than half the float spacing; 32768.0000 still fills the ten columns exactly.
    x += 0.001f;
  }
  set_field_counters(state, 1);
}
BENCHMARK(BM_FormatF);

void BM_FormatG(benchmark::State& state) {
  std::vector<std::string> recs;
  float x = 0.0123456f;
  for (auto _ : state) {
    recs.clear();
    fio::format(recs, "(g12.6)", {x});
    benchmark::DoNotOptimize(recs.data());
    x *= 1.001f;
    // Growth by 0.1 percent takes about 18,200 steps from 0.0123456 to 1e6. The restart keeps x
    // finite and the magnitudes varied however many iterations are run.
    if (x > 1e6f) x = 0.0123456f;
  }
  set_field_counters(state, 1);
}
BENCHMARK(BM_FormatG);

void BM_FormatTableRecord(benchmark::State& state) {
  std::vector<std::string> recs;
  float v[10];
  for (int k = 0; k < 10; ++k) v[k] = 1.5f * static_cast<float>(k) + 0.123f;
  int row = 0;
  for (auto _ : state) {
    recs.clear();
    fio::format(recs, "(1x,i6,9(1x,f8.3))",
                {row, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
    benchmark::DoNotOptimize(recs.data());
    ++row;
    v[1] += 0.01f;
  }
  set_field_counters(state, 10);
}
BENCHMARK(BM_FormatTableRecord);

void BM_WriteTableRecordToFile(benchmark::State& state) {
  char path[] = "/tmp/qov_format_bench_XXXXXX";
  const int fd = mkstemp(path);
  // mkstemp fills in the X's of the writable array and creates the file; the unit then opens that
  // same name, so the descriptor is only needed until the open has succeeded.
  if (fd < 0 || fio::open(77, path, fio::Status::Replace, fio::Action::Write) != fio::kOk) {
    state.SkipWithError("cannot open a temporary file");
    return;
  }
  ::close(fd);
  float v[10];
  for (int k = 0; k < 10; ++k) v[k] = 1.5f * static_cast<float>(k) + 0.123f;
  int row = 0;
  for (auto _ : state) {
    fio::write(77, "(1x,i6,9(1x,f8.3))", {row, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
    ++row;
    v[1] += 0.01f;
  }
  // Closing comes after the timed loop and before the file is removed.
  fio::close(77);
  std::remove(path);
  set_field_counters(state, 10);
}
BENCHMARK(BM_WriteTableRecordToFile);

void BM_ReadFixedRecord(benchmark::State& state) {
  const std::string rec = "   123  12.345  -0.5e3      7";
  int i = 0, j = 0;
  float a = 0, b = 0;
  for (auto _ : state) {
    // The widths cut the 29 columns into 6, 8, 10 and 5. The third field holds its own point and
    // exponent, so -0.5e3 means -500 despite the zero decimals of f10.0.
    fio::read_fmt_text(rec, "(i6,f8.3,f10.0,i5)", {i, a, b, j});
    benchmark::DoNotOptimize(a);
  }
  set_field_counters(state, 4);
}
BENCHMARK(BM_ReadFixedRecord);

void BM_ReadList(benchmark::State& state) {
  const std::string rec = "123, 12.345 -0.5e3\t7 'text'";
  int i = 0, j = 0;
  float a = 0, b = 0;
  qov::FText<8> t;
  for (auto _ : state) {
    // The record mixes a comma, blanks, a tab and a quoted text, so one read meets each kind of
    // separator and three types of target.
    fio::read_list_text(rec, {i, a, b, j, t});
    benchmark::DoNotOptimize(a);
  }
  set_field_counters(state, 5);
}
BENCHMARK(BM_ReadList);

}  // namespace
