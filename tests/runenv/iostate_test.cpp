// Standard I/O state: start values, the start-up notice and the I/O status
// listing with and without a command file.
#include "support/dialog_fixture.h"

namespace qov {
namespace {

using namespace testing_dialog;
using IoStateTest = DialogTest;

// Builds the body that writesio is expected to print, without its title and closing lines. The
// unit number comes in as two characters, " 5" or "15", because the lines are compared whole,
// blanks included. The switches come in as the letters T or F; the values written out here are
// those that no test in this file changes.
Lines listing(const std::string& in, const std::string& more, bool cmd, const std::string& plot) {
  Lines l = {" INPUT/OUTPUT SET UP:",
             " standard  input unit        = " + in,
             " standard output unit        =  6",
             " error     input unit        =  5",
             " error    output unit        =  6",
             " minimum output enabled      :  T",
             " more    output enabled      :  " + more,
             " maximum output enabled      :  F",
             std::string(" command file open status    :  ") + (cmd ? "T" : "F")};
  // These two lines stand between the command file status and the plot status, and only while a
  // command file is open.
  if (cmd) {
    l.push_back(" command file input unit     = 15");
    l.push_back(" command file input index    =  0");
  }
  l.push_back(" plot    file open status    :  " + plot);
  l.push_back(" pause after warning or error:  T");
  return l;
}

const Lines kInitHead = menu_head("@ subroutine ", "initsio2   ", "v4.0", "2012-04-25");
const Lines kListHead = menu_head("@ subroutine ", "writesio   ", "v2.0", "2024-06-05");

TEST_F(IoStateTest, Initsio2) {
  struct Row {
    int inter;
    Lines expected;
  };
  // Of the three modes tried, only 0 adds the full listing after the notice; the state checked
  // below is the same for all.
  const Row rows[] = {
      {5, cat({kInitHead, {" INITIALIZING INPUT/OUTPUT"}})},
      {0, cat({kInitHead, {" INITIALIZING INPUT/OUTPUT"}, kListHead, listing(" 5", "T", false, "F"), menu_tail()})},
      {3, cat({kInitHead, {" INITIALIZING INPUT/OUTPUT"}})},
  };
  for (const Row& r : rows) {
    // Starts from a fresh state, so that values set by the preceding row cannot satisfy the
    // checks.
    iocom = IoCom{};
    iocom.iunstdout = 6;  // only so that a wrong start value shows in the listing, not elsewhere
    initsio2(r.inter);
    EXPECT_EQ(transcript(), r.expected) << "mode " << r.inter;
    EXPECT_EQ(iocom.iunstdin, 5);
    EXPECT_EQ(iocom.iunstdout, 6);
    EXPECT_EQ(iocom.iunerrin, 5);
    EXPECT_EQ(iocom.iunerrout, 6);
    EXPECT_EQ(iocom.iuncmd, 0);
    EXPECT_EQ(iocom.icmdindex, 0);
    EXPECT_FALSE(iocom.lplotopen);
    EXPECT_FALSE(iocom.lcmdopen);
    EXPECT_TRUE(iocom.lpause);
    EXPECT_TRUE(iocom.lwito(1));
    EXPECT_TRUE(iocom.lwito(2));
    EXPECT_FALSE(iocom.lwito(3));
  }
}

TEST_F(IoStateTest, WritesioListings) {
  // The start-up output is taken away next, so the first row compares the listing alone.
  initsio2(5);
  (void)transcript();
  struct Row {
    const char* what;
    bool cmd, plot;
    Lines lines;
  };
  const Row rows[] = {
      {"start", false, false, listing(" 5", "T", false, "F")},
      {"command file running", true, false, listing("15", "F", true, "F")},
      {"plot open", false, true, listing(" 5", "T", false, "T")},
  };
  for (const Row& r : rows) {
    // Each row sets all five fields, so nothing carries over from the row before. With a command
    // file, input moves to unit 15 and level 2 goes off, hence "15" and "F" in the listing.
    iocom.lcmdopen = r.cmd;
    iocom.iunstdin = r.cmd ? 15 : 5;
    iocom.iuncmd = r.cmd ? 15 : 0;
    iocom.lwito(2) = !r.cmd;
    iocom.lplotopen = r.plot;
    writesio(iocom.iunstdout);
    EXPECT_EQ(transcript(), cat({kListHead, r.lines, menu_tail()})) << r.what;
  }
}

TEST_F(IoStateTest, WritesioOnAnotherUnitKeepsTheBoxOnStandardOutput) {
  initsio2(5);
  (void)transcript();
  fio::attach_output_buffer(23);
  writesio(23);
  // The title is followed directly by the closing lines here, since the body went to unit 23.
  EXPECT_EQ(transcript(), cat({kListHead, menu_tail()}));
  EXPECT_EQ(lines_of(fio::take_output(23)), listing(" 5", "T", false, "F"));
}

}  // namespace
}  // namespace qov
