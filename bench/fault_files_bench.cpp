// Speed of the fault files: the whole read sequence of a fault table (375 to
// 3000 records), the Etchecopar and trend-plunge readers and the writer's blocks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "bench_io.h"

namespace {

using namespace qov;

// Serves both as the number of records generated and as the array size and capacity given to the
// readers, so the two cannot drift apart.
constexpr int kN = 3000;

// A fault table of n records in the layout of the program's own tables.
std::string write_table(const std::string& dir, int n) {
  const std::string path = dir + "/faults_" + std::to_string(n) + ".txt";
  std::ofstream f(path);
  f << " 'Benchmark table'\n 'strike'\t'dip'\t'rake'\n";
  // Record 1 reads 7.5, 11, -167. The remainders keep strikes from 0.5 to 359.5, dips from 10 to
  // 89 and rakes from -180 to 179 for any n.
  for (int i = 1; i <= n; ++i) f << ' ' << (i * 7) % 360 << ".5\t" << 10 + i % 80 << "\t" << (i * 13) % 360 - 180 << '\n';
  return path;
}

// Output must be on its buffer before the later calls print. The fault type and the reader are
// then initialised with code 5, and their messages are taken so that they stay out of the timed
// part.
void set_up_program() {
  benchio::quiet_io();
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
    // Each read uses up its answers, so the text is attached afresh for every iteration.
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
// The range gives the sizes 375, 512, 1024, 2048 and 3000: the two ends and the powers of two
// between them. The linear fit uses the n passed to SetComplexityN.
BENCHMARK(BM_FaultTableRead)->RangeMultiplier(2)->Range(375, 3000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Owns a scratch directory and deletes it with its contents on leaving scope, so the object must
// live as long as any path obtained from it is in use.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = "/tmp/qov_ffbench_XXXXXX";
    if (mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string file(const std::string& name, const std::string& content) const {
    const std::string p = path_ + "/" + name;
    // The stream is a temporary that closes at the end of this statement, so the content is on
    // disk before the path is returned.
    std::ofstream(p) << content;
    return p;
  }
  std::string path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Tab-separated records with quoted letters; record 1 is 7.5, 11.0, 'E', 1.0, 'S', 'N', 1.
std::string em_records() {
  std::string s;
  for (int i = 1; i <= kN; ++i) {
    s += "  " + std::to_string((i * 7) % 360) + ".5\t" + std::to_string(10 + i % 80) + ".0\t'E'\t" +
         std::to_string(i % 90) + ".0\t'S'\t'N'\t" + std::to_string(i) + "\n";
  }
  return s;
}

std::string ef_records() {
  std::string s;
  char line[80];
  for (int i = 1; i <= kN; ++i) {
    // Here the fields sit in fixed columns, so widths must hold. The number is taken modulo 1000
    // to fit three digits, which makes record 3000 carry 0.
    std::snprintf(line, sizeof line, "  %3d    %2d     E   %2d   S        N                                  %3d\n",
                  1 + (i * 7) % 88, 10 + i % 80, i % 90, i % 1000);
    s += line;
  }
  // This closing line must not count as a datum: run_reader accepts the file only when exactly kN
  // records come back.
  return s + "  450\n";
}

std::string tp_records() {
  std::string s;
  for (int i = 1; i <= kN; ++i) {
    // dip direction, dip, trend and plunge of a slip line in the plane (down dip)
    const int dd = (i * 7) % 360;
    s += std::to_string(dd) + " 50 " + std::to_string(dd) + " 50 2 " + std::to_string(i) + "\n";
  }
  return s;
}

// One read of a whole file on unit 12 by the reader `read`.
template <typename Read>
void run_reader(benchmark::State& state, const std::string& path, Read read) {
  std::vector<float> s(kN), d(kN), r(kN);
  std::vector<int> id(kN);
  for (auto _ : state) {
    fio::open(12, path, fio::Status::Old, fio::Action::Read);
    // Both results start from zero in each pass, so a count left by an earlier read cannot satisfy
    // the check below. Opening and closing the file are part of the measured time.
    int ierr = 0, n = 0;
    read(s.data(), d.data(), r.data(), id.data(), ierr, n);
    fio::close(12);
    state.PauseTiming();
    if (n != kN || ierr != 0) {
      state.SkipWithError("not every record was read");
      break;
    }
    fio::take_output(6);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kN);
}

void BM_EmRead(benchmark::State& state) {
  TempDir dir;
  set_up_program();
  run_reader(state, dir.file("b.em", em_records()), [](float* s, float* d, float* r, int* id, int& ierr, int& n) {
    retfs2ak(s, d, r, id, kN, 12, ierr, n, 2);
  });
  fio::reset_units();
}
BENCHMARK(BM_EmRead)->Unit(benchmark::kMillisecond);

void BM_EfRead(benchmark::State& state) {
  TempDir dir;
  set_up_program();
  run_reader(state, dir.file("b.ef", ef_records()), [](float* s, float* d, float* r, int* id, int& ierr, int& n) {
    retfs2ak(s, d, r, id, kN, 12, ierr, n, 1);
  });
  fio::reset_units();
}
BENCHMARK(BM_EfRead)->Unit(benchmark::kMillisecond);

void BM_TrendPlungeRead(benchmark::State& state) {
  TempDir dir;
  set_up_program();
  // rtpfs2ak takes the count before the error code and the capacity after both, unlike retfs2ak;
  // the lambda hides this difference from run_reader.
  run_reader(state, dir.file("b.tp", tp_records()), [](float* s, float* d, float* r, int* id, int& ierr, int& n) {
    rtpfs2ak(s, d, r, id, n, ierr, kN, 12, 1);
  });
  fio::reset_units();
}
BENCHMARK(BM_TrendPlungeRead)->Unit(benchmark::kMillisecond);

// One block of layout (100, ifmt) of 3000 data written to a file.
void BM_FaultBlockWrite(benchmark::State& state) {
  const int ifmt = static_cast<int>(state.range(0));
  TempDir dir;
  set_up_program();
  int id = 100;
  fstype(id, 1);
  FsBlk1& b = fsblk1;
  for (int i = 1; i <= kN; ++i) {
    // Columns are looked up through fscol after fstype has selected the layout, and angles are
    // stored in radians. Datum 1 gets 7.5, 11 and -166 degrees.
    b.rfs(i, fscol(b.ivazi(1))) = rad(static_cast<float>((i * 7) % 360) + 0.5f);
    b.rfs(i, fscol(b.ivdip(1))) = rad(static_cast<float>(10 + i % 80));
    b.rfs(i, fscol(b.ivrak(1))) = rad(static_cast<float>((i * 13) % 360 - 179));
    b.ifs(i, fscol(b.ividfs)) = i % 1000;
  }
  b.nfs = kN;
  const std::string path = dir.path("out.txt");
  for (auto _ : state) {
    fio::open(55, path, fio::Status::Unknown, fio::Action::Write);
    int ier = 0;
    fswriteblock(100, ifmt, 55, ier);
    fio::close(55);
    state.PauseTiming();
    if (ier != 0) {
      state.SkipWithError("write failed");
      break;
    }
    // Removing the file outside the timing makes every iteration create a new one instead of
    // overwriting the last.
    std::filesystem::remove(path);
    fio::take_output(6);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kN);
  fio::reset_units();
}
BENCHMARK(BM_FaultBlockWrite)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace
