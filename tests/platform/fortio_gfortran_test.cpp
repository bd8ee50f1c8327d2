// Differential test of the record layer against gfortran: one table of
// (format, values) output cases and input cases, a Fortran program generated
// from it, and a byte-for-byte comparison of both transcripts; the fields of
// the written tables in a widening write against gfortran's w and 0 widths.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fortio.h"
#include "support/scratch_dir.h"
#include "support/text.h"

namespace {

namespace fio = qov::fio;
using qov::support::file_text;
using qov::support::ScratchDir;

// ---- the case table ----------------------------------------------------------

struct V {
  // Says which of the value fields below counts. The builders set exactly that one and leave the
  // rest at their defaults, and fortran_value and make_items both switch on it, so a new kind
  // needs a branch in each.
  enum K { Int, Real, Dbl, Log, Txt } k = Int;
  long long i = 0;
  float r = 0;
  double d = 0;
  bool l = false;
  std::string t;
};
// The builders make the kind explicit in the tables, because the same number means different cases
// by kind: under (f20.15), R(0.1f) prints the digits of the nearest single and D(0.1) those of the
// nearest double.
V I(long long v) { V x; x.k = V::Int; x.i = v; return x; }
V R(float v) { V x; x.k = V::Real; x.r = v; return x; }
V D(double v) { V x; x.k = V::Dbl; x.d = v; return x; }
V L(bool v) { V x; x.k = V::Log; x.l = v; return x; }
V T(const char* v) { V x; x.k = V::Txt; x.t = v; return x; }

// Both reach the Fortran program as bit patterns through fortran_value, since neither has a plain
// Fortran literal.
const float kInf = __builtin_inff();
const float kNaN = __builtin_nanf("");

// Where the layer deliberately differs from gfortran it says so in the
// case: `refused` cases must give kError whatever gfortran does.
struct OutCase {
  // Handed unchanged to both sides. The generated program holds it in a character(len=200)
  // variable, and Fortran assignment cuts a longer text without notice, so a format must stay
  // within 200 characters.
  std::string fmt;
  std::vector<V> items;
  // When set, the comparison only asks that our status is an error and ignores gfortran's status
  // and text. The case still runs on both sides, because the test walks the blocks of gfortran's
  // transcript.
  bool refused = false;
};

// Every descriptor family of the record layer, the layouts the program uses,
// overflow, ties, G ranges, d = 0, reversion, early end and errors.
// G editing near the bounds of its ranges, 10^s (1 - 0.5 / 10^d) for
// s = -1 .. d: the nearest real and its neighbours, single and double.
void add_g_bounds(std::vector<OutCase>& cases) {
  // For d = 4 the bounds run from 0.1 * 0.99995 = 0.099995 (s = -1) to 10000 * 0.99995 = 9999.5 (s
  // = 4). Between these two G uses an F layout with a number of decimals that depends on the
  // range; outside them it turns to the exponent form. A value one step off a bound therefore
  // shows a wrong choice of range.
  for (int d : {1, 2, 3, 4, 6}) {
    for (int s = -1; s <= d; ++s) {
      // The bound is worked out in double and rounded to float once, so b is the single nearest to
      // the double result.
      const float b = static_cast<float>(std::pow(10.0, s) * (1 - 0.5 * std::pow(10.0, -d)));
      // The second argument of nextafter only gives the direction. 1e30 lies above every bound
      // made here, the largest being just under 1e6, so hi is the next float up.
      const float lo = std::nextafter(b, 0.0f), hi = std::nextafter(b, 1e30f);
      // One record of five fields: two floats below the bound, the bound, one above it, and the
      // negated bound, which shows that the range is chosen by magnitude and that the sign has
      // room.
      cases.push_back({"(5g15." + std::to_string(d) + ")",
                       {R(std::nextafter(lo, 0.0f)), R(lo), R(b), R(hi), R(-b)}});
    }
  }
  // The same walk in double. At d = 16 the factor 1 - 5e-17 rounds to 1, so b is the power of ten
  // itself and lo and hi are its neighbours.
  for (int d : {1, 4, 7, 12, 16}) {
    for (int s = -1; s <= d; ++s) {
      const double b = std::pow(10.0, s) * (1 - 0.5 * std::pow(10.0, -d));
      const double lo = std::nextafter(b, 0.0), hi = std::nextafter(b, 1e300);
      cases.push_back({"(4g30." + std::to_string(d) + ")", {D(lo), D(b), D(hi), D(-b)}});
    }
  }
}

// The position of a case in this vector is its identity: both transcripts write it into the
// "@@out" header, and the test and describe use it to find the case again. The table is built
// once, on first use, and lives until the program ends, so views of its texts stay valid.
const std::vector<OutCase>& out_cases() {
  static const std::vector<OutCase> cases = [] {
    std::vector<OutCase> c = {
      // a, aw, literals
      {"(a)", {T("hello")}},
      {"(a8)", {T("abc")}},
      {"(a3)", {T("abcdef")}},
      {"(1x,a,1x,i4)", {T("Value"), I(42)}},
      {"(3(1x,a))", {T("a"), T("bb"), T("ccc")}},
      {"(5(1x,a))", {T("one"), T("two")}},
      {"(1x,'|',a6, 2('|',f8.3),'|')", {T("name"), R(1.5f), R(-2.25f)}},
      {"('It''s',1x,\"say \"\"hi\"\"\")", {}},
      {"(1x,20('''',a,'''',a1))", {T("ab"), T(","), T("cd"), T(",")}},
      {"(1x,50('@'))", {}},
      {"(1x,10('=='))", {}},
      {"(1x,20('- '),'-')", {}},
      {"(1x,'@',49('-'))", {}},
      {"(1x,a36,'...',i2)", {T("Menu item"), I(12)}},
      {"(1x,a8,17('.'),i3)", {T("code"), I(100)}},
      {"(5hHello,i3)", {I(7)}},
      {"(1X,A,I3)", {T("up"), I(1)}},
      {"( i2 , 1 x , i3 )", {I(1), I(2)}},
      // x, t, tl, tr
      {"(3x,i2,3x,a21)", {I(5), T("text")}},
      {"(t3,i3,t10,i2,t17,a1,t70,i3)", {I(123), I(45), T("N"), I(7)}},
      {"(a,t2,a)", {T("abcdef"), T("XY")}},
      {"(a,tl3,a)", {T("abcdef"), T("XY")}},
      {"(a,tr2,a)", {T("ab"), T("cd")}},
      {"(a,5x)", {T("ab")}},
      {"(a,t20)", {T("ab")}},
      {"(t5,a,t1,a)", {T("world"), T("hi")}},
      {"(x,a)", {T("ab")}},
      // i
      {"(i5)", {I(42)}},
      {"(i5)", {I(-42)}},
      {"(i2)", {I(123)}},
      {"(i3)", {I(-99)}},
      {"(i3)", {I(-100)}},
      {"(i5.3)", {I(7)}},
      {"(i5.3)", {I(-7)}},
      {"(i5.0)", {I(0)}},
      {"(i0)", {I(-12345)}},
      {"(i1)", {I(0)}},
      {"(i12)", {I(INT_MIN)}},
      {"(i11)", {I(INT_MIN)}},
      {"(i10)", {I(INT_MAX)}},
      {"(sp,i5,ss,i5,s,i5)", {I(1), I(2), I(3)}},
      {"(3i4)", {I(1), I(2), I(3), I(4), I(5), I(6), I(7)}},
      {"(i4,2('-',i2.2),1x,2(i2.2,':'),f4.1)", {I(2024), I(3), I(7), I(9), I(5), R(30.25f)}},
      {"(3(1x,a,1x,i20))", {T("a"), I(INT_MAX), T("b"), I(INT_MIN)}},
      // f
      {"(f4.0)", {R(12.34f)}},
      {"(f4.2)", {R(0.5f)}},
      {"(f3.2)", {R(0.5f)}},
      {"(f5.2)", {R(-0.5f)}},
      {"(f4.2)", {R(-0.5f)}},
      {"(f3.2)", {R(-0.5f)}},
      {"(4f5.1)", {R(0.25f), R(0.35f), R(0.45f), R(-0.25f)}},
      {"(4f4.0)", {R(2.5f), R(3.5f), R(0.5f), R(1.5f)}},
      {"(f4.0)", {R(-2.5f)}},
      {"(2f6.2)", {R(0.125f), R(0.375f)}},
      {"(f5.1)", {R(-0.04f)}},
      {"(f5.2)", {R(-0.0f)}},
      {"(f6.3)", {R(0.0f)}},
      {"(f8.3)", {R(1234.5678f)}},
      {"(f7.3)", {R(1234.5678f)}},
      {"(f20.15)", {R(0.1f)}},
      {"(f20.15)", {D(0.1)}},
      {"(f10.4)", {R(1e10f)}},
      {"(f30.5)", {R(1e20f)}},
      {"(f8.3)", {R(1e-10f)}},
      {"(f12.3)", {R(-123456.789f)}},
      {"(f6.1)", {R(999.95f)}},
      {"(f5.1)", {R(999.95f)}},
      {"(f2.0)", {R(0.3f)}},
      {"(f1.0)", {R(0.3f)}},
      {"(f25.1)", {D(1e22)}},
      {"(f12.6)", {D(2.0000005)}},
      {"(f45.40)", {D(1.0 / 3.0)}},
      {"(f0.2,'|',f0.0,'|',f0.3,'|',f0.2)", {R(0.5f), R(12.5f), R(-0.25f), R(-0.001f)}},
      {"(1x,20(f6.1,a1))", {R(1.25f), T(","), R(2.35f), T(",")}},
      {"(1x,a9,f9.1,a1,f7.2,a1)", {T("inside  ["), R(-1234.56f), T(","), R(999.99f), T("]")}},
      {"(1x,a,1x,f6.3)", {T("x"), R(9.9995f)}},
      {"(1x,a,3(1x,f8.3))", {T("v"), R(1.0f), R(-22.2225f), R(333.3335f)}},
      {"(1x,2x,i2,2x,2(1x,f6.1))", {I(3), R(45.05f), R(-0.05f)}},
      {"(1pf8.3,'|',-1pf8.3,'|',2pf10.3)", {R(12.345f), R(12.345f), R(12.345f)}},
      {"(f8.2,'|',f3.2,'|',f4.1,'|',f2.0,'|',f9.2)", {R(kInf), R(kInf), R(-kInf), R(kInf), R(-kInf)}},
      {"(f8.2,'|',f3.2,'|',f2.0,'|',sp,f8.2)", {R(kNaN), R(kNaN), R(kNaN), R(kInf)}},
      // e, d, es, en
      {"(e10.3)", {R(12.35f)}},
      {"(e9.3)", {R(12.35f)}},
      {"(e8.3)", {R(12.35f)}},
      {"(e7.3)", {R(12.35f)}},
      {"(e12.4)", {R(0.0f)}},
      {"(e12.4)", {R(-0.0f)}},
      {"(2e12.4)", {R(1e-30f), R(1e30f)}},
      {"(e12.4e3)", {R(1e5f)}},
      {"(e12.4e1)", {R(1e15f)}},
      {"(3e12.4)", {D(1e100), D(1e-100), D(1e300)}},
      {"(e12.3)", {D(1.5e-310)}},
      {"(e10.4)", {R(0.99995f)}},
      {"(e11.3)", {R(-5.5e-5f)}},
      {"(3e10.1)", {R(0.25f), R(250.0f), R(350.0f)}},
      {"(1pe12.4,'|',2pe12.4,'|',-1pe12.4)", {R(12.345f), R(12.345f), R(12.345f)}},
      {"(d12.4)", {R(12.5f)}},
      {"(es12.4,es10.3)", {R(12345.6f), R(0.0f)}},
      // (EN is not used by the program; gfortran's choice of exponent for
      // values that round up to a power of a thousand, such as 999.99995,
      // is its own and is not followed.)
      {"(4en12.4)", {R(12345.6f), R(0.0012345f), R(999.99f), R(99.999994f)}},
      {"(4en12.4)", {R(999.995f), R(0.99999994f), R(9.99999f), R(0.000999996f)}},
      {"(e12.4,e12.4,e3.1)", {R(kInf), R(kNaN), R(-kInf)}},
      // g
      {"(g12.4)", {R(0.0f)}},
      {"(g12.4)", {R(-0.0f)}},
      {"(4g12.4)", {R(0.1f), R(0.09999f), R(0.099996f), R(0.099994f)}},
      {"(4g12.4)", {R(1.0f), R(9.9995f), R(9999.4f), R(9999.5f)}},
      {"(4g12.4)", {R(10000.0f), R(123456.0f), R(1e-5f), R(-1.5f)}},
      {"(2g12.6)", {R(1234567.0f), R(123456.7f)}},
      {"(g13.6,g12.5)", {R(3.14159265f), R(-2.718281828f)}},
      {"(g20.1)", {R(1.5e10f)}},
      {"(g12.4e3)", {R(123456.0f)}},
      {"(g12.4e3,'|',g14.5e4,'|',g12.4e1)", {R(123.4f), R(0.25f), R(1.5f)}},
      {"(g10.4)", {R(1234.0f)}},
      {"(g8.4)", {R(1234.0f)}},
      {"(4g10.3)", {R(0.0995f), R(99.95f), R(999.5f), R(998.5f)}},
      {"(2g12.4)", {R(kInf), R(kNaN)}},
      {"(1x,a,1x,g12.6)", {T("New value ="), R(0.001f)}},
      {"(1x,a,1x,g12.6)", {T("New value ="), R(1e-7f)}},
      {"(g12.6)", {D(0.1)}},
      {"(g8.3,g5.1,g3.1)", {I(42), T("ab"), L(true)}},
      // l, z, b, o
      {"(l1,l3)", {L(true), L(false)}},
      {"(l,'|',l)", {L(true), L(false)}},
      {"(1x,a,1x,l1)", {T("Flag"), L(true)}},
      {"(2l2)", {L(false), L(true)}},
      {"(z4)", {I(4200)}},
      {"(z8)", {I(-1)}},
      {"(z4.3)", {I(10)}},
      {"(z2)", {I(4200)}},
      {"(b8,o5)", {I(5), I(8)}},
      // records: '/', reversion, early end, colon, nested groups
      {"(1x,a,3(1x,i6))", {T("x"), I(1), I(2), I(3)}},
      {"(i2,2(i3,a))", {I(1), I(2), T("a"), I(3), T("b"), I(4), T("c")}},
      {"(i2,3('<>'),i1)", {I(1), I(2), I(3), I(4)}},
      {"(2(1x,2('ab',2('-')),i1))", {I(1), I(2), I(3)}},
      {"(1x,i2/1x,i3)", {I(1), I(2)}},
      {"(a,/,a)", {T("x"), T("y")}},
      {"(a,2/,a)", {T("x"), T("y")}},
      {"(/)", {}},
      {"(i5)", {}},
      {"(1x,'x=',i3,' y=',i3)", {I(5)}},
      {"(1x,'a',:,'b',i2)", {}},
      {"(1x,i2,:,' more')", {I(5)}},
      {"(2(1x,2(i2,'.'),'|'))", {I(1), I(2), I(3), I(4)}},
      {"(1x,'H',2(i2,3(i1)))", {I(1), I(2), I(3), I(4), I(5), I(6), I(7), I(8), I(9), I(10)}},
      {"(1x,i5,a1,i5,1000(a1,f7.3))", {I(1), T(","), I(2), T(","), R(1.5f), T(","), R(2.5f)}},
      {"(3(1x,a6))", {T("a"), T("b"), T("c"), T("d")}},
      {"(a,i3)", {T("a"), I(1), T("b"), I(2)}},
      {"(a16,3(1x,a2,i3,i5,i4),1x,a4,i2,1x,a6,f5.1)",
       {T("header"), T("ab"), I(1), I(2), I(3), T("cd"), I(4), I(5), I(6), T("ef"), I(7), I(8), I(9),
        T("wxyz"), I(10), T("tail"), R(2.5f)}},
      {"(1x,'|',1x,a23,'|',1x,i2,2x,'|',a8,'|')", {T("name of the thing"), I(3), T("value")}},
      {"(i3,f6.1,f7.1,4f2.1)", {I(7), R(12.25f), R(-3.75f), R(0.5f), R(0.04f), R(1.0f), R(0.96f)}},
      {"(1x,a,1x,f30.5)", {T("sum"), D(123456789.123456)}},
      {"(1x,2(f10.3,a1),i8,a1,f10.3)", {R(1.5f), T("\t"), R(-2.0f), T("\t"), I(12), T("\t"), R(1e7f)}},
      {"(i1,i1,2(1x,f9.4))", {I(1), I(2), R(3.14159f), R(-0.00005f)}},
      // items of the wrong kind and formats that cannot work: status only
      {"(f8.3)", {I(42)}},
      {"(i5)", {R(1.5f)}},
      // gfortran writes the bytes of an integer under a and its truth under
      // l; the layer takes a only for texts and l only for logicals.
      {"(a)", {I(5)}, true},
      {"(l2)", {I(1)}, true},
      {"('abc')", {I(1)}},
      // (An unbalanced format such as "(i5" crashes the gfortran runtime; the
      // unit tests cover our refusal of it.)
      {"(q5)", {I(1)}},
    };
    // Adds one case per pair of d and s: 26 with singles and 50 with doubles. Coming last, they
    // leave the numbers of the cases above unchanged.
    add_g_bounds(c);
    return c;
  }();
  return cases;
}

// Internal writes into a text of fixed length.
struct TextCase {
  // Both the length of the Fortran character variable and the size of our buffer, so it has to be
  // at least as long as the record wherever the write is meant to succeed.
  int len;
  const char* fmt;
  // Holds one or two items. our_transcript passes items[0] alone when there is one and otherwise
  // takes items[0] and items[1], so an empty list would index past the end.
  std::vector<V> items;
  bool refused = false;  // kError by the layer's contract (gfortran: end of record or file)
};

// The refused cases are a text too long for its variable, six characters into four, and a '/' that
// asks for a second record where a single variable has only one. In the others the record may be
// shorter than the variable, which shows how the rest is filled.
const std::vector<TextCase>& text_cases() {
  static const std::vector<TextCase> cases = {
      {10, "(i4)", {I(12)}},
      {4, "(a)", {T("abcdef")}, true},
      {6, "(f6.2)", {R(3.14159f)}},
      {8, "(i3,a)", {I(1), T("xy")}},
      {5, "(i3/i3)", {I(1), I(2)}, true},
      {12, "(f7.3)", {R(-0.0005f)}},
  };
  return cases;
}

// A read: "*" for list-directed, else an edit format; variables are i, r,
// d, l or cN (a text of N characters).
struct ReadStep {
  const char* fmt;
  // The first letter picks the type, and anything but i, r, d or l is taken as a text whose length
  // follows it: "c8" is eight characters. That length must be at least 1, because Vars writes a
  // mark into the first character.
  std::vector<std::string> vars;
};

struct InCase {
  // File bytes are written exactly as given, so a case may lack its last newline. An internal text
  // passes through a Fortran literal and a character(len=200) variable, so it must have no newline
  // and at most 200 characters.
  std::string data;      // the file's bytes, or the internal text
  bool internal;         // read from a text variable instead of a file
  // The steps of a file case share one open unit, so each read starts at the record where the one
  // before stopped. An internal text is handed over whole to each step.
  std::vector<ReadStep> steps;
  // Holds for all steps of the case, because the comparison looks it up by case number alone.
  bool refused = false;  // kError by the layer's contract (gfortran reads an Infinity or a NaN)
};

// Many cases depend on which variables a read leaves alone. In list-directed input "1,,3" has a
// null second value, "2*,5" has two nulls, and "1 / 5" ends at the slash; the variables concerned
// must keep their starting value of -99. In fixed columns "  123" under f5.2 has no decimal point,
// so the descriptor supplies one and the value is 1.23.
const std::vector<InCase>& in_cases() {
  static const std::vector<InCase> cases = {
      // fixed columns
      {"  12   -7\n", false, {{"(2i5)", {"i", "i"}}}},
      {"1 2 3\n", false, {{"(i5)", {"i"}}}},
      {"     \n", false, {{"(i5)", {"i"}}}},
      {"12\n", false, {{"(2i5)", {"i", "i"}}}},
      {"  123\n", false, {{"(f5.2)", {"r"}}}},
      {"  1.5\n", false, {{"(f5.2)", {"r"}}}},
      {"1.5e2\n", false, {{"(f5.0)", {"r"}}}},
      {"15e-1\n", false, {{"(f5.2)", {"r"}}}},
      {"1.5+2\n", false, {{"(f5.0)", {"r"}}}},
      {"1.5d2\n", false, {{"(f5.0)", {"d"}}}},
      {"1 2 3\n", false, {{"(f5.1)", {"r"}}}},
      {" abc \n", false, {{"(i5)", {"i"}}}},
      {"", false, {{"(i5)", {"i"}}}},
      {"12\n", false, {{"(i5)", {"i"}}, {"(i5)", {"i"}}}},
      {"abcdefgh\n", false, {{"(a4)", {"c8"}}}},
      {"abcdefghij\n", false, {{"(a10)", {"c4"}}}},
      {"ab\n", false, {{"(a)", {"c5"}}}},
      {" T .true.  f\n", false, {{"(l2,l7,l3)", {"l", "l", "l"}}}},
      {"  x\n", false, {{"(l3)", {"l"}}}},
      {"   \n", false, {{"(l3)", {"l"}}}},
      {"  123  45    N\n", false, {{"(t3,i3,t8,i2,t14,a1)", {"i", "i", "c1"}}}},
      {"12\n34\n", false, {{"(i2,/,i2)", {"i", "i"}}}},
      {"1\n2\n3\n4\n", false, {{"(i1,2/,i1)", {"i", "i"}}, {"(i1)", {"i"}}}},
      {"1234567\n", false, {{"(i1,tr2,i2,tr1,i1)", {"i", "i", "i"}}}},
      {"  12.5\n  125\n 1.5e2\n", false, {{"(2p,f6.0)", {"r"}}, {"(-1p,f5.1)", {"r"}}, {"(2p,f6.0)", {"r"}}}},
      {"12\n", false, {{"(i2,/,i2)", {"i", "i"}}}},
      {"  1  2\n  3  4\n", false, {{"(2i3)", {"i", "i", "i", "i"}}}},
      {"  0.123E+02  12.5  1.25d1\n", false, {{"(e11.3,g6.3,d8.3)", {"r", "r", "d"}}}},
      {"  -0.5e3  12.345\n", false, {{"(f8.0,f8.3)", {"r", "r"}}}},
      {"1 2  \n", false, {{"(bz,i5)", {"i"}}}},
      {"99999999999\n", false, {{"(i12)", {"i"}}}},
      {"  +  \n", false, {{"(i5)", {"i"}}}},
      {"  -  \n", false, {{"(f5.0)", {"r"}}}},
      {"1e40\n", false, {{"(f10.0)", {"r"}}}, true},
      {" 1e-50\n", false, {{"(f10.0)", {"r"}}}},
      {"1.2.3\n", false, {{"(f5.0)", {"r"}}}},
      {"  inf    -Infinity  nan\n", false, {{"(f6.0,f11.0,f5.0)", {"r", "r", "r"}}}, true},
      {"  INF\n", false, {{"(f5.0)", {"r"}}}, true},
      {"-nan\n", false, {{"(f4.0)", {"d"}}}, true},
      {"1e39\n", false, {{"(f4.0)", {"r"}}}, true},
      {"1e309\n", false, {{"(f5.0)", {"d"}}}, true},
      {"12", false, {{"(i5)", {"i"}}}},
      {"0.1\n", false, {{"(f3.1)", {"r"}}}},
      {"0.1\n", false, {{"(f3.1)", {"d"}}}},
      {"1234567890123\n", false, {{"(f13.0)", {"r"}}}},
      {"5 6\n7 8\n", false, {{"(i2)", {"i"}}, {"(i2)", {"i"}}}},
      {"  7  12.3   -3.8 5 4 1\n", false, {{"(i3,f6.1,f7.1,3f2.1)", {"i", "r", "r", "r", "r", "r"}}}},
      {" 23 45  123 12 5\n", false, {{"(2(f4.0,f3.0,f5.0))", {"r", "r", "r", "r", "r", "r"}}}},
      {"1999-12-31 23:59", false, {{"(i4,1x,i2,1x,i2,1x,i2,1x,i2)", {"i", "i", "i", "i", "i"}}}},
      {"\t12\n", false, {{"(i5)", {"i"}}}},
      {"1\t2\n", false, {{"(f5.0)", {"r"}}}},
      {"\tT\n", false, {{"(l3)", {"l"}}}},
      {"ab\tc\n", false, {{"(a5)", {"c5"}}}},
      // list-directed
      {"1 2 3\n", false, {{"*", {"i", "i", "i"}}}},
      {"1,2,3\n", false, {{"*", {"i", "i", "i"}}}},
      {"1, 2 ,3\n", false, {{"*", {"i", "i", "i"}}}},
      {"1,,3\n", false, {{"*", {"i", "i", "i"}}}},
      {"1, ,3\n", false, {{"*", {"i", "i", "i"}}}},
      {"\t1\t2\n", false, {{"*", {"i", "i"}}}},
      {"1 2\n3\n", false, {{"*", {"i", "i", "i"}}}},
      {"1 2 3 4\n5\n", false, {{"*", {"i", "i"}}, {"*", {"i"}}}},
      {"1 / 5\n", false, {{"*", {"i", "i", "i"}}}},
      {"1,2/\n", false, {{"*", {"i", "i", "i"}}}},
      {"3*7\n", false, {{"*", {"i", "i", "i"}}}},
      {"2*,5\n", false, {{"*", {"i", "i", "i"}}}},
      {"2* 5\n", false, {{"*", {"i", "i", "i"}}}},
      {"'it''s' x\n", false, {{"*", {"c8", "c8"}}}},
      {"\"dq\"\"x\" 'a b'\n", false, {{"*", {"c8", "c8"}}}},
      {"abc,def ghi\n", false, {{"*", {"c8", "c8", "c8"}}}},
      {"'a long text' 'x'\n", false, {{"*", {"c4", "c4"}}}},
      {"1.5\n", false, {{"*", {"i"}}}},
      {"1.5e3 2 -3.25d-1 .5\n", false, {{"*", {"r", "r", "d", "r"}}}},
      {"", false, {{"*", {"i"}}}},
      {"\n\n5\n", false, {{"*", {"i"}}}},
      {"1\n", false, {{"*", {"i", "i"}}}},
      {"T .false. t F\n", false, {{"*", {"l", "l", "l", "l"}}}},
      {"abc\n", false, {{"*", {"i"}}}},
      {"a/b\n", false, {{"*", {"c8"}}}},
      {"1\n,2\n", false, {{"*", {"i", "i"}}}},
      {", 5\n", false, {{"*", {"i", "i"}}}},
      {"3*'ab'\n", false, {{"*", {"c4", "c4", "c4"}}}},
      {"1,2,\n3\n", false, {{"*", {"i", "i", "i"}}}},
      {"5 -7 +3\n", false, {{"*", {"r", "i", "i"}}}},
      {"1e40\n", false, {{"*", {"r"}}}, true},
      {"1 -Inf 3\n", false, {{"*", {"r", "r", "r"}}}, true},
      {"NaN\n", false, {{"*", {"d"}}}, true},
      {"2*inf\n", false, {{"*", {"r", "r"}}}, true},
      {"1e-50\n", false, {{"*", {"r"}}}},
      {"'abc\ndef'\n", false, {{"*", {"c8"}}}},
      {"0.1 0.1\n", false, {{"*", {"r", "d"}}}},
      {"2*1.5 7\n", false, {{"*", {"r", "r", "r"}}}},
      {"12 3.5 abc\n", false, {{"*", {"i"}}, {"*", {"r"}}}},
      // internal reads
      {"  5", true, {{"*", {"i"}}}},
      {"  5  ", true, {{"*", {"i", "i"}}}},
      {" 12.5 x", true, {{"*", {"r", "c4"}}}},
      {" 1.0 -infinity", true, {{"*", {"r", "r"}}}, true},
      {"    1e39", true, {{"(f8.0)", {"r"}}}, true},
      {"  123abc", true, {{"(i5,a3)", {"i", "c3"}}}},
      {"  12", true, {{"(i2,/,i2)", {"i", "i"}}}},
      {"1.5", true, {{"*", {"i"}}}},
      {"", true, {{"*", {"i"}}}},
  };
  return cases;
}

// ---- Fortran source ----------------------------------------------------------

std::string fortran_quote(std::string_view s) {
  // Doubles every quote, the only escape a Fortran literal needs: It's becomes 'It''s'. Other
  // characters go in raw, so the text must not contain a newline, which would break the generated
  // source line.
  std::string q = "'";
  for (char c : s) {
    q.push_back(c);
    if (c == '\'') q.push_back('\'');
  }
  q.push_back('\'');
  return q;
}

std::string fortran_value(const V& v) {
  switch (v.k) {
    case V::Int:
      // In Fortran the minus is an operator applied to 2147483648, which does not fit a default
      // integer. The smallest value is therefore built from one that does.
      if (v.i == INT_MIN) return "(-2147483647-1)";
      return std::to_string(v.i);
    case V::Real: {
      // Reals travel as their bits and not as decimal text, so both sides start from the same
      // value, including -0.0, infinities and NaNs, and no decimal conversion by the compiler
      // comes into the comparison. The integer is signed because Fortran has no unsigned one.
      std::int32_t bits;
      std::memcpy(&bits, &v.r, 4);
      // This is the pattern of -0.0f, with only the sign bit set. It needs the same detour as
      // INT_MIN above.
      if (bits == INT32_MIN) return "transfer(-2147483647-1, 1.0)";
      return "transfer(" + std::to_string(bits) + ", 1.0)";
    }
    case V::Dbl: {
      std::int64_t bits;
      std::memcpy(&bits, &v.d, 8);
      // The _8 suffix makes the literal an eight-byte integer, so that transfer has all the bits
      // of a double to work from.
      return "transfer(" + std::to_string(bits) + "_8, 1.0d0)";
    }
    case V::Log:
      return v.l ? ".true." : ".false.";
    case V::Txt:
      return fortran_quote(v.t);
  }
  // No kind gets here, as each of the five returns inside the switch.
  return "";
}

// The item list of a write statement, one item per continuation line.
std::string fortran_items(const std::vector<V>& items) {
  // An empty list gives an empty string, which leaves a write statement without items. The items 1
  // and 2 give "&", then "1, &", then "2" on lines of their own, so a long list does not run into
  // the line length limit of free-form source.
  std::string s;
  for (std::size_t k = 0; k < items.size(); ++k) {
    s += " &\n      " + fortran_value(items[k]);
    if (k + 1 < items.size()) s += ",";
  }
  return s;
}

// The read lists in fortran_program and pad_program spell out the same v0, v1 and so on by hand,
// so a change of the scheme has to be made there too.
std::string var_name(int n) {
  std::string name(1, 'v');
  name += std::to_string(n);
  return name;
}

// The declarations land inside a Fortran block construct. That is what lets v0 be an integer in
// one step and a text of eight characters in the next.
std::string var_decl(const std::string& v, int n) {
  const std::string name = var_name(n);
  switch (v[0]) {
    case 'i': return "integer :: " + name;
    case 'r': return "real :: " + name;
    case 'd': return "double precision :: " + name;
    case 'l': return "logical :: " + name;
    default: return "character(len=" + v.substr(1) + ") :: " + name;
  }
}

// These starting values must equal those set by the constructor of Vars. A variable that a read
// leaves untouched is printed with its starting value, and a difference here would look like a
// difference between the two readers.
std::string var_init(const std::string& v, int n) {
  const std::string name = var_name(n);
  switch (v[0]) {
    case 'i': return name + " = -99";
    case 'r': return name + " = -99.0";
    case 'd': return name + " = -99.0d0";
    case 'l': return name + " = .true.";
    // Fortran fills the rest of the variable with blanks, so a text of four becomes '~' and three
    // blanks.
    default: return name + " = '~'";
  }
}

// Must produce the same lines as Vars::print. Reals are shown as the hexadecimal digits of their
// bits, so a result that is off by one unit in the last place counts as a mismatch; texts stand in
// brackets so that trailing blanks are visible.
std::string var_print(const std::string& v, int n) {
  const std::string name = var_name(n);
  switch (v[0]) {
    case 'i': return "write(*,'(a,i0)') 'i ', " + name;
    case 'r': return "write(*,'(a,z8.8)') 'r ', transfer(" + name + ", 0)";
    case 'd': return "write(*,'(a,z16.16)') 'd ', transfer(" + name + ", 0_8)";
    case 'l': return "write(*,'(a,l1)') 'l ', " + name;
    default: return "write(*,'(3a)') 'c [', " + name + ", ']'";
  }
}

// Writes one program that runs every case in turn and prints a header line "@@kind number status"
// followed by the result. The case numbers are put into the source as literals. dir is used for
// the input files, which have to exist before the program runs, since they are opened with
// status='old'.
std::string fortran_program(const std::string& dir) {
  std::ostringstream f;
  f << "program fortio_diff\n"
       "  implicit none\n"
       "  character(len=400) :: buf(20)\n"
       "  character(len=200) :: fmt\n"
       "  character(len=200) :: line\n"
       "  integer :: ios\n";
  const auto& oc = out_cases();
  for (std::size_t n = 0; n < oc.size(); ++n) {
    const std::string items = fortran_items(oc[n].items);
    // The format goes through a variable and not into the write statement as a literal. gfortran
    // checks literal formats while compiling, so one bad format would stop the whole build instead
    // of giving a status for its own case.
    f << "  fmt = " << fortran_quote(oc[n].fmt) << "\n";
    // A trial write into an array of 20 records of 400 characters, made only for its status. A
    // case that needs more records or longer ones would report an error here, so new cases must
    // stay within that size.
    f << "  write(buf, fmt, iostat=ios)" << items << "\n";
    f << "  write(*,'(a,i0,1x,i0)') '@@out ', " << n << ", kio(ios)\n";
    // The real output, made only after the trial has succeeded, so a failing format leaves no
    // half-written record in the transcript.
    f << "  if (ios == 0) write(*, fmt)" << items << "\n";
  }
  const auto& tc = text_cases();
  for (std::size_t n = 0; n < tc.size(); ++n) {
    // The block gives s a different length for each case.
    f << "  block\n    character(len=" << tc[n].len << ") :: s\n";
    f << "    fmt = " << fortran_quote(tc[n].fmt) << "\n";
    f << "    write(s, fmt, iostat=ios)" << fortran_items(tc[n].items) << "\n";
    f << "    write(*,'(a,i0,1x,i0)') '@@txt ', " << n << ", kio(ios)\n";
    // Printed whatever the status, as on our side. The comparison looks at the text only when
    // gfortran's status is 0.
    f << "    write(*,'(3a)') '[', s, ']'\n  end block\n";
  }
  const auto& ic = in_cases();
  for (std::size_t n = 0; n < ic.size(); ++n) {
    const InCase& c = ic[n];
    if (!c.internal)
      f << "  open(10, file='" << dir << "/in_" << n << ".txt', status='old', action='read')\n";
    for (std::size_t s = 0; s < c.steps.size(); ++s) {
      const ReadStep& st = c.steps[s];
      f << "  block\n";
      // All declarations come before the first assignment, as Fortran requires within a block,
      // hence two loops over the same variables.
      for (std::size_t k = 0; k < st.vars.size(); ++k) f << "    " << var_decl(st.vars[k], static_cast<int>(k)) << "\n";
      for (std::size_t k = 0; k < st.vars.size(); ++k) f << "    " << var_init(st.vars[k], static_cast<int>(k)) << "\n";
      std::string list;
      for (std::size_t k = 0; k < st.vars.size(); ++k) list += (k ? ", v" : " v") + std::to_string(k);
      // The substring cuts the internal unit to the length of the data, so "  5  " is read from
      // line(1:5) and not from 200 characters of mostly blanks. Empty data gives line(1:0), a unit
      // of length zero.
      const std::string src = c.internal ? "line(1:" + std::to_string(c.data.size()) + ")" : "10";
      if (c.internal) f << "    line = " << fortran_quote(c.data) << "\n";
      if (std::string(st.fmt) == "*") {
        f << "    read(" << src << ", *, iostat=ios)" << list << "\n";
      } else {
        f << "    fmt = " << fortran_quote(st.fmt) << "\n";
        f << "    read(" << src << ", fmt, iostat=ios)" << list << "\n";
      }
      // The only header with two numbers, case and step, before the status.
      f << "    write(*,'(a,i0,1x,i0,1x,i0)') '@@in ', " << n << ", " << s << ", kio(ios)\n";
      for (std::size_t k = 0; k < st.vars.size(); ++k) f << "    " << var_print(st.vars[k], static_cast<int>(k)) << "\n";
      f << "  end block\n";
    }
    if (!c.internal) f << "  close(10)\n";
  }
  // kio keeps only the sign of iostat: negative for an end of file or record, positive for an
  // error. The error numbers of gfortran and of the layer need not agree, and the C++ kio below
  // folds ours in the same way.
  f << "contains\n"
       "  integer function kio(ios)\n"
       "    integer, intent(in) :: ios\n"
       "    kio = 0\n"
       "    if (ios < 0) kio = -1\n"
       "    if (ios > 0) kio = 1\n"
       "  end function kio\n"
       "end program fortio_diff\n";
  return f.str();
}

// ---- our side ----------------------------------------------------------------

std::vector<fio::Item> make_items(const std::vector<V>& vs) {
  std::vector<fio::Item> items;
  for (const V& v : vs) {
    switch (v.k) {
      case V::Int: items.emplace_back(v.i); break;
      case V::Real: items.emplace_back(v.r); break;
      case V::Dbl: items.emplace_back(v.d); break;
      case V::Log: items.emplace_back(v.l); break;
      case V::Txt: items.emplace_back(std::string_view(v.t)); break;
    }
  }
  return items;
}

// Counterpart of the Fortran function of the same name. Both must give the same three values,
// since they are compared as they stand.
int kio(int st) { return st == 0 ? 0 : (st < 0 ? -1 : 1); }

// The variables of one read step, with the same starting values as the
// Fortran side.
struct Vars {
  // Each vector has one slot per variable of the step, whatever its kind, so index k means the
  // same variable everywhere and only the slot of the matching kind is used. The sizes are fixed
  // before the first target is made and do not change later: print reads these same elements, so a
  // reallocation would part it from the targets.
  std::vector<int> i;
  std::vector<float> r;
  std::vector<double> d;
  std::vector<bool> lstore;
  // A plain array because vector<bool> packs its elements into bits and has no real bool to refer
  // to. The unique_ptr also makes Vars impossible to copy, which keeps the targets from ending up
  // beside a copy of their variables.
  std::unique_ptr<bool[]> l;
  std::vector<std::string> c;
  std::vector<fio::Target> targets;

  explicit Vars(const std::vector<std::string>& kinds)
      : i(kinds.size(), -99), r(kinds.size(), -99.0f), d(kinds.size(), -99.0), l(new bool[kinds.size()]) {
    c.resize(kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      // new bool[] leaves the elements uninitialised, so every slot is set here to the .true. that
      // the Fortran side starts with.
      l[k] = true;
      switch (kinds[k][0]) {
        case 'i': targets.emplace_back(i[k]); break;
        case 'r': targets.emplace_back(r[k]); break;
        case 'd': targets.emplace_back(d[k]); break;
        case 'l': targets.emplace_back(l[k]); break;
        default: {
          const int len = std::stoi(kinds[k].substr(1));
          // Blanks with a '~' in front are what the Fortran assignment of '~' leaves in a variable
          // of this length. The size stays exactly len, like a Fortran text.
          c[k] = std::string(static_cast<std::size_t>(len), ' ');
          c[k][0] = '~';
          targets.emplace_back(c[k].data(), len);
        }
      }
    }
  }

  // Line for line the counterpart of var_print. The zero-filled upper-case hexadecimal of %08X and
  // %016llX matches the z8.8 and z16.16 editing there.
  std::string print(const std::vector<std::string>& kinds) const {
    std::string s;
    char buf[64];
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      switch (kinds[k][0]) {
        case 'i': s += "i " + std::to_string(i[k]) + "\n"; break;
        case 'r': {
          std::uint32_t b;
          std::memcpy(&b, &r[k], 4);
          std::snprintf(buf, sizeof buf, "r %08X\n", b);
          s += buf;
          break;
        }
        case 'd': {
          std::uint64_t b;
          std::memcpy(&b, &d[k], 8);
          std::snprintf(buf, sizeof buf, "d %016llX\n", static_cast<unsigned long long>(b));
          s += buf;
          break;
        }
        case 'l': s += std::string("l ") + (l[k] ? "T" : "F") + "\n"; break;
        default: s += "c [" + c[k] + "]\n"; break;
      }
    }
    return s;
  }
};

// Runs the same tables through the record layer and writes headers and bodies in the layout of the
// Fortran program. The two are matched by header and not by position, so only the header text has
// to agree exactly.
std::string our_transcript(const std::string& dir) {
  std::string out;
  const auto& oc = out_cases();
  for (std::size_t n = 0; n < oc.size(); ++n) {
    const auto items = make_items(oc[n].items);
    std::vector<std::string> recs;
    const int st = fio::format(recs, oc[n].fmt, std::span<const fio::Item>(items));
    out += "@@out " + std::to_string(n) + " " + std::to_string(kio(st)) + "\n";
    // Records of a failed format are dropped, because the Fortran program prints nothing after a
    // failed trial either.
    if (st == 0)
      for (const auto& r : recs) out += r + "\n";
  }
  const auto& tc = text_cases();
  for (std::size_t n = 0; n < tc.size(); ++n) {
    const auto items = make_items(tc[n].items);
    // Filled with '~' so that every byte the layer does not write shows. gfortran pads a short
    // record with blanks, and a tilde left at the end would be a mismatch.
    std::string s(static_cast<std::size_t>(tc[n].len), '~');
    int st = fio::kOk;
    // write_text takes an initializer list; the cases have at most two items.
    if (items.size() == 1) st = fio::write_text(s.data(), tc[n].len, tc[n].fmt, {items[0]});
    else st = fio::write_text(s.data(), tc[n].len, tc[n].fmt, {items[0], items[1]});
    out += "@@txt " + std::to_string(n) + " " + std::to_string(kio(st)) + "\n[" + s + "]\n";
  }
  const auto& ic = in_cases();
  for (std::size_t n = 0; n < ic.size(); ++n) {
    const InCase& c = ic[n];
    if (!c.internal) {
      const std::string path = dir + "/in_" + std::to_string(n) + ".txt";
      if (fio::open(10, path, fio::Status::Old, fio::Action::Read) != fio::kOk) {
        // This line has no "@@" header, so blocks adds it to the body of the block before, and the
        // case itself is then reported as missing.
        out += "cannot open " + path + "\n";
        continue;
      }
    }
    for (std::size_t s = 0; s < c.steps.size(); ++s) {
      const ReadStep& step = c.steps[s];
      // New variables for every step, as each step has its own block on the Fortran side; nothing
      // read in one step can show up in the next.
      Vars v(step.vars);
      const bool list = std::string(step.fmt) == "*";
      int st;
      if (c.internal) {
        st = list ? fio::read_list_text(c.data, std::span<const fio::Target>(v.targets))
                  : fio::read_fmt_text(c.data, step.fmt, std::span<const fio::Target>(v.targets));
      } else {
        st = list ? fio::read_list(10, std::span<const fio::Target>(v.targets))
                  : fio::read(10, step.fmt, std::span<const fio::Target>(v.targets));
      }
      out += "@@in " + std::to_string(n) + " " + std::to_string(s) + " " + std::to_string(kio(st)) + "\n";
      out += v.print(step.vars);
    }
    // Every file case uses unit 10, so it is closed before the next one opens it.
    if (!c.internal) fio::close(10);
  }
  return out;
}

// ---- comparison --------------------------------------------------------------

struct Block {
  int status = 0;
  std::string body;
};

// Splits a transcript into blocks keyed by their header without the status.
std::map<std::string, Block> blocks(const std::string& text) {
  std::map<std::string, Block> m;
  std::istringstream in(text);
  std::string line;
  // Points into the map while further blocks are inserted, which works because std::map never
  // moves its elements.
  Block* cur = nullptr;
  while (std::getline(in, line)) {
    // Any line that starts with "@@" counts as a header, so no case may write a record that begins
    // that way. The case with fifty '@' has a 1x in front and starts with a blank.
    if (line.rfind("@@", 0) == 0) {
      const std::size_t sp = line.rfind(' ');
      Block& b = m[line.substr(0, sp)];
      b.status = std::stoi(line.substr(sp + 1));
      cur = &b;
    } else if (cur) {
      cur->body += line + "\n";
    }
  }
  return m;
}

// Names a case in failure messages from its key alone. Keys of writes have no step number, so step
// is only used for reads.
std::string describe(const std::string& key) {
  std::istringstream in(key);
  std::string kind;
  std::size_t n = 0, step = 0;
  in >> kind >> n >> step;
  if (kind == "@@out") return "write with format " + out_cases()[n].fmt;
  if (kind == "@@txt") return std::string("internal write with format ") + text_cases()[n].fmt;
  std::string data = in_cases()[n].data;
  std::string shown;
  for (char c : data) {
    // Shows newlines and tabs as escapes, which keeps the message on one line and makes the bytes
    // that often decide a read visible.
    if (c == '\n') shown += "\\n"; else if (c == '\t') shown += "\\t"; else shown.push_back(c);
  }
  return std::string("read ") + in_cases()[n].steps[step].fmt + " of \"" + shown + "\"";
}

// The output of the Fortran program `source`, built by gfortran with `flags`
// and run in dir as `name` (its source name.f90, its output expected.txt);
// a failure holds the build's or the run's messages.
::testing::AssertionResult gfortran_output(const std::string& dir, const std::string& name, const std::string& source,
                                           const std::string& flags, std::string& output) {
  // The temporary stream is destroyed at the end of this statement, so the source is flushed and
  // closed before the compiler opens it.
  std::ofstream(dir + "/" + name + ".f90") << source;
  // dir is quoted for the shell, while name and flags go in bare and must be plain words.
  const std::string build = "cd '" + dir + "' && gfortran " + flags + " -o " + name + " " + name + ".f90 > build.log 2>&1";
  if (std::system(build.c_str()) != 0) return ::testing::AssertionFailure() << file_text(dir + "/build.log");
  // Standard error goes to its own file, so runtime messages cannot mix with the transcript. A
  // program that crashes also ends with a nonzero status and fails here, which loses the results
  // of all its cases.
  const std::string run = "cd '" + dir + "' && ./" + name + " > expected.txt 2> run.log";
  if (std::system(run.c_str()) != 0) return ::testing::AssertionFailure() << file_text(dir + "/run.log");
  // Set only on success; on failure the caller's string keeps its old content.
  output = file_text(dir + "/expected.txt");
  return ::testing::AssertionSuccess();
}

TEST(FortioGfortran, OutputAndInputMatchGfortranByteForByte) {
  ASSERT_EQ(std::system("gfortran --version > /dev/null 2>&1"), 0)
      << "gfortran is not installed: the record layer is checked against it. "
         "`make test` installs it (apt-get install -y gfortran).";
  ScratchDir scratch("qov_fortio");
  ASSERT_TRUE(scratch.ok());
  const std::string& dir = scratch.path();
  const auto& ic = in_cases();
  for (std::size_t n = 0; n < ic.size(); ++n) {
    if (ic[n].internal) continue;
    // Binary mode keeps the bytes as they are in the table, and the temporary stream closes the
    // file before either side reads it.
    std::ofstream(dir + "/in_" + std::to_string(n) + ".txt", std::ios::binary) << ic[n].data;
  }
  std::string expected;
  // The flag turns off gfortran's range errors on constants that it folds while compiling; the
  // transfer expressions in this program include infinities and NaNs.
  ASSERT_TRUE(gfortran_output(dir, "diff", fortran_program(dir), "-fno-range-check", expected));
  const std::string ours = our_transcript(dir);
  std::ofstream(dir + "/ours.txt") << ours;

  const auto want = blocks(expected);
  const auto got = blocks(ours);
  // The loop below walks gfortran's blocks only. This is the check that notices a block that
  // exists only on our side.
  EXPECT_EQ(want.size(), got.size());
  int mismatches = 0;
  for (const auto& [key, w] : want) {
    auto it = got.find(key);
    if (it == got.end()) {
      ADD_FAILURE() << "missing " << key << " (" << describe(key) << ")";
      ++mismatches;
      continue;
    }
    const Block& g = it->second;
    std::size_t n = 0;
    // Reads the case number behind the kind: from "@@in 12 0" it takes 12 and leaves the step.
    std::istringstream(key.substr(key.find(' ') + 1)) >> n;
    const bool refused = (key.rfind("@@out", 0) == 0 && out_cases()[n].refused) ||
                         (key.rfind("@@txt", 0) == 0 && text_cases()[n].refused) ||
                         (key.rfind("@@in", 0) == 0 && in_cases()[n].refused);
    if (refused) {
      EXPECT_EQ(g.status, 1) << describe(key) << ": the layer refuses this case";
      continue;
    }
    // After an error or end of file the variables are undefined in Fortran:
    // only the kind of status is compared there.
    const bool compare_body = w.status == 0 || key.rfind("@@in", 0) != 0;
    // The status kinds must always agree. The bodies are compared only when gfortran reports 0, so
    // after an error the text of an internal write does not count either.
    if (g.status != w.status || (compare_body && w.status == 0 && g.body != w.body)) {
      ++mismatches;
      ADD_FAILURE() << describe(key) << "\n  gfortran status " << w.status << ":\n" << w.body
                    << "  ours status " << g.status << ":\n" << g.body;
    }
  }
  if (mismatches != 0) {
    scratch.keep();
    ADD_FAILURE() << mismatches << " mismatches; transcripts kept in " << dir;
  }
  fio::reset_units();
}

// ---- widening writes ---------------------------------------------------------

// The fields of the written tables (ids and counts, angles, coordinates,
// misfits) with values that hold them, that just hold them and that do not:
// a widening write must give the field that the edit descriptor gives when
// the value fits it, else the narrowest field that holds the value, which
// gfortran writes with width 0 (i0, f0.d).
struct WideCase {
  // One letter, then the width. wide_width and zero_width work by position, so a repeat count, a
  // scale factor or parentheses would break them.
  std::string desc;  // iw or fw.d
  V value;
};

// Values come in pairs around the limit of a field. In i4, 9999 and -999 just fit while 10000 and
// -1000 need five characters. In f6.1 rounding decides: 9999.94 becomes 9999.9 and fits in six,
// 9999.96 becomes 10000.0 and needs seven.
const std::vector<WideCase>& wide_cases() {
  static const std::vector<WideCase> cases = {
      {"i4", I(1)},          {"i4", I(9999)},        {"i4", I(-999)},        {"i4", I(10000)},
      {"i4", I(-1000)},      {"i4", I(12345)},       {"i4", I(INT_MAX)},     {"i4", I(INT_MIN)},
      {"i5", I(99999)},      {"i5", I(-9999)},       {"i5", I(100000)},      {"i5", I(-10000)},
      {"i2", I(-9)},         {"i2", I(99)},          {"i2", I(-10)},         {"i2", I(100)},
      {"i7", I(1234567)},    {"i7", I(12345678)},    {"f6.1", R(-180.0f)},   {"f6.1", R(-0.04f)},
      {"f6.1", R(9999.94f)}, {"f6.1", R(9999.96f)},  {"f6.1", R(-999.94f)},  {"f6.1", R(-999.96f)},
      {"f8.3", R(-999.999f)}, {"f8.3", R(9999.999f)}, {"f8.3", R(9999.9995f)}, {"f8.3", R(-999.9996f)},
      {"f8.3", R(-1000.0f)}, {"f8.3", R(57238.0f)},  {"f8.5", R(9.999994f)}, {"f8.5", R(9.999996f)},
      {"f8.5", R(-1.0f)},    {"f7.3", R(999.999f)},  {"f7.3", R(-99.9996f)}, {"f7.4", R(-0.09f)},
      {"f11.4", R(12.5f)},   {"f11.4", R(999999.94f)}, {"f11.4", R(1.0e6f)}, {"f11.4", R(-99999.99f)},
      {"f11.4", R(-100000.0f)}, {"f11.4", R(1234567.5f)}, {"f11.4", R(4512345.5f)}, {"f11.4", R(-1234567.0f)},
      {"f11.4", R(1.0e30f)}, {"f11.4", R(-3.4028235e38f)},
  };
  return cases;
}

// The width and the width-0 descriptor of iw or fw.d.
int wide_width(const std::string& desc) { return std::stoi(desc.substr(1)); }
// Keeps the letter and the decimals and replaces the width: f8.3 becomes f0.3 and i4 becomes i0.
std::string zero_width(const std::string& desc) {
  const std::size_t dot = desc.find('.');
  return desc.substr(0, 1) + "0" + (dot == std::string::npos ? "" : desc.substr(dot));
}

// Builds the expected fields with gfortran alone, one output line per case in table order. The
// test reads them back in that order, so exactly one line must be printed for each case.
std::string wide_program() {
  std::ostringstream f;
  f << "program wide_fields\n"
       "  implicit none\n"
       "  character(len=80) :: s\n";
  for (const WideCase& c : wide_cases()) {
    const std::string w = std::to_string(wide_width(c.desc));
    f << "  s = ' '\n";
    f << "  write(s(1:" << w << "), '(" << c.desc << ")')" << fortran_items({c.value}) << "\n";
    // Fortran fills a field with asterisks when the value does not fit. The second write then goes
    // to all of s, whose blank padding clears what was there before. The longest result, the
    // largest negative single with four decimals, takes 45 of the 80 characters.
    f << "  if (index(s(1:" << w << "), '*') > 0) write(s, '(" << zero_width(c.desc) << ")')"
      << fortran_items({c.value}) << "\n";
    // Prints at least w characters, or more when the width-0 field came out longer: 10000 under i4
    // gives five characters in the brackets.
    f << "  write(*,'(3a)') '[', s(1:max(len_trim(s), " << w << ")), ']'\n";
  }
  f << "end program wide_fields\n";
  return f.str();
}

// Lets the layer write each case to an in-memory unit and compares the record with gfortran's line
// at the same position.
TEST(FortioGfortran, WideFieldsAreTheDescriptorsFieldOrTheNarrowestThatHoldsTheValue) {
  ASSERT_EQ(std::system("gfortran --version > /dev/null 2>&1"), 0) << "gfortran is not installed";
  ScratchDir scratch("qov_fortio");
  ASSERT_TRUE(scratch.ok());
  const std::string& dir = scratch.path();
  std::string output;
  ASSERT_TRUE(gfortran_output(dir, "wide", wide_program(), "", output));
  std::istringstream expected(output);
  const int unit = 40;
  fio::attach_output_buffer(unit);
  for (const WideCase& c : wide_cases()) {
    std::string want;
    ASSERT_TRUE(std::getline(expected, want)) << c.desc;
    const fio::Item item = make_items({c.value})[0];
    ASSERT_EQ(fio::write_wide(unit, "(" + c.desc + ")", {item}), fio::kOk);
    std::string got = fio::take_output(unit);
    // getline has taken the line end off the expected field, so ours is removed as well before the
    // comparison.
    if (!got.empty() && got.back() == '\n') got.pop_back();
    EXPECT_EQ("[" + got + "]", want) << c.desc << " of " << fortran_value(c.value);
    // Checked apart from the equality, which would also hold if both sides had written asterisks.
    EXPECT_EQ(got.find('*'), std::string::npos) << c.desc;
  }
  fio::reset_units();
}

// ---- lines shorter than their layout -----------------------------------------

// A line read with a format: whether a field of the read runs past the end of
// the line, which the read then pads with blanks (read_fmt_text's `padded`),
// is what a read from a file opened with pad='no' refuses at the end of the
// record (iostat IOSTAT_EOR). Every line here ends with its end of line: at
// the last line of a file without one, such a read meets the end of the file
// whatever the line holds, and a T past the end of a line reads on into the
// next one, so neither is a case. The layouts are the program's fixed-column
// records, whole, cut inside a field, between fields and after the last one.
struct PadCase {
  // Kept without its line end: the test adds one when it writes the file for gfortran and passes
  // the bare text to read_fmt_text.
  std::string line;
  std::string fmt;
  std::vector<std::string> vars;
  // An X has moved past the end of the line before a field: gfortran reads
  // the fields after it as blank without refusing them, the layer counts
  // them as padded as any other field past the end (a line cut there lacks
  // them as much).
  bool past_x = false;
};

const std::vector<PadCase>& pad_cases() {
  static const std::vector<PadCase> cases = [] {
    // Exactly 80 columns: a three-character start, three groups of 15 up to column 48, an
    // eight-column number up to 56, and two groups of 12. The layout planes skips 56 columns and
    // reads the last two groups.
    const std::string ndk5 = "V10   4.975  4 150   0.120 80  36  -5.095  5 240   5.035  49 30  106 211 61   81";
    const std::string dek4 = "   3.27  6 250  -0.07 13 142  -3.20 75 343   3.24  33 32 -163 289 81  -59";
    const std::string fpfit =
        "1994 117 1230 55.38 33S30.00 118 15.00  18.40  3.20 12 97 0.12  2.0  0.4  0.05 0.03 45 40  90";
    const std::string hash =
        "2003  2  1  7  5  7.500 12345678  35.71234 -117.51234   8.250  0.123  145  62 -170  12   8   22  0.15   30";
    const std::string planes = "(56x,2(f4.0,f3.0,f5.0))";
    const std::vector<std::string> six = {"r", "r", "r", "r", "r", "r"};
    const std::string fpfit_fmt = "(i4,2i2,1x,2i2,f6.2,f3.0,a1,f5.2,f4.0,a1,f5.2,f7.2,38x,f3.0,1x,f2.0,f4.0)";
    const std::vector<std::string> fpfit_vars = {"i", "i", "i",  "i", "i", "r", "r", "c1",
                                                 "r", "r", "c1", "r", "r", "r", "r", "r"};
    const std::string hash_fmt = "(i4,1x,4(i2,1x),f6.3,1x,i8,1x,f9.5,1x,f10.5,1x,f7.3,1x,f6.3,1x,i4,1x,i3,1x,i4)";
    const std::vector<std::string> hash_vars = {"i", "i", "i", "i", "i", "r", "i", "r", "r", "r", "r", "i", "i", "i"};
    // Groups of cases differ by a single column or descriptor. With "  450", an i2 right after the
    // i3 runs past the end and is refused, while a 4x between them has already moved beyond the
    // end and sets past_x. With "  4501", the 1x stops exactly at the end, so past_x stays false.
    std::vector<PadCase> c = {
        {"12345", "(i3,i3)", {"i", "i"}},
        {"123456", "(i3,i3)", {"i", "i"}},
        {"1234567", "(i3,i3)", {"i", "i"}},
        {"123", "(i3,2x)", {"i"}},
        {"", "(i3)", {"i"}},
        {"ab", "(a4)", {"c4"}},
        {"ab", "(a)", {"c8"}},
        {"abcdefgh", "(a)", {"c8"}},
        {"12.5  7", "(f4.1,f3.0)", {"r", "r"}},
        {"12.5  ", "(f4.1,f3.0)", {"r", "r"}},
        {"  450", "(2x,i3,4x,i2)", {"i", "i"}, true},
        {"  450", "(2x,i3,i2)", {"i", "i"}},
        {"  4501", "(2x,i3,1x,i2)", {"i", "i"}},
        {std::string(70, ' ') + "1", "(t3,i3,t10,i2,t17,a1,t70,i3)", {"i", "i", "c1", "i"}},
        {std::string(71, ' ') + "12", "(t3,i3,t10,i2,t17,a1,t70,i3)", {"i", "i", "c1", "i"}},
        {"    -1.5060.0   3", "(f9.2,f4.1,2x,i3)", {"r", "r", "i"}},
        {"    -1.5060.0   30", "(f9.2,f4.1,2x,i3)", {"r", "r", "i"}},
        {"V10   4.975  4 150   0.120 80  36  -5.095  5 24",
         "(a3,3(f8.3,f3.0,f4.0))",
         {"c3", "r", "r", "r", "r", "r", "r", "r", "r", "r"}},
        {ndk5.substr(0, 48), "(a3,3(f8.3,f3.0,f4.0))", {"c3", "r", "r", "r", "r", "r", "r", "r", "r", "r"}},
    };
    // Cut after the first field of the first group, after the whole first group, one column short
    // of the end, and not at all. Only the last leaves no field padded.
    for (std::size_t cut : {60, 68, 79, 80}) c.push_back({ndk5.substr(0, cut), planes, six});
    // The layout ends at column 49 + 2 * 12 = 73. The cuts at 52, 60 and 72 each fall inside a
    // field, and 73 is the whole line.
    for (std::size_t cut : {52, 60, 72, 73}) c.push_back({dek4.substr(0, cut), "(49x,2(f4.0,f3.0,1x,f4.0))", six});
    // The 38x covers columns 46 to 83, so a line cut before 83 has the X moving past its end,
    // which is true of the cut at 48 only. At 89 the last field is absent altogether, at 92 it is
    // one column short, and at 93 it is complete.
    for (std::size_t cut : {48, 89, 92, 93}) c.push_back({fpfit.substr(0, cut), fpfit_fmt, fpfit_vars, cut < 83});
    // The last field read ends at column 82, so 81 cuts into it, 82 just holds it, and the whole
    // line has further text that the format does not reach. The size_t braces give the list a
    // single type together with hash.size().
    for (std::size_t cut : {std::size_t{81}, std::size_t{82}, hash.size()})
      c.push_back({hash.substr(0, cut), hash_fmt, hash_vars});
    return c;
  }();
  return cases;
}

// Reads every line with pad='no' and prints the case number and whether the read was refused. The
// variables get no starting values because they are not printed. A format stands in the source as
// a literal here, which makes long lines and is why the caller lifts the line length limit.
std::string pad_program(const std::string& dir) {
  std::ostringstream f;
  f << "program pad_no\n"
       "  implicit none\n"
       "  integer :: ios\n";
  const auto& pc = pad_cases();
  for (std::size_t n = 0; n < pc.size(); ++n) {
    const PadCase& c = pc[n];
    f << "  open(10, file='" << dir << "/pad_" << n << ".txt', status='old', action='read', pad='no')\n";
    f << "  block\n";
    for (std::size_t k = 0; k < c.vars.size(); ++k) f << "    " << var_decl(c.vars[k], static_cast<int>(k)) << "\n";
    std::string list;
    for (std::size_t k = 0; k < c.vars.size(); ++k) list += (k ? ", v" : " v") + std::to_string(k);
    f << "    read(10, " << fortran_quote(c.fmt) << ", iostat=ios)" << list << "\n";
    // -2 is the iostat value gfortran gives for an end of record.
    f << "    write(*,'(i0,1x,l1)') " << n << ", ios == -2\n";
    // Any other nonzero status adds a line of its own. The test expects one line per case, so it
    // then finds "status" where the next case number should be and stops with that line in its
    // message.
    f << "    if (ios /= 0 .and. ios /= -2) write(*,'(a,i0)') 'status ', ios\n";
    f << "  end block\n  close(10)\n";
  }
  f << "end program pad_no\n";
  return f.str();
}

TEST(FortioGfortran, AReadPadsTheLinesThatAReadWithoutPaddingRefuses) {
  ASSERT_EQ(std::system("gfortran --version > /dev/null 2>&1"), 0) << "gfortran is not installed";
  ScratchDir scratch("qov_fortio");
  ASSERT_TRUE(scratch.ok());
  const std::string& dir = scratch.path();
  const auto& pc = pad_cases();
  for (std::size_t n = 0; n < pc.size(); ++n) {
    // The line end is added here, so a short line meets the end of its record and not the end of
    // the file.
    std::ofstream(dir + "/pad_" + std::to_string(n) + ".txt", std::ios::binary) << pc[n].line << "\n";
  }
  std::string output;
  ASSERT_TRUE(gfortran_output(dir, "pad", pad_program(dir), "-ffree-line-length-none", output));
  std::istringstream expected(output);
  int refused = 0;
  for (std::size_t n = 0; n < pc.size(); ++n) {
    const PadCase& c = pc[n];
    SCOPED_TRACE("\"" + c.line + "\" read with " + c.fmt);
    std::string want;
    ASSERT_TRUE(std::getline(expected, want));
    // Makes sure that this line of output belongs to case n before its last character, T or F, is
    // used.
    ASSERT_EQ(want.substr(0, want.find(' ')), std::to_string(n)) << "gfortran status: " << want;
    Vars v(c.vars);
    bool padded = true;  // set by every read
    // Padding is not an error for the layer: the read has to succeed on every line, short or not,
    // and only the flag tells them apart.
    EXPECT_EQ(fio::read_fmt_text(c.line, c.fmt, std::span<const fio::Target>(v.targets), &padded), fio::kOk);
    EXPECT_EQ(padded, c.past_x || want.back() == 'T');
    if (c.past_x) {
      // Holds gfortran to the behaviour that past_x describes. If it changes, this fails and the
      // exception for these cases has to be reconsidered.
      EXPECT_EQ(want.back(), 'F') << "gfortran refuses a field after an X past the end now";
    }
    refused += padded;
  }
  // Both kinds of line are among the cases.
  EXPECT_GT(refused, 5);
  EXPECT_LT(refused, static_cast<int>(pc.size()) - 5);
}

}  // namespace
