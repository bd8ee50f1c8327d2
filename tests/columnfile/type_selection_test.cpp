// Tests of the data-type selection and the type description: look-up, the
// reset of an unknown id, the menu and its lines, and the layout levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "columnfile/columnfile.h"
#include "platform/fortio.h"
#include "support/dialog_fixture.h"

namespace qov {
namespace {

using testing_dialog::DialogTest;
using testing_dialog::has_line;
using testing_dialog::Lines;

// Checks how a data type is picked from a table of ids and names, and how the picked type is
// described. SetUp fills a small table, select passes it to typeselect1 either as a direct look-up
// or through the menu, and the tests compare the returned index and id and the printed lines. The
// last test calls typestatus1 directly, without the table.
class TypeSelection : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Index 0 is the entry an unknown id falls back to. The id 110 stands at 2 and again at 4, so
    // a look-up of 110 must return 2, the first match.
    const int ids[] = {0, 100, 110, 300, 110};
    const char* names[] = {"FAULT(NONE YET)", "FAULT+SLIP", "FAULT+SLIP+RAKE.RANGE", "FPS: FAULT PLANE SOLUTION",
                           "DUPLICATE"};
    for (int k = 0; k <= 4; ++k) {
      idtype(k) = ids[k];
      nametype(k) = names[k];
    }
  }
  void select(int& itype, int& id, int ilevel, int inter) {
    // 4 is the last index filled, not the number of entries, and 25 is the width of a name. inter
    // is 1 for the plain look-up and 0 for the menu.
    typeselect1(itype, id, "FAULT", nametype, idtype, 4, 25, ilevel, inter);
  }
  Arr<int, 11, 0> idtype;
  Arr<FText<25>, 11, 0> nametype;
};

TEST_F(TypeSelection, LookUp) {
  struct Case {
    int id;
    int itype;
    int idout;
    bool frame;
  } cases[] = {{300, 3, 300, false}, {110, 2, 110, false}, {999, 0, 0, true}};
  for (const Case& c : cases) {
    // Starting at -1, which no case expects, shows that the index is really written.
    int itype = -1, id = c.id;
    select(itype, id, 1, 1);
    EXPECT_EQ(itype, c.itype) << c.id;
    EXPECT_EQ(id, c.idout) << c.id;
    const Lines out = transcript();
    EXPECT_EQ(out.empty(), !c.frame) << c.id;
    if (c.frame) {
      for (const char* l : {" FAULT data id =  999", " NO SUCH DATA TYPE AVALAIBLE", " ==> RESETTING TO:",
                            "  index =    0", "  id    =    0", "  name  = FAULT(NONE YET)          "}) {
        EXPECT_TRUE(has_line(out, l)) << l << testing::PrintToString(out);
      }
    }
  }
}

TEST_F(TypeSelection, MenuSelectsUntil99) {
  // 300, an unknown id, the id of the unlisted entry 0, then 99.
  int itype = 1, id = 100;
  // 555 changes nothing, and 0 is accepted although the menu does not list it, so the dialog ends
  // on index 0 and not on 3.
  answers("300\n555\n0\n99\n");
  select(itype, id, 1, 0);
  EXPECT_EQ(itype, 0);
  EXPECT_EQ(id, 0);
  const Lines out = transcript();
  // 42 columns: the name, one blank, dots, the id under "Command" (27 dots for FAULT+SLIP).
  EXPECT_TRUE(has_line(out, " FAULT+SLIP " + std::string(27, '.') + "100")) << testing::PrintToString(out);
  EXPECT_TRUE(has_line(out, " FPS: FAULT PLANE SOLUTION " + std::string(12, '.') + "300"));
  EXPECT_TRUE(has_line(out, " Name                         ID = Command"));
  EXPECT_TRUE(has_line(out, " SELECTED FAULT DATA TYPE"));
  EXPECT_TRUE(has_line(out, " UNKNOWN TYPE ID =  555"));
  EXPECT_TRUE(has_line(out, " ==> BACK TO MENU WITHOUT ACTION"));
  // 22 dots would fill the same 42 columns (17 + 22 + 3), so the line is missing because entry 0
  // is unlisted, not because of its spacing.
  EXPECT_FALSE(has_line(out, " FAULT(NONE YET) " + std::string(22, '.') + "  0"));
}

TEST_F(TypeSelection, OutputLevelOffKeepsHeaderAndQuestion) {
  iocom.lwito(2) = false;
  int itype = 1, id = 100;
  answers("\n");  // the default 99
  select(itype, id, 1, 0);
  EXPECT_EQ(itype, 1);
  const Lines out = transcript();
  EXPECT_FALSE(has_line(out, " SELECT DATA TYPE:"));
  EXPECT_TRUE(has_line(out, " Enter your choice"));
  // A substring search, since only part of the header line is given here.
  EXPECT_EQ(std::count_if(out.begin(), out.end(),
                          [](const std::string& l) { return l.find("@ subroutine typeselect1") != std::string::npos; }),
            1);
}

// From level 3 up each level drops more: the closing rule, the title with its rule, the top rule,
// the maximum, the id and index, then the name. Level 0 prints the same as 2.
TEST_F(TypeSelection, StatusLevels) {
  const std::string d = " -------------------------------------------";
  const std::string t = " CURRENT FAULT DATA TYPE", n = " Type name    : FAULT+SLIP", i1 = " Type ID      : 100",
                    i2 = " Type index   :   1", m = " Maximum index:  10";
  struct Case {
    int level;
    Lines lines;
  } cases[] = {{2, {d, t, d, n, i1, i2, m, d}}, {0, {d, t, d, n, i1, i2, m, d}}, {3, {d, t, d, n, i1, i2, m}},
               {4, {d, n, i1, i2, m}},          {5, {n, i1, i2, m}},          {6, {n, i1, i2}},
               {7, {n}},                        {8, {}}};
  for (const Case& c : cases) {
    typestatus1("CURRENT", "FAULT", "FAULT+SLIP               ", 100, 1, 10, 6, c.level);
    // Exact equality needs transcript() to return only the lines written since its previous call.
    EXPECT_EQ(transcript(), c.lines) << c.level;
  }
}

}  // namespace
}  // namespace qov
