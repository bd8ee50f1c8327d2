// Number-to-text conversion: integers and reals written into texts as narrow
// as they allow or in a given width, with run-time edit descriptors.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// Turns integers and reals into text fields by building a Fortran edit descriptor at run time and
// handing it to fio::write_text. intg2char and real2charf1 work out the width and return it in
// nchar, while real2charfe is given the width and chooses between fixed and exponent notation.
// Reals end up in careafmpn or careaempn, which check the descriptor against the text length
// before writing. The functions return no status: a value that does not fit is reported and leaves
// 9s in the text, an impossible format leaves an X.
constexpr RoutineIdent kReal2charfe{"real2charfe", " 2.0", "2015-11-19"};
constexpr RoutineIdent kIntg2char{"intg2char  ", "3.00", "16-12-98  "};
constexpr RoutineIdent kReal2charf1{"real2charf1", " 1.3", "30-01-2010"};

std::string num(int n) { return std::to_string(n); }

// Decimal logarithm as the size estimates take it: 0.4342945 ln x in single precision.
float log10s(float x) { return 0.4342945f * std::log(x); }

// The count is clamped to 0..len, so n = 8 on a text of 5 writes five 9s and a negative n writes
// none. Characters past the count keep their old contents.
void fill9(char* text, int len, int n) {
  const int k = std::clamp(n, 0, std::max(len, 0));
  std::memset(text, '9', static_cast<std::size_t>(k));
}

void longer_string_lines(int nmax) {
  const int u = iocom.iunstdout;
  fio::write(u, "(3(1x,a,1x,i20))", {"with only ", nmax, "digits"});
  fio::write(u, "(3(1x,a,1x,i20))", {"==> NEED LONGER CHARACTER STRING"});
  fio::write(u, "(3(1x,a,1x,i20))", {"==> fill with 9 and set nchar =", nmax});
}

// Blanks the whole text before setting the X, so no part of an earlier number survives beside it.
// A text of length 0 is left alone.
void invalid_format(const RoutineIdent& who, int m, int n, std::string_view what, char* text, int len) {
  const int u = iocom.iunstdout;
  who.error();
  fio::write(u, "(3(1x,a,1x,i10))", {"m =", m, "n =", n});
  line(u, what);
  line(u, " ===> fill with X");
  errortail00();
  if (len > 0) {
    std::memset(text, ' ', static_cast<std::size_t>(len));
    text[0] = 'X';
  }
}

// real2charfe: neither notation fits in nchar characters.
void real2charfe_overflow(char* text, int len, int nchar, float v) {
  const int u = iocom.iunstdout;
  kReal2charfe.error();
  fio::write(u, v == 0.0f ? "(1x,a,1x,f12.5)" : "(1x,a,1x,e12.5)", {"Cannot write real =", v});
  fio::write(u, "(3(1x,a,1x,i20))", {"with only ", nchar, "digits"});
  line(u, "==> NEED LONGER CHARACTER STRING");
  line(u, "==> fill with 9");
  errortail00();
  fill9(text, len, nchar);
}

// Detects overflow by a trial write: the F edit fills its field with asterisks when the number is
// too wide.
bool fixed_fits(int m, int n, float v) {
  return fio::format1("(f" + num(m) + "." + num(n) + ")", {v}).find('*') == std::string::npos;
}

}  // namespace

// The limit is the smaller of nmax and len. If integlen gives 4 where nmax is 3, the first three
// characters become 999 and nchar comes back as 3.
void intg2char(char* text, int len, int& nchar, int nmax, int iv) {
  const int nfit = std::min(nmax, len);
  integlen(nchar, iv);
  if (nchar > nfit) {
    const int u = iocom.iunstdout;
    kIntg2char.error();
    fio::write(u, "(3(1x,a,1x,i20))", {"Cannot write integer =", iv});
    fio::write(u, "(3(1x,a,1x,i20))", {"with only ", nfit, "digits"});
    line(u, "==> NEED LONGER CHARACTER STRING");
    fio::write(u, "(3(1x,a,1x,i20))", {"==> fill with 9 and set nchar =", nfit});
    errortail00();
    fill9(text, len, nfit);
    nchar = nfit;
    return;
  }
  fio::write_text(text, len, "(i" + num(nchar) + ")", {iv});
}

void real2charf1(char* text, int len, int& nchar, int ndec, int nmax, float v) {
  // Past 50 decimals 10^-ndec is 0 in single precision: the margin is the same.
  float p = 1.0f;
  for (int k = 0; k < ndec && k < 50; ++k) p *= 10.0f;
  // The margin widens the estimate for values that round up. 9.999 with 2 decimals gives u of
  // about 0.01, so v + u passes 10, m becomes 2 and the width 5 holds 10.00.
  const float u = 1.0f / p + 1e-7f;
  const float lo = v - u, hi = v + u;
  // The width is counted wide, so that any number of decimals asked for
  // comes down to nmax below.
  long long width = 0;
  int m = 1;
  // Must be tested first: NaN fails every comparison below and would reach the last branch, where
  // its logarithm cannot be converted to int. The value is still written afterwards if the width
  // allows.
  if (!std::isfinite(v)) {
    m = 4;
    width = static_cast<long long>(ndec) + 5;
    nchar = static_cast<int>(std::clamp<long long>(width, INT_MIN, INT_MAX));
    const int uo = iocom.iunstdout;
    kReal2charf1.error();
    fio::write(uo, "(1x,a,1x,f30.5)", {"Cannot get size of real =", v});
    fio::write(uo, "(3(1x,a,1x,i20))", {"set n before =", 4});
    fio::write(uo, "(3(1x,a,1x,i20))", {"set nchar =", nchar});
    fio::write(uo, "(3(1x,a,1x,i20))", {"Watch for NaN or +/-Inf in output ?"});
    errortail00();
  } else if (hi <= -1.0f) {
    m = 1 + static_cast<int>(log10s(std::fabs(v) + u));
    // The 2 stands for the sign and the point; positive values further down add only 1.
    width = static_cast<long long>(ndec) + m + 2;
  } else if (v < 0.0f) {
    m = 1;
    width = static_cast<long long>(ndec) + 3;
  } else if (lo < 1.0f) {
    m = 1;
    width = static_cast<long long>(ndec) + 2;
  } else {
    m = 1 + static_cast<int>(log10s(v + u));
    width = static_cast<long long>(ndec) + m + 1;
  }
  int d = ndec;
  if (width > nmax) {
    nchar = nmax;
    // Decimals are given up to stay within nmax, keeping m digits, the point and a sign column.
    // 12.34 with nmax = 4 has m = 2, so d = 0.
    d = nmax - m - 2;
  } else {
    nchar = static_cast<int>(width);
  }
  // Also catches a negative ndec, even where the width itself fits.
  if (d < 0) {
    const int uo = iocom.iunstdout;
    kReal2charf1.error();
    fio::write(uo, "(1x,a,1x,f30.5)", {"Cannot write real =", v});
    longer_string_lines(nmax);
    errortail00();
    fill9(text, len, nmax);
    return;
  }
  careafmpn(text, len, nchar, d, v);
}

void real2charfe(char* text, int len, int nchar, float v) {
  const float a = std::fabs(v);
  if (v == 0.0f) {
    const int d = nchar - 3;
    if (d >= 1) {
      careafmpn(text, len, nchar, d, v);
    } else {
      real2charfe_overflow(text, len, nchar, v);
    }
    return;
  }
  if (std::isfinite(v) && a > 9.0f) {
    int m = 1 + static_cast<int>(log10s(a));
    // The 2 reserves the point and a sign column: 123.456 in 8 columns has m = 3 and gets 3
    // decimals.
    int d = nchar - m - 2;
    // A value that rounds up to the next power of ten needs one more digit;
    // the sign of a negative one must still fit.
    if (d >= 1 && !fixed_fits(nchar, d, v)) {
      // In 6 columns -99.996 starts with m = 2 and d = 2, but -100.00 needs 7; with m = 3 and d =
      // 1 it becomes -100.0.
      ++m;
      d = nchar - m - 2;
    }
    if (d >= 1) {
      careafmpn(text, len, nchar, d, v);
      return;
    }
    // Exponent notation spends 7 columns on the sign, the leading zero, the point and a
    // four-character exponent, so it needs nchar of at least 8 here.
    d = nchar - 7;
    if (d >= 1) {
      careaempn(text, len, nchar, d, v);
    } else {
      real2charfe_overflow(text, len, nchar, v);
    }
    return;
  }
  if (std::isfinite(v) && a >= 1e-5f) {
    const int d = nchar - 3;
    if (d >= 1) {
      careafmpn(text, len, nchar, d, v);
    } else {
      real2charfe_overflow(text, len, nchar, v);
    }
    return;
  }
  // Tiny values, and values that are not finite numbers.
  const int d = nchar - 7;
  if (d >= 1) {
    careaempn(text, len, nchar, d, v);
  } else {
    real2charfe_overflow(text, len, nchar, v);
  }
}

void careafmpn(char* text, int len, int m, int n, float v) {
  // n must stay below m to leave a column for the point, and m may not exceed len, or the field
  // would not fit the text.
  if (m < 1 || m > 99 || n < 0 || n >= m || m > len) {
    invalid_format({"careafmpn  ", " 1.2", "16-04-2010"}, m, n, "fm.n is not a valid format", text, len);
    return;
  }
  fio::write_text(text, len, "(f" + num(m) + "." + num(n) + ")", {v});
}

void careaempn(char* text, int len, int m, int n, float v) {
  if (m < 7 || m > 99 || n < 0 || n > m - 7 || m > len) {
    invalid_format({"careaempn  ", " 1.1", "16-04-2010"}, m, n, "em.n is not a valid format", text, len);
    return;
  }
  fio::write_text(text, len, "(e" + num(m) + "." + num(n) + ")", {v});
}

}  // namespace qov
