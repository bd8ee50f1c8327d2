// Questions with ranges: integer and real questions that accept only a value
// inside a closed range, showing the range under the question.
#include <cmath>
#include <cstdlib>
#include <string>

#include "dialog/answer_input.h"
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

using namespace answer_input;

namespace {

std::string num(int n) { return std::to_string(n); }

// The edit descriptor fw.d (appended: literal + temporary trips a false
// -Wrestrict of GCC 12).
std::string f_edit(int w, int d) {
  std::string e = "f";
  e += num(w);
  e += '.';
  e += num(d);
  return e;
}

// The value written fw.d.
std::string f_text(int w, int d, float v) {
  std::string fmt = "(";
  fmt += f_edit(w, d);
  fmt += ')';
  return fio::format1(fmt, {v});
}

// The width w of an fw.d field, widened until the value prints without
// asterisks (bounds and defaults are always shown in full).
int fit_f(int w, int d, float v) {
  while (w < 40 && f_text(w, d, v).find('*') != std::string::npos) ++w;
  return w;
}

std::string f_desc(int w, int d, float v) { return f_edit(fit_f(w, d, v), d); }

// A bound as the user must type it: the fw.d of its magnitude (widened
// until it prints without asterisks), with as many more decimals as it takes
// to show it exactly, so that 0.02 never shows as 0.0 (nine significant
// digits give back any float).
std::string bound_desc(int w, int d, float v) {
  for (int extra = 0;; ++extra, ++w, ++d) {
    const int wide = fit_f(w, d, v);
    if (extra == 9 || std::strtof(f_text(wide, d, v).c_str(), nullptr) == v) return f_edit(wide, d);
  }
}

std::string int_range_format(int ivmin, int ivmax) {
  int wmin = 0, wmax = 0;
  integlen(wmin, ivmin);
  integlen(wmax, ivmax);
  return "(1x,a9,i" + num(wmin) + ",a1,i" + num(wmax) + ",a1)";
}

std::string real_range_format(float vmin, float vmax) {
  const float m = std::fmax(std::fabs(vmin), std::fabs(vmax));
  std::string lo, hi;
  if (m < 10.0f) {
    lo = bound_desc(6, 3, vmin), hi = bound_desc(6, 3, vmax);
  } else if (m < 100.0f) {
    lo = bound_desc(7, 3, vmin), hi = bound_desc(7, 3, vmax);
  } else if (m < 1000.0f) {
    lo = bound_desc(7, 2, vmin), hi = bound_desc(7, 2, vmax);
  } else if (m < 1e6f) {
    lo = bound_desc(9, 1, vmin), hi = bound_desc(7, 2, vmax);
  } else if (m < 1e10f) {
    lo = bound_desc(13, 1, vmin), hi = bound_desc(11, 0, vmax);
  } else {
    lo = "g20.1", hi = "g14.6";
  }
  return "(1x,a9," + lo + ",a1," + hi + ",a1)";
}

std::string real_default_format(float v, float vdef, float vmin, float vmax) {
  const float m2 = std::fmax(std::fmax(std::fabs(vmin), std::fabs(vmax)), std::fmax(std::fabs(v), std::fabs(vdef)));
  std::string d;
  if (m2 < 10.0f) {
    d = f_desc(6, 3, vdef);
  } else if (m2 < 100.0f) {
    d = f_desc(7, 3, vdef);
  } else if (m2 < 1000.0f) {
    d = f_desc(7, 2, vdef);
  } else {
    d = "g20.1";
  }
  return "(1x,a9,1x," + d + ")";
}

// The question line and the range line under it, then (with a default) the
// default lines when output level 2 is on.
Prompt range_prompt(std::string_view question, const std::string& rfmt, fio::Item lo, fio::Item hi) {
  return [question, &rfmt, lo, hi](int ou, bool) {
    fio::write(ou, "(5(1x,a))", {"Enter", trimmed(question)});
    fio::write(ou, rfmt, {"inside  [", lo, ",", hi, "]"});
  };
}

Prompt range_prompt_with_default(std::string_view question, const std::string& rfmt, fio::Item lo, fio::Item hi,
                                 const std::string& dfmt, fio::Item def) {
  return [=, &rfmt, &dfmt](int ou, bool more) {
    range_prompt(question, rfmt, lo, hi)(ou, more);
    if (more) {
      fio::write(ou, "(5(1x,a))", {"or return for default value"});
      fio::write(ou, dfmt, {"Default =", def});
    }
  };
}

// The value taken is kept only inside [lo, hi] (a value that is not a number
// is outside too); else the refusal frame with the value written `vfmt`.
template <typename T>
Take in_range(const RoutineIdent& id, std::string_view question, Take t, T x, T& value, T lo, T hi,
              const std::string& rfmt, std::string_view vfmt, int ou) {
  if (t != Take::Taken) return t;
  if (!(x >= lo && x <= hi)) {
    id.error();
    fio::write(ou, vfmt, {std::string(trimmed(question)) + " =", x});
    fio::write(ou, rfmt, {"outside [", lo, ",", hi, "]"});
    errortail00();
    return Take::Refused;
  }
  value = x;
  return Take::Taken;
}

}  // namespace

void inintegvindef(int& iv, std::string_view question, int ivdef, int ivmin, int ivmax, int& ierr) {
  static constexpr RoutineIdent id{"inintegvindef", " 1.4", "2024-02-05"};
  ierr = 0;
  const std::string rfmt = int_range_format(ivmin, ivmax);
  const auto take = [&](const std::string& line, int ou) {
    int x = iv;
    const Take t = take_number(id, question, line, x, ivdef, ou);
    return in_range(id, question, t, x, iv, ivmin, ivmax, rfmt, "(1x,a,1x,i12)", ou);
  };
  ask({.id = id, .question = question},
      range_prompt_with_default(question, rfmt, ivmin, ivmax, "(1x,a,1x,i12)", ivdef), take,
      [&](int ou) { fio::write(ou, "(1x,a,1x,i12)", {"New value = ", iv}); });
}

void inrealvindef(float& v, std::string_view question, float vdef, float vmin, float vmax, int& ierr) {
  static constexpr RoutineIdent id{"inrealvindef", " 1.6", "2024-02-05"};
  ierr = 0;
  const std::string rfmt = real_range_format(vmin, vmax);
  const std::string dfmt = real_default_format(v, vdef, vmin, vmax);
  const auto take = [&](const std::string& line, int ou) {
    float x = v;
    const Take t = take_number(id, question, line, x, vdef, ou);
    return in_range(id, question, t, x, v, vmin, vmax, rfmt, "(1x,a,1x,g12.6)", ou);
  };
  ask({.id = id, .question = question}, range_prompt_with_default(question, rfmt, vmin, vmax, dfmt, vdef), take,
      [&](int ou) { fio::write(ou, "(1x,a,1x,g12.6)", {"New value = ", v}); });
}

void inintegvin1(int& iv, std::string_view question, int ivmin, int ivmax, int& ierr) {
  static constexpr RoutineIdent id{"inintegvin1", " 1.2", "2024-02-05"};
  ierr = 0;
  const std::string rfmt = int_range_format(ivmin, ivmax);
  const auto take = [&](const std::string& line, int ou) {
    int x = iv;
    if (fio::read_list_text(line, {x}) != fio::kOk) return Take::Unreadable;
    return in_range(id, question, Take::Taken, x, iv, ivmin, ivmax, rfmt, "(1x,a,1x,i12)", ou);
  };
  ask({.id = id, .question = question, .skip_blank = true}, range_prompt(question, rfmt, ivmin, ivmax), take,
      [&](int ou) { fio::write(ou, "(1x,a,1x,i12)", {"New value = ", iv}); });
}

}  // namespace qov
