// Misfit per fault and global misfit: the name of the tensors' misfit variable,
// and each tensor's global misfit from its per-fault errors under the set-up.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "dialog/dialog.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "misfit/misfit.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

void textline(std::string_view text, std::string_view value) {
  fio::write(iocom.iunstdout, "(1x,a,1x,a)", {text, value});
}
void intline(std::string_view text, int v, int width) {
  fio::write(iocom.iunstdout, width == 6 ? "(1x,a,1x,i6)" : "(1x,a,1x,i4)", {text, v});
}

// The rake-range error type asked of fault data without rake ranges.
void warn_no_rake_range() {
  const FsInvBlk& v = fsinvblk;
  kSttOnFs.warning();
  line("inversion parameters:");
  intline("iftm2inva   =", v.iftm2inva, 4);
  textline("ftm type    =", v.namftm2inv(v.iftm2inva).sv());
  line("with fault data:");
  fio::write(iocom.iunstdout, "(1x,a,1x,l1)", {"Rake range  =", fsblk1.lrkrgfs != 0});
  textline("Data name   =", fsblk2.typfsnam(fsblk1.itypfs).sv());
  intline("Data ID     =", fsblk1.idtypfs(fsblk1.itypfs), 4);
  line("==>INCORRECT DATA TYPE");
  line("==>USING STANDARD RAKE ERROR INSTEAD");
  warningtail00();
}

// The number of data to explain reset to `n` for a set of nfs data.
void reset_n2inva(int nfs, int n) {
  kSttOnFs.error();
  intline("total nb of data =", nfs, 6);
  intline("nb of data to invert =", fsinvblk.n2inva, 6);
  fsinvblk.n2inva = n;
  intline("==> reset nb of data to invert =", fsinvblk.n2inva, 6);
  errortail00();
}

// Work space of the sorts.
int sortorder[kMaxFs];
float sortedwork[kMaxFs];

}  // namespace

FText<10> ftmname_of(int ifp, float pct) {
  FText<5> pcttext;
  int npct = 0;
  real2charf1(pcttext, npct, 1, 5, pct);
  FText<1> digit;
  int ndigit = 0;
  intg2char(digit, ndigit, 1, ifp);
  std::string name = "ftm";
  name += digit.sv().substr(0, static_cast<std::size_t>(ndigit));
  name += ".";
  name += pcttext.sv().substr(0, static_cast<std::size_t>(npct));
  name += "%";
  return FText<10>(name);
}

void ftmname() { sttblk2.varsttnam(sttblk1.ivftmstt) = ftmname_of(fsinvblk.ifp2inva, fsinvblk.pct2inva); }

bool ascending_errors(float* sorted, const float* e, int n) {
  if (n < 1) return true;
  check_index(n, 1, kMaxFs, "ascending_errors n");
  // The bit patterns of finite values not below +0 rank as the values do:
  // ordered as integers, by three stable passes on their digits of 11, 11
  // and 10 bits, they come out in ascending order of the values.
  static std::uint32_t keys[kMaxFs], work[kMaxFs];
  static std::uint32_t c0[2048], c1[2048], c2[1024];
  std::memcpy(keys, e, sizeof(float) * static_cast<std::size_t>(n));
  bool fine = true;
  for (int i = 0; i < n; ++i) fine = fine & (keys[i] < 0x7f800000u);
  if (!fine) return false;
  std::fill(c0, c0 + 2048, 0u);
  std::fill(c1, c1 + 2048, 0u);
  std::fill(c2, c2 + 1024, 0u);
  for (int i = 0; i < n; ++i) {
    const std::uint32_t k = keys[i];
    ++c0[k & 2047u];
    ++c1[(k >> 11) & 2047u];
    ++c2[k >> 22];
  }
  std::uint32_t s0 = 0, s1 = 0, s2 = 0;
  for (int d = 0; d < 2048; ++d) {
    const std::uint32_t a = c0[d], b = c1[d];
    c0[d] = s0;
    c1[d] = s1;
    s0 += a;
    s1 += b;
  }
  for (int d = 0; d < 1024; ++d) {
    const std::uint32_t a = c2[d];
    c2[d] = s2;
    s2 += a;
  }
  for (int i = 0; i < n; ++i) work[c0[keys[i] & 2047u]++] = keys[i];
  for (int i = 0; i < n; ++i) keys[c1[(work[i] >> 11) & 2047u]++] = work[i];
  for (int i = 0; i < n; ++i) work[c2[keys[i] >> 22]++] = keys[i];
  std::memcpy(sorted, work, sizeof(float) * static_cast<std::size_t>(n));
  return true;
}

void fsxsttmisfit(int it, const FsErrAcc& acc, bool last) {
  FsInvBlk& v = fsinvblk;
  FsBlk1& fb = fsblk1;
  if (v.iftm2inva == 3 && fb.lrkrgfs == 0) warn_no_rake_range();

  const int nfs = fb.nfs;
  const float* e = fsxsttcol(it, fsxsttblk.kerr);
  float& g = sttblk1.rstt(it, sttcol(sttblk1.ivftmstt));
  for (;;) {
    g = 0.0f;
    const int n = v.n2inva;
    const int type = v.iftmg2inva;
    if (n == nfs) {
      if (type == 1) g = acc.sum;
      if (type == 2) g = acc.max;
    } else if (n > nfs) {
      reset_n2inva(nfs, nfs);
      continue;
    } else if (n < 1) {
      // No datum to explain out of a non-empty set: the smallest error is the misfit.
      reset_n2inva(nfs, 1);
      continue;
    } else {
      // The n smallest errors, smallest first.
      const float* ascending = sortedwork;
      if (last || !ascending_errors(sortedwork, e, nfs)) {
        int* order = last ? fb.ifs.col(2) : sortorder;
        ranind(nfs, e, order);
        for (int k = 0; k < n; ++k) sortedwork[k] = e[order[k] - 1];
      }
      for (int k = 0; k < n; ++k) {
        const float x = ascending[k];
        if (type == 1) g = g + x;
        if (type == 2) g = x > g ? x : g;
      }
    }
    if (type == 1) {
      if (n > 0) g = g / static_cast<float>(n);
      return;
    }
    if (type == 2) return;
    kSttOnFs.error();
    intline("global error index =", type, 4);
    v.iftmg2inva = 1;
    intline("==> reset global error index =", v.iftmg2inva, 4);
    errortail00();
  }
}

}  // namespace qov
