// The inversion set-up: defaults and names, the tests against the fault data,
// the number of data to explain, the menu, the print and the two names.
#include "support/misfit_fixture.h"

#include <fstream>
#include <sstream>

#include "dialog/dialog.h"
#include "support/scratch_dir.h"
#include "support/text.h"

namespace qov::misfittest {
namespace {

// The leading blank and the newline are part of the rule, so expected texts can be built by plain
// concatenation.
const std::string kRule43 = " " + std::string(43, '-') + "\n";

// The four arguments of sfsinv4 in its own order, the percentage first and then iftmg, ifp, iftm.
// Cases written as bare braces depend on this order, which differs from the order in which the
// values are tested.
struct Values {
  float pct;
  int iftmg, ifp, iftm;
};

class InversionSetupTest : public MisfitTest {
 protected:
  // `v` is a copy that sfsinv4 may overwrite, and returning it shows what a caller's variables
  // would hold afterwards. Text for unit 6 is what output() collects; another unit must be opened
  // first.
  static Values call(int mode, Values v = {0, 0, 0, 0}, int unit = 6) {
    sfsinv4(v.pct, v.iftmg, v.ifp, v.iftm, unit, mode);
    return v;
  }
  // Reading the heading back also empties the collected text, so this has to run before the call
  // under test, or that call's output would be lost.
  static std::string head() {
    submenuhead("sfsinv     ", " 5.7", "2016-05-25");
    return output();
  }
  // The caller gives each variable part already padded to its printed width, since the comparisons
  // are exact to the blank.
  static std::string print_lines(const std::string& l5, const std::string& l6, const std::string& l7,
                                 const std::string& shortname, const std::string& longname,
                                 const std::string& pct, const std::string& n) {
    return kRule43 + " INVERSION PARAMETERS\n" + kRule43 + " switch name of current set up\n" + l5 + "\n" + l6 +
           "\n" + l7 + "\n" + " data   error: " + shortname + "\n" + " global error: " + longname + "\n" +
           " %  of data to explain: " + pct + "\n" + " nb of data to explain: " + n + "\n" + kRule43;
  }
  // `n` is the count right-aligned in four columns, such as "  30".
  static std::string default_print(const std::string& n) {
    return print_lines("    1   1st  fault plane     ", "    1   rake difference      ",
                       "    1   Average on % best    ", "P1 rake diff    ", "100% Avg P1 rake diff  ", "  100.0", n);
  }
  // The long name, a bar, then the short name. The bar keeps the trailing blanks of the long name
  // visible: 23 characters before it and 16 after.
  static std::string names() { return fsinvblk.namsetinv.str() + "|" + fsinvblk.snamsetinv.str(); }
  // Looks at the block and not at the returned arguments, which the tests check separately. Exact
  // equality of the percentage is fine for values such as 50 and 100, which a float holds exactly.
  static bool stored(Values v) {
    const FsInvBlk& b = fsinvblk;
    return b.pct2inva == v.pct && b.iftmg2inva == v.iftmg && b.ifp2inva == v.ifp && b.iftm2inva == v.iftm;
  }
};

// Lines of a warning frame's message (between its head and its tail).
std::vector<std::string> messages(const std::string& out) {
  const std::vector<std::string> all = support::lines_of(out);
  std::vector<std::string> msg;
  const std::string slashes = " " + std::string(50, '/');
  for (std::size_t k = 0; k < all.size(); ++k) {
    // A frame opens with a line of slashes and has WARNING two lines below. The size test comes
    // before the read of `all[k + 2]`, so a line of slashes near the end of the text cannot index
    // past it.
    if (all[k] != slashes || k + 3 >= all.size() || all[k + 2].find("WARNING") == std::string::npos) continue;
    // The message starts four lines below the opening slashes. The inner loop stops on the next
    // line of slashes and the outer increment steps over it, so that a closing line is not taken
    // for the start of another frame.
    k += 4;
    for (; k < all.size() && all[k] != slashes; ++k) msg.push_back(all[k]);
    // One mark ends each warning, so comparing the list also checks how many warnings there were
    // and where each one stops.
    msg.push_back("--");
  }
  return msg;
}

TEST_F(InversionSetupTest, StartUpGivesTheDefaultsAndTheirNames) {
  const std::string expected = head() + " INITIALIZING INVERSION PARAMETERS\n";
  // None of the four values passed in is a default, so getting the defaults back proves that the
  // call replaced them.
  const Values v = call(5, {50, 2, 3, 3});
  EXPECT_EQ(output(), expected);
  EXPECT_TRUE(stored({100, 1, 1, 1}));
  EXPECT_EQ(v.pct, 100.0f);
  EXPECT_EQ(v.iftmg + v.ifp + v.iftm, 3);
  EXPECT_EQ(fsinvblk.n2inva, 0);
  EXPECT_EQ(names(), "100% Avg P1 rake diff  |P1 rake diff    ");
  EXPECT_EQ(fsinvblk.namfp2inv(3).str(), "Both fault planes    ");
  EXPECT_EQ(fsinvblk.namftmg2inv(2).str(), "Maximum on % best    ");
  EXPECT_EQ(fsinvblk.namftm2inv(3).str(), "rake range difference");
  // The print right after start-up.
  call(10);
  EXPECT_EQ(output(), default_print("   0"));
}

TEST_F(InversionSetupTest, ModeThreeRefreshesTheNumberOfDataWithoutWarnings) {
  fault_type(300, 30);
  // Every 7 is out of range, yet no warning appears: mode 3 works from the stored set-up and hands
  // it back through the arguments.
  const Values v = call(3, {7, 7, 7, 7});
  EXPECT_EQ(output(), "");
  EXPECT_EQ(fsinvblk.n2inva, 30);
  EXPECT_EQ(v.pct, 100.0f);
  EXPECT_EQ(v.iftmg, 1);
  EXPECT_EQ(v.ifp, 1);
  EXPECT_EQ(v.iftm, 1);
  call(10);
  EXPECT_EQ(output(), default_print("  30"));
}

TEST_F(InversionSetupTest, PlaneChoiceFollowsTheFaultData) {
  // Every choice beyond the first plane, made for data with two planes.
  struct Case {
    int ifp;
    const char* name;
  } cases[] = {{2, "2nd  fault plane     "}, {3, "Both fault planes    "}, {4, "Best fault plane     "}};
  for (const Case& c : cases) {
    // Two-plane data must be in place before setup, or the choice would not be accepted. Changing
    // to one-plane data afterwards leaves a stored choice that no longer fits, which mode 3 then
    // has to mend.
    fault_type(300, 30);
    setup(100, 1, c.ifp, 1);
    EXPECT_EQ(fsinvblk.ifp2inva, c.ifp);
    fault_type(100, 30);
    const Values v = call(3);
    EXPECT_EQ(messages(output()),
              (std::vector<std::string>{std::string(" trying to invert ") + c.name,
                                        " ifp2inva      =    " + std::to_string(c.ifp), " with nmultfs =    1",
                                        " ===> RESET ifp2inva =    1", " ===> invert 1st  fault plane     ", "--"}))
        << c.ifp;
    EXPECT_EQ(v.ifp, 1);
    EXPECT_EQ(fsinvblk.ifp2inva, 1);
    EXPECT_EQ(fsinvblk.snamsetinv.str(), "P1 rake diff    ");
  }
}

TEST_F(InversionSetupTest, RakeRangeErrorNeedsRakeRanges) {
  fault_type(110, 20);
  // 203 picks error type 3 and 99 leaves the menu. Type 110 data carry rake ranges, so the choice
  // is stored.
  answers("203\n99\n");
  call(2);
  output();
  EXPECT_EQ(fsinvblk.iftm2inva, 3);
  EXPECT_EQ(fsinvblk.snamsetinv.str(), "P1 range diff   ");
  fault_type(100, 20);
  const Values v = call(3);
  EXPECT_EQ(messages(output()),
            (std::vector<std::string>{" trying to set:", " iftm2inva   =    3", " ftm type    = rake range difference",
                                      " with fault data:", " Rake range  = F", " Data name   = FAULT+SLIP               ",
                                      " Data ID     =  100", " NEED DATA WITH RAKE RANGE", " ==>INCORRECT DATA TYPE",
                                      " ==>RESET TO:", " iftm2inva   =    1", " ftm type    = rake difference      ",
                                      "--"}));
  EXPECT_EQ(v.iftm, 1);
  EXPECT_EQ(fsinvblk.iftm2inva, 1);
  // The menu refuses it for these data.
  answers("203\n99\n");
  call(2);
  const std::vector<std::string> m = messages(output());
  // Stops the test here if the frame has another length, because the lines below index into it.
  // The 13 entries are 12 message lines and the closing mark.
  ASSERT_EQ(m.size(), 13u);
  EXPECT_EQ(m[8], " ==> INCORRECT DATA TYPE");
  EXPECT_EQ(m[9], " ==> MODIFICATION NOT DONE");
  EXPECT_EQ(m[10], " iftm2inva   =    1");
  EXPECT_EQ(m[11], " ftm type    = rake difference      ");
  EXPECT_EQ(fsinvblk.iftm2inva, 1);
}

TEST_F(InversionSetupTest, ValuesOutOfRangeAreResetInOrder) {
  fault_type(300, 10);
  // Mode 1 takes the values from the arguments. The warnings come in the order percentage, ifp,
  // iftm, iftmg, so the bad iftmg, second in the call, is reported last.
  const Values v = call(1, {150, 0, 9, 4});
  EXPECT_EQ(messages(output()),
            (std::vector<std::string>{" trying to set % =   150.0", " ===> RESET % =   100.0", "--",
                                      " trying to set ifp2inva =    9", " ===> RESET ifp2inva =    1", "--",
                                      " trying to set iftm2inva =    4", " ===> RESET iftm2inva =    1", "--",
                                      " trying to set iftmg2inva =    0", " ===> RESET iftmg2inva =    1", "--"}));
  EXPECT_TRUE(stored({100, 1, 1, 1}));
  EXPECT_EQ(v.pct, 100.0f);
  // The bounds themselves pass (0 % of no data explains no datum).
  fault_type(0, 0);
  // The data set has to be empty here: 0 % of a non-empty set would be raised to one datum, with a
  // warning.
  call(1, {0, 1, 1, 1});
  EXPECT_EQ(output(), "");
  fault_type(300, 10);
  call(1, {100, 2, 1, 1});
  EXPECT_EQ(output(), "");
}

// The count is pct * nfs / 100 plus a small margin, cut to an integer and raised to 1 if it is 0
// while there are data. The margin is 0.0001 in mode 3 and 0.001 in the menu, so 99.99 % of 10
// gives 9.9991, hence 9, in the first and 10 in the second. 50 % of 7 gives 3 in both.
TEST_F(InversionSetupTest, NumberOfDataToExplain) {
  struct Case {
    float pct;
    int nfs, mode3, menu;  // n2inva after mode 3 and after menu command 10
  } cases[] = {{100, 30, 30, 30}, {50, 7, 3, 3}, {99.99f, 10, 9, 10}, {33.3f, 3, 1, 1},
               {1, 30, 1, 1},     {50, 1, 1, 1}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    fault_type(c.nfs > 0 ? 100 : 0, c.nfs);
    setup(c.pct, 1, 1, 1);
    call(3);
    EXPECT_EQ(fsinvblk.n2inva, c.mode3) << c.pct << " % of " << c.nfs;
    // Taken before the menu runs, so that the resets of the two modes are counted apart.
    const std::string m3 = output();
    // Command 10 asks for a percentage; the empty answer keeps the stored one and only the count
    // is worked out again.
    answers("10\n\n99\n");
    call(2);
    EXPECT_EQ(fsinvblk.n2inva, c.menu) << c.pct << " % of " << c.nfs << " (menu)";
    const std::string menu = output();
    // No datum out of a non-empty set is refused: one datum is explained.
    const auto none = [&](float margin) {
      // 1 when a reset is expected, else 0. For 1 % of 30 the product is 0.3, which cuts to 0 with
      // either margin: one reset in mode 3 and two in the menu run.
      return static_cast<int>(c.pct * static_cast<float>(c.nfs) / 100.0f + margin) == 0 && c.nfs > 0 ? 1 : 0;
    };
    EXPECT_EQ(count_of(m3, "===> RESET nb of data to explain =    1"), none(0.0001f)) << m3;
    // Mode 2 tests the stored value first, then the menu command 10 its own.
    EXPECT_EQ(count_of(menu, "===> RESET nb of data to explain =    1"), none(0.0001f) + none(0.001f)) << menu;
  }
}

TEST_F(InversionSetupTest, MenuListsTheChoicesAndStoresWhatItShowedLast) {
  fault_type(300, 10);
  call(3);
  output();
  const std::string expected =
      head() + kRule43 + " INVERSION PARAMETERS\n" + kRule43 + " switch name of current set up\n" +
      "    1   1st  fault plane     \n    1   rake difference      \n    1   Average on % best    \n" + kRule43 +
      " fault plane choice\n"
      " 1st  fault plane     .........101\n"
      " 2nd  fault plane     .........102\n"
      " Both fault planes    .........103\n"
      " Best fault plane     .........104\n" +
      kRule43 +
      " fault plane error\n"
      " rake difference      .........201\n"
      " slip sense           .........202\n"
      " rake range difference.........203\n" +
      kRule43 +
      " global error\n"
      " Average on % best    .........301\n"
      " Maximum on % best    .........302\n"
      " ---------------------------------\n"
      " % of data to explain ..........10   100.0\n" +
      kRule43 + " EXIT ..........................99\n" + " " + std::string(50, '@') + "\n";
  answers("\n");
  call(2);
  const std::string out = output();
  // Only the start is compared, because more text follows the menu.
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  EXPECT_EQ(count_of(out, "@ subroutine sfsinv"), 1);
  // Answers change the values shown; 105 is accepted though not listed.
  answers("104\n202\n302\n10\n50\n105\n99\n");
  call(2);
  const std::string out2 = output();
  EXPECT_EQ(count_of(out2, "@ subroutine sfsinv"), 6);
  EXPECT_NE(out2.find("    4   Best fault plane     \n    2   slip sense           \n    2   Maximum on % best"),
            std::string::npos);
  EXPECT_TRUE(stored({50, 2, 5, 2}));
  // The full long name would have 24 characters and loses its last letter to the width of 23.
  EXPECT_EQ(names(), "50% Max Pinpt dirct dif|Pinpt dirct diff");
  EXPECT_EQ(fsinvblk.n2inva, 5);
}

TEST_F(InversionSetupTest, MenuWithoutTwoPlanes) {
  fault_type(0, 0);
  // With no planes at all even the first plane is refused, although the menu still lists it.
  answers("101\n99\n");
  call(2);
  std::string out = output();
  EXPECT_NE(out.find(" fault plane choice\n 1st  fault plane     .........101\n" + kRule43), std::string::npos);
  EXPECT_EQ(messages(out), (std::vector<std::string>{" trying to set ifp2inva =    1", " with  nmultfs =    0",
                                                     " ===> NO ACTION", "--"}));
  // One plane: 0 and 55 show the menu again silently, 104 is refused.
  fault_type(100, 5);
  answers("0\n55\n104\n99\n");
  call(2);
  out = output();
  EXPECT_EQ(count_of(out, "@ subroutine sfsinv"), 4);
  EXPECT_EQ(messages(out), (std::vector<std::string>{" trying to set ifp2inva =    4", " with  nmultfs =    1",
                                                     " ===> NO ACTION", "--"}));
  EXPECT_EQ(fsinvblk.ifp2inva, 1);
}

TEST_F(InversionSetupTest, SetUpNames) {
  // Enough planes and rake ranges for every choice to pass the tests.
  fault_type(300, 10);
  // Set by hand so that error type 3 passes together with a choice that needs two planes.
  fsblk1.lrkrgfs = 1;
  struct Case {
    Values v;
    const char* longname;
    const char* shortname;
  } cases[] = {{{7.9f, 1, 1, 1}, "7% Avg P1 rake diff    ", "P1 rake diff    "},
               {{0.5f, 1, 1, 1}, "0% Avg P1 rake diff    ", "P1 rake diff    "},
               {{50, 1, 3, 3}, "50% Avg P1+P2 range dif", "P1+P2 range diff"},
               {{50, 2, 2, 1}, "50% Max P2 rake diff   ", "P2 rake diff    "},
               {{100, 1, 4, 2}, "100% Avg Pmini dirct di", "Pmini dirct diff"}};
  for (const Case& c : cases) {
    setup(c.v.pct, c.v.iftmg, c.v.ifp, c.v.iftm);
    EXPECT_EQ(fsinvblk.namsetinv.str(), c.longname);
    EXPECT_EQ(fsinvblk.snamsetinv.str(), c.shortname);
  }
  FText<25> l1, s1;
  // The names are those of the last case above. They are fitted to the receiving text: filled with
  // blanks up to 25 characters, or cut to 10 in the second call.
  rfsinv1(l1, s1);
  EXPECT_EQ(l1.str(), "100% Avg Pmini dirct di  ");
  EXPECT_EQ(s1.str(), "Pmini dirct diff         ");
  FText<25> l2;
  FText<10> s2;
  rfsinv1(l2, s2);
  EXPECT_EQ(s2.str(), "Pmini dirc");
}

TEST_F(InversionSetupTest, PrintGoesToTheGivenUnitAndChangesNothing) {
  fault_type(300, 30);
  setup(50, 2, 4, 2);
  const std::string before = names();
  const int n = fsinvblk.n2inva;
  const support::ScratchDir dir("qov_sfsinv");
  ASSERT_TRUE(dir.ok());
  const std::string path = dir("print.txt");
  ASSERT_EQ(fio::open(56, path, fio::Status::New, fio::Action::Write), fio::kOk);
  // The ones passed in differ from the stored set-up, so the values checked at the end must have
  // come from the block.
  const Values v = call(10, {1, 1, 1, 1}, 56);
  // Closed before the file is read back, so that the whole print is in it.
  fio::close(56);
  EXPECT_EQ(output(), "");
  const std::string text = support::file_text(path);
  // The count of 15 is 50 % of the 30 faults.
  EXPECT_EQ(text, print_lines("    4   Best fault plane     ", "    2   slip sense           ",
                              "    2   Maximum on % best    ", "Pmini dirct diff", "50% Max Pmini dirct dif",
                              "   50.0", "  15"));
  EXPECT_EQ(names(), before);
  EXPECT_EQ(fsinvblk.n2inva, n);
  EXPECT_EQ(v.ifp, 4);
  EXPECT_EQ(v.pct, 50.0f);
}

}  // namespace
}  // namespace qov::misfittest
