// The fixed parameters of a curve family: how many are in use, and each one's
// name, type and value in every form, with its info text and menu.
#include <string>

#include "axes/axes.h"
#include "axes/menu_rows.h"
#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

// Holds the fixed parameters in one shared block, of which the first nparfix entries are in use,
// so scparfixnb has to set a count before scparfix1 will store anything. scparfix1 builds a
// working copy from the block, the defaults or the caller, derives the other forms from the one
// its type owns, and lets an even inter edit the copy in a menu. The block and the caller's
// arguments are then written together from that copy. The block is constant-initialized, so it is
// ready before any dynamic initialization runs.
constinit PfixBlock pfixblock;

namespace {

constexpr RoutineIdent kNb{"scparfixnb", " 2.2", "2024-02-13"};
constexpr RoutineIdent kFix{"scparfix", " 6.5", "2024-02-13"};
constexpr std::string_view kRule28 = dashes(28);

void ivalue(std::string_view t, int v) { fio::write(iocom.iunstdout, "(1x,a,1x,i6)", {t, v}); }
void rvalue(std::string_view t, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,f8.3)", {t, v}); }

// The working copy of one fixed parameter.
struct Param {
  // The length must survive every edit, since the final copy back writes the caller's full width
  // from this string.
  std::string name;   // the caller's length
  int type = 0;
  float real = 0;
  int integer = 0;
  std::string value;  // the caller's length
  std::string info;
};

// Gives exactly n characters: longer text is cut at the end and shorter text is filled with
// blanks.
std::string fitted(std::string_view s, std::size_t n) {
  std::string t(s.substr(0, std::min(s.size(), n)));
  t.resize(n, ' ');
  return t;
}

// textlen returns positions counted from 1, so a text found at 3 to 6 becomes substr(2, 4). A
// blank text gives one space rather than an empty string.
std::string span_of(std::string_view s) {
  int i1 = 0, i2 = 0;
  textlen(i1, i2, s);
  if (i2 < i1) return " ";
  return std::string(s.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1)));
}

// The forms derived from the type's own value, then the info text.
void derive(Param& p) {
  switch (p.type) {
    case 0:
      p.real = 0.0f;
      p.integer = 0;
      p.value = fitted("---", p.value.size());
      break;
    case 1: {
      // The limits keep the cast within the range of int, where it would otherwise be undefined.
      // The negated test also catches NaN, which becomes -2000000000. Within the limits the
      // fraction is dropped: 3.7 gives 3 and -3.7 gives -3.
      p.integer = !(p.real > -2.0e9f) ? -2000000000 : (p.real > 2.0e9f ? 2000000000 : static_cast<int>(p.real));
      FText<9> t;
      real2charfe(t, 9, p.real);
      p.value = fitted(t.sv(), p.value.size());
      break;
    }
    case 2: {
      // A float holds integers exactly only up to 16777216 in size, so larger ones may be rounded
      // here; p.integer stays the exact value.
      p.real = static_cast<float>(p.integer);
      FText<12> t;
      int n = 0;
      intg2char(t, n, 9, p.integer);
      p.value = fitted(t.sv().substr(0, 9), p.value.size());
      break;
    }
    // For type 3 the text is the value itself, so it is kept and only the numeric forms are
    // cleared.
    default:
      p.real = 0.0f;
      p.integer = 0;
      break;
  }
}

// Trims both parts before joining them: a padded name "mu" and value "0.5" give "mu = 0.5", filled
// to 35 characters. Type 0 shows the name alone, without its "---". This reads p.value, so derive
// has to run first.
void rebuild_info(Param& p) {
  std::string s = span_of(p.name);
  if (p.type >= 1 && p.type <= 3) s += " = " + span_of(p.value);
  p.info = fitted(s, 35);
}

void wrong_type() {
  kFix.warning();
  line("Wrong type of parameter");
  line("=====> NO ACTION");
  warningtail00();
}

void param_menu(Param& p, int index) {
  // The row is the parameter type, and a code to type in appears only beside the form that type
  // owns: 30 for real, 40 for integer, 50 for character.
  static constexpr std::string_view kValueLines[4][3] = {
      {"real      value .................", "integer   value .................", "character value ................."},
      {"real      value ...............30", "integer   value .................", "character value ................."},
      {"real      value .................", "integer   value ...............40", "character value ................."},
      {"real      value .................", "integer   value .................", "character value ...............50"},
  };
  for (;;) {
    kFix.head();
    line(dashes(43));
    line("          CURVES FIXED PARAMETERS");
    line(dashes(43));
    ivalue("max nb of fixed params .........", kNParFix);
    ivalue("current nb of fixed params .....", pfixblock.nparfix);
    line(dashes(43));
    line("Parameter to modify");
    line(dashes(43));
    ivalue("index  ..........................", index);
    line("name ..........................10", p.name);
    ivalue("type ..........................20", p.type);
    // Guards the table lookup: a type outside 0..3 uses the row without codes.
    const int t = p.type >= 0 && p.type <= 3 ? p.type : 0;
    rvalue(kValueLines[t][0], p.real);
    ivalue(kValueLines[t][1], p.integer);
    line(kValueLines[t][2], p.value);
    line("info:", p.info);
    const int choice = axmenu::curve_menu_end();
    int ierr = 0;
    if (choice == 99) return;
    const std::string question = span_of(p.name);
    switch (choice) {
      case 10: {
        // Keeps the old name as the default answer while inchardef works on the buffer of p.name
        // itself.
        const std::string current = p.name;
        inchardef(p.name.data(), static_cast<int>(p.name.size()), "parameter name", current, ierr);
        // Type 0 has no value question, so its forms are settled when the name is entered. For the
        // other types a new name changes only the info text.
        if (p.type == 0) derive(p);
        rebuild_info(p);
        break;
      }
      case 20:
        line(kRule28);
        line("Parameter type:");
        line(kRule28);
        line("name only - no value ......0");
        line("real.......................1");
        line("integer....................2");
        line("character..................3");
        line(kRule28);
        inintegvindef(p.type, "your choice", p.type, 0, 3, ierr);
        break;
      case 30:
        // Only the form owned by the type may be edited, because derive would overwrite any other
        // from it.
        if (p.type != 1) { wrong_type(); break; }
        inrealdef(p.real, question, p.real, ierr);
        derive(p);
        rebuild_info(p);
        break;
      case 40:
        if (p.type != 2) { wrong_type(); break; }
        inintegdef(p.integer, question, p.integer, ierr);
        derive(p);
        rebuild_info(p);
        break;
      case 50: {
        if (p.type != 3) { wrong_type(); break; }
        const std::string current = p.value;
        inchardef(p.value.data(), static_cast<int>(p.value.size()), question, current, ierr);
        derive(p);
        rebuild_info(p);
        break;
      }
      default: break;
    }
  }
}

// The index against 1..nparfix (reset to nparfix); false when no parameter
// is in use, after the warning.
bool index_in_use(int& ifix1) {
  // Tested before the range check, since with a count of 0 there is no index to reset to.
  if (pfixblock.nparfix < 1) {
    kFix.warning();
    ivalue("nparfix =", pfixblock.nparfix);
    line("need to set nparfix > 1 first");
    line("=====> NO ACTION");
    warningtail00();
    return false;
  }
  int ier = 0;
  cinvin3(ifix1, 1, pfixblock.nparfix, "ifix1", "scparfix", 3, ier);
  if (ier != 0) {
    // With 4 parameters in use, an index of 7 becomes 4 in the caller's variable as well.
    ifix1 = pfixblock.nparfix;
    ivalue("  ===> reset ifix1 =", ifix1);
  }
  return true;
}

}  // namespace

void scparfixnb(int& nparfixa, int inter) {
  // Modes outside 2 to 5 keep the caller's number, which is how mode 1 sets a count directly.
  if (inter == 2 || inter == 3) nparfixa = pfixblock.nparfix;
  if (inter == 4 || inter == 5) nparfixa = 0;
  int ier = 0;
  cinvin3(nparfixa, 0, kNParFix, "nparfixa", "scparfixnb", 3, ier);
  if (ier != 0) {
    // Any number out of range becomes the maximum, a negative one included. Zero is valid here,
    // though the menu question starts at 1.
    nparfixa = kNParFix;
    ivalue("  ===> reset nparfixa =", nparfixa);
  }
  if (inter % 2 == 0) {
    for (;;) {
      kNb.head();
      line(dashes(43));
      line("          CURVES FIXED PARAMETERS");
      line(dashes(43));
      ivalue("max nb of fixed params ..........", kNParFix);
      ivalue("current nb of fixed params ....10", nparfixa);
      const int choice = axmenu::curve_menu_end();
      int ierr = 0;
      if (choice == 99) break;
      if (choice == 10) inintegvindef(nparfixa, "nb of fixed parameters", nparfixa, 1, kNParFix, ierr);
    }
  }
  pfixblock.nparfix = nparfixa;
}

void scparfix1(char* name, int lname, int& ipfixtypea, float& pfixa, int& ipfixa, char* value, int lvalue,
               int& ifix1, int inter) {
  PfixBlock& b = pfixblock;
  // Works on copies with the caller's lengths, so an early return leaves the name, type and values
  // of the caller as they were.
  Param p{std::string(name, static_cast<std::size_t>(lname)), ipfixtypea, pfixa, ipfixa,
          std::string(value, static_cast<std::size_t>(lvalue)), {}};
  if (inter == 2 || inter == 3) {
    // Only an entry of the block is read: an index outside it is checked first.
    if (ifix1 < 1 || ifix1 > kNParFix) {
      if (!index_in_use(ifix1)) return;
    }
    p.name = fitted(b.pfixname(ifix1).sv(), p.name.size());
    p.type = b.ipfixtype(ifix1);
    p.real = b.pfix(ifix1);
    p.integer = b.ipfix(ifix1);
    p.value = fitted(b.pfixvalue(ifix1).sv(), p.value.size());
  }
  if (inter == 4 || inter == 5) {
    p.name = fitted("parameter", p.name.size());
    // Only the real value needs a default: derive below makes the integer and the text from it.
    p.type = 1;
    p.real = 0.0f;
  }
  int ier = 0;
  cinvin3(p.type, 0, 3, "ipfixtypea", "scparfix", 3, ier);
  if (ier != 0) {
    p.type = 0;
    ivalue("  ===> reset ipfixtypea =", p.type);
  }
  // Comes before anything is stored: with no parameter in use, neither the block nor the caller's
  // values change.
  if (!index_in_use(ifix1)) return;
  // Runs for loaded values too, so the menu opens with forms and info text that agree with the
  // type.
  derive(p);
  rebuild_info(p);
  if (inter % 2 == 0) param_menu(p, ifix1);
  b.pfixname(ifix1) = p.name;
  b.ipfixtype(ifix1) = p.type;
  b.pfix(ifix1) = p.real;
  b.ipfix(ifix1) = p.integer;
  b.pfixvalue(ifix1) = p.value;
  b.pfixinfo(ifix1) = p.info;
  // Fills exactly the caller's lengths without a terminator; the strings still have those lengths
  // because each edit preserves them.
  p.name.copy(name, static_cast<std::size_t>(lname));
  p.value.copy(value, static_cast<std::size_t>(lvalue));
  ipfixtypea = p.type;
  pfixa = p.real;
  ipfixa = p.integer;
}

}  // namespace qov
