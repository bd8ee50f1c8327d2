// Exact decimal rounding: reals rounded from their exact binary value, ties
// to even, in 128-bit integers for the common cases, else by std::to_chars.
#include "platform/decimal_rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace qov::fio::detail {

namespace {

using u128 = unsigned __int128;

struct Pow10 {
  u128 v[39];
  constexpr Pow10() : v() {
    v[0] = 1;
    for (int k = 1; k < 39; ++k) v[k] = v[k - 1] * 10;
  }
};
constexpr Pow10 kPow10;

int bitlen(u128 x) {
  const auto hi = static_cast<std::uint64_t>(x >> 64);
  if (hi) return 128 - __builtin_clzll(hi);
  const auto lo = static_cast<std::uint64_t>(x);
  return lo ? 64 - __builtin_clzll(lo) : 0;
}

// A finite positive double as m * 2^e.
void decompose(double ax, std::uint64_t& m, int& e) {
  std::uint64_t bits;
  std::memcpy(&bits, &ax, sizeof bits);
  const int be = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t frac = bits & ((1ULL << 52) - 1);
  if (be == 0) { m = frac; e = -1074; } else { m = frac | (1ULL << 52); e = be - 1075; }
}

// round(m * 2^e * 10^k), ties to even; false when it does not fit here.
bool scaled_round(std::uint64_t m, int e, int k, u128& out) {
  if (k >= 0) {
    if (k > 19) return false;
    const u128 p = static_cast<u128>(m) * kPow10.v[k];
    if (e >= 0) {
      if (p != 0 && bitlen(p) + e > 127) return false;
      out = p << e;
      return true;
    }
    const int s = -e;
    if (s >= 127) { out = 0; return true; }  // below 2^-10: rounds to 0
    u128 q = p >> s;
    const u128 rem = p - (q << s), half = static_cast<u128>(1) << (s - 1);
    if (rem > half || (rem == half && (q & 1))) ++q;
    out = q;
    return true;
  }
  const int j = -k;
  if (j > 38) return false;
  u128 num, den = kPow10.v[j];
  if (e >= 0) {
    if (bitlen(m) + e > 127) return false;
    num = static_cast<u128>(m) << e;
  } else {
    const int s = -e;
    if (bitlen(den) + s > 126) { out = 0; return true; }  // far below 0.5
    den <<= s;
    num = m;
  }
  u128 q, rem;
  if ((num >> 64) == 0 && (den >> 64) == 0) {
    const auto n64 = static_cast<std::uint64_t>(num), d64 = static_cast<std::uint64_t>(den);
    q = n64 / d64;
    rem = n64 % d64;
  } else {
    q = num / den;
    rem = num - q * den;
  }
  const u128 other = den - rem;
  if (rem > other || (rem == other && (q & 1))) ++q;
  out = q;
  return true;
}

// Decimal digits of n (at most 39).
int u128_digits(u128 n, char* out) {
  if ((n >> 64) == 0) {
    return static_cast<int>(std::to_chars(out, out + 40, static_cast<std::uint64_t>(n)).ptr - out);
  }
  char tmp[40];
  int k = 0;
  while (n) {
    tmp[k++] = static_cast<char>('0' + static_cast<int>(n % 10));
    n /= 10;
  }
  for (int j = 0; j < k; ++j) out[j] = tmp[k - 1 - j];
  return k;
}

}  // namespace

// |x| rounded to d decimals as "int.frac" (no point when d = 0).
int fixed_text(double ax, int d, char* buf, int cap) {
  if (d <= 19 && ax != 0) {
    std::uint64_t m;
    int e;
    decompose(ax, m, e);
    u128 n;
    if (scaled_round(m, e, d, n)) {
      char dig[44];
      const int nd = n == 0 ? 0 : u128_digits(n, dig);
      int len = 0;
      if (nd <= d) {
        buf[len++] = '0';
        if (d > 0) {
          buf[len++] = '.';
          std::memset(buf + len, '0', static_cast<std::size_t>(d - nd));
          len += d - nd;
          std::memcpy(buf + len, dig, static_cast<std::size_t>(nd));
          len += nd;
        }
      } else {
        std::memcpy(buf, dig, static_cast<std::size_t>(nd - d));
        len = nd - d;
        if (d > 0) {
          buf[len++] = '.';
          std::memcpy(buf + len, dig + (nd - d), static_cast<std::size_t>(d));
          len += d;
        }
      }
      return len;
    }
  }
  auto res = std::to_chars(buf, buf + cap, ax, std::chars_format::fixed, d);
  if (res.ec != std::errc()) return -1;
  return static_cast<int>(res.ptr - buf);
}

// |x| rounded to `sig` significant digits: the digits and the exponent e of
// the form 0.ddd x 10^e (e = 0 for zero).
void sci_digits(double ax, int sig, char* digits, int& e) {
  if (ax == 0) {
    std::memset(digits, '0', static_cast<std::size_t>(sig));
    e = 0;
    return;
  }
  if (sig >= 1 && sig <= 19) {
    std::uint64_t m;
    int e2;
    decompose(ax, m, e2);
    const int b = bitlen(m) - 1 + e2;  // 2^b <= ax < 2^(b+1)
    int p = (b * 78913) >> 18;         // floor(b log10 2), never above floor(log10 ax)
    u128 n = 0;
    bool ok = true;
    for (int pass = 0; pass < 4; ++pass) {
      if (!scaled_round(m, e2, sig - 1 - p, n)) { ok = false; break; }
      if (n < kPow10.v[sig]) break;
      ++p;
    }
    if (ok && n >= kPow10.v[sig - 1] && n < kPow10.v[sig]) {
      u128_digits(n, digits);
      e = p + 1;
      return;
    }
  }
  char buf[kMaxDigits + 40];
  auto res = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, sig - 1);
  int n = 0;
  const char* p = buf;
  for (; p < res.ptr && *p != 'e'; ++p)
    if (*p != '.') digits[n++] = *p;
  int ex = 0;
  std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, ex);
  e = ex + 1;
}

// Fixed-point text of |x| * 10^k with d decimals, k not 0.
int shifted_fixed_text(double ax, int d, int k, char* out, int cap) {
  const int p = d + k;
  if (p < 0 || p > kMaxDigits) return fixed_text(ax * std::pow(10.0, k), d, out, cap);
  char tmp[kMaxDigits + 400];
  const int len = fixed_text(ax, p, tmp, static_cast<int>(sizeof tmp));
  if (len < 0) return -1;
  char dig[kMaxDigits + 400];
  int nd = 0, intlen = len;
  for (int j = 0; j < len; ++j) {
    if (tmp[j] == '.') intlen = j; else dig[nd++] = tmp[j];
  }
  const int newint = intlen + k;  // digits before the point after scaling
  int n = 0;
  if (newint <= 0) {
    out[n++] = '0';
  } else {
    int j = 0;
    while (j < newint - 1 && dig[j] == '0') ++j;  // leading zeros go
    for (; j < newint; ++j) out[n++] = j < nd ? dig[j] : '0';
  }
  if (d > 0) {
    out[n++] = '.';
    for (int j = newint; j < newint + d; ++j) out[n++] = (j >= 0 && j < nd) ? dig[j] : '0';
  }
  (void)cap;
  return n;
}

}  // namespace qov::fio::detail
