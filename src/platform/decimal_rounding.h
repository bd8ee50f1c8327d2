// Exact decimal rounding of reals for the output editor: the digits of a
// double's exact binary value, rounded ties to even as the runtime rounds.
#pragma once

namespace qov::fio::detail {

inline constexpr int kMaxDigits = 120;  // decimals and significant digits accepted

// |x| rounded to `sig` significant digits: the digits and the exponent e of
// the form 0.ddd x 10^e (e = 0 for zero).
void sci_digits(double ax, int sig, char* digits, int& e);

// |x| rounded to d decimals as "int.frac" (no point when d = 0): the length
// of the text, or -1.
int fixed_text(double ax, int d, char* buf, int cap);

// Fixed-point text of |x| * 10^k with d decimals, k not 0: the exact digits
// of |x| to d + k decimals with the point moved k places (for d + k from 0
// to kMaxDigits; beyond, |x| * 10^k rounded).
int shifted_fixed_text(double ax, int d, int k, char* out, int cap);

// Fixed-point text of |x| * 10^k with d decimals (at most kMaxDigits); its
// length, or -1. Without a scale factor, the common case, the rounding alone.
inline int scaled_fixed_text(double ax, int d, int k, char* out, int cap) {
  return k == 0 ? fixed_text(ax, d, out, cap) : shifted_fixed_text(ax, d, k, out, cap);
}

}  // namespace qov::fio::detail
