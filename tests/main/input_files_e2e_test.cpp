// Input files as users hand them over, in the real program on piped answers:
// saved with a UTF-8 byte order mark, empty, a catalogue cut inside an event,
// and lines of no catalogue event given to the catalogue readers.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/qov_run.h"

namespace qov::e2e {
namespace {

using support::data_text;
using support::first_lines;

const std::string kBom = "\xEF\xBB\xBF";

const std::string kFaults =
    " 'Test faults'\n 'strike'\t'dip'\t'rake'\n 45 50 -100\n 10 30 60\n 300 85 170\n 160 40 -30\n 75 65 20\n"
    " 230 55 120\n";
const std::string kTensors =
    " 'Test tensors'\n 'theta' 'phi' 'psi' 'r0'\n 20 35 10 0.25\n 120 70 -40 0.6\n"
    " 250 50 80 0.85\n";

// Answers of a reader's menu (main menu 100 or 200): the type (0: the one
// offered), the format, 1000 on the file, then `after` (the reader's own
// questions and the pauses of its frames) and 99.
std::string reader(int code, int id, int ifmt, const std::string& file, const std::string& after) {
  std::string a = std::to_string(code) + "\n";
  if (id != 0) a += "100\n" + std::to_string(id) + "\n99\n";
  return a + std::to_string(ifmt) + "\n1000\n" + file + "\n" + after + "99\n";
}
// The column-file reader's questions accepted (header set-up, map, read).
const std::string kFaultTableQuestions(12, '\n');
const std::string kStressTableQuestions(3, '\n');
// A few RETURNs for the pauses of frames; a menu passes over those left.
const std::string kPauses(4, '\n');

// ---- a byte order mark ---------------------------------------------------------------

struct Marked {
  const char* what;
  std::string name, content;
  std::string answers;  // read the file, then write the set as a table to "out.txt"
};

// Each reader family, the file with and without a mark at its start: the
// table the set is written to is the same, byte for byte (the first event
// of the catalogue at -138.75, -32.75, 17.5, not at 0, 0, 0.751).
TEST(InputFilesQovRun, AByteOrderMarkChangesNothing) {
  const std::string ndk = data_text("stress_cmt10.ndk");
  const Marked cases[] = {
      {"tensors from ndk (200, 253, 2)", "cat.ndk", ndk,
       reader(200, 253, 2, "cat.ndk", kPauses) + "201\n1\n1000\nout.txt\n\n99\n"},
      {"faults from ndk (100, 313, 4)", "cat.ndk", ndk,
       reader(100, 313, 4, "cat.ndk", kPauses) + "101\n1\n1000\nout.txt\n\n99\n"},
      {"fault table (100, 1)", "faults.txt", kFaults,
       reader(100, 0, 1, "faults.txt", kFaultTableQuestions) + "101\n1\n1000\nout.txt\n\n99\n"},
      {"tensor table (200, 1)", "tensors.txt", kTensors,
       reader(200, 200, 1, "tensors.txt", kStressTableQuestions) + "201\n1\n1000\nout.txt\n\n99\n"},
  };
  for (const Marked& c : cases) {
    SCOPED_TRACE(c.what);
    std::string tables[2];
    for (int marked = 0; marked < 2; ++marked) {
      QovOptions o;
      o.files = {{c.name, (marked ? kBom : "") + c.content}};
      o.read_back = {"out.txt"};
      const QovRun run = run_qov(cat({"\n", c.answers, "9999\n"}), o);
      ASSERT_EQ(run.status, 0) << run.masked;
      EXPECT_FALSE(contains(run.masked, "WHILE READING")) << run.masked;
      ASSERT_EQ(run.kept.size(), 1u) << run.masked;
      tables[marked] = run.kept[0].content;
    }
    EXPECT_EQ(tables[1], tables[0]);
    if (c.name == "cat.ndk") {
      EXPECT_TRUE(contains(tables[1], "-138.7500")) << tables[1];
      EXPECT_TRUE(contains(tables[1], "-32.7500"));
    }
  }
}

// A command file and the plot settings file saved with a mark: the command
// file's first line is the answer it holds, the page choice is read.
TEST(InputFilesQovRun, AByteOrderMarkBeforeACommandFileAndTheSettings) {
  QovOptions o;
  o.files = {{"cmd.txt", kBom + "5100\n99\n5000\n5003\n"}, {"tavlib9_ini.txt", kBom + "  3 'Landscape A4'\n  \n"}};
  const QovRun run = run_qov("\n10\n\nplot.ps\n20\n\n5000\n5001\ncmd.txt\n", o);
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_TRUE(contains(t, " Orientation and size = Landscape A4")) << t;
  EXPECT_FALSE(contains(t, "updating or creating"));
  EXPECT_FALSE(contains(t, "could not read")) << t;
  EXPECT_TRUE(contains(t, " New value =          5100\n")) << t;
  EXPECT_TRUE(contains(t, " @ ELAPSED TIME ="));
}

// ---- empty files -----------------------------------------------------------------------

struct EmptyRead {
  const char* what;
  int code, id, ifmt;
  std::string after;  // the answers after the file name
};

// Every reader family given an empty file (and one of blank lines) while a
// set is loaded: the set stays as it was (type, count, file), told in the
// form of the table reader's end of file.
TEST(InputFilesQovRun, AnEmptyFileKeepsTheLoadedSet) {
  // The column-file reader: its header display meets the end (the pause),
  // "WHILE READING HEADER LINES", its retry menu left (the pause, "Exit").
  const std::string table_fails = "\n\n\n99\n\n";
  const EmptyRead reads[] = {
      {"fault table", 100, 0, 1, table_fails},
      {"EM", 100, 0, 3, kPauses},
      {"EF", 100, 0, 4, kPauses},
      {"ADTP2I", 100, 0, 5, kPauses},
      {"DAPT2I", 100, 0, 6, kPauses},
      {"EMB", 100, 150, 3, kPauses},
      {"EMP", 100, 400, 3, kPauses},
      {"EFP", 100, 400, 4, kPauses},
      {"dek, planes", 100, 300, 3, kPauses},
      {"dek", 100, 313, 3, kPauses},
      {"ndk", 100, 313, 4, kPauses},
      {"FPFIT", 100, 313, 5, kPauses},
      {"HASH", 100, 313, 6, kPauses},
      {"GF-CDA", 100, 411, 3, kPauses},
      {"tensor table", 200, 200, 1, table_fails},
      {"tensors from ndk", 200, 253, 2, kPauses},
      {"tensors from dek", 200, 253, 3, kPauses},
      {"S1 and S3 with coordinates", 200, 253, 4, kPauses},
      {"S1 and S3", 200, 250, 2, kPauses},
  };
  for (const char* content : {"", "\n   \n"}) {
    for (const EmptyRead& r : reads) {
      SCOPED_TRACE(std::string(r.what) + (*content ? ", blank lines" : ""));
      if (*content && r.after == table_fails) continue;  // blank lines are a table header that holds no data
      QovOptions o;
      o.files = {{"faults.txt", kFaults}, {"tensors.txt", kTensors}, {"empty.dat", content}};
      const std::string load = reader(100, 0, 1, "faults.txt", kFaultTableQuestions) +
                               reader(200, 200, 1, "tensors.txt", kStressTableQuestions);
      const QovRun run = run_qov(cat({"\n", load, reader(r.code, r.id, r.ifmt, "empty.dat", r.after), "9999\n"}), o);
      ASSERT_EQ(run.status, 0) << run.masked;
      const std::string& t = run.masked;
      const std::string nline = *content ? "  3" : "  1";
      const std::size_t frame =
          t.find(cat({" REACHED END OF FILE\n IN FILE: empty.dat\n WHILE READING ", nline, " th LINE\n"}));
      ASSERT_NE(frame, std::string::npos) << t;
      EXPECT_NE(t.find(" INPUT FILE HAS NOT BEEN READ\n ==> NO ACTION\n", frame), std::string::npos) << t.substr(frame);
      EXPECT_FALSE(contains(t, "RESET TO NONE"));
      EXPECT_FALSE(contains(t.substr(frame), "Actually read   :      0 DATA"));
      const bool faults = r.code == 100;
      const std::string loaded =
          faults ? cat({" Type name    : FAULT+SLIP\n Type ID      : 100\n Type index   :   1\n",
                        " Maximum index:  10\n Currently stored      6 data\n"})
                 : cat({" Type name    : Si(Euler)+r0\n Type ID      : 200\n",
                        " Type index   :   1\n Maximum index:  12\n Currently stored      3 data\n"});
      EXPECT_NE(t.find(loaded, frame), std::string::npos) << t.substr(frame);
    }
  }
}

// ---- a catalogue cut inside an event -------------------------------------------------

// A catalogue that ends inside its sixth (fourth) event: both readers keep
// the whole events before it and say that the event is not stored.
TEST(InputFilesQovRun, ACatalogueCutInsideAnEventSaysWhatItDropped) {
  struct Cut {
    const char* what;
    int code, id, ifmt;
    std::string content;
    int whole;
  };
  const std::string ndk = first_lines(data_text("stress_cmt10.ndk"), 5 * 5 + 2);
  const std::string dek = first_lines(data_text("stress_cmt4.dek"), 3 * 4 + 3);
  const Cut cuts[] = {
      {"tensors from ndk", 200, 253, 2, ndk, 5},
      {"faults from ndk", 100, 313, 4, ndk, 5},
      {"tensors from dek", 200, 253, 3, dek, 3},
      {"faults from dek", 100, 313, 3, dek, 3},
  };
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.what);
    QovOptions o;
    o.files = {{"cut.cat", c.content}};
    const QovRun run = run_qov(cat({"\n", reader(c.code, c.id, c.ifmt, "cut.cat", kPauses), "9999\n"}), o);
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    const std::string reader_name = c.code == 100 ? "fsread" : "sttread";
    const std::size_t warning = t.find(cat({" end of file inside event number      ", std::to_string(c.whole + 1),
                                            "\n => incomplete event not stored\n"}));
    ASSERT_NE(warning, std::string::npos) << t;
    const std::size_t head = t.rfind("subroutine", warning);
    ASSERT_NE(head, std::string::npos);
    EXPECT_NE(t.substr(head, 40).find(reader_name + " "), std::string::npos) << t.substr(head, 200);
    EXPECT_NE(t.substr(head, 80).find("WARNING"), std::string::npos) << t.substr(head, 200);
    EXPECT_NE(t.find(cat({" Actually read   :      ", std::to_string(c.whole), " DATA\n"}), warning), std::string::npos)
        << t.substr(warning);
  }
}

// ---- lines that are no catalogue event ---------------------------------------------

// The first event of the dek catalogue with the moment of its fourth line
// written without its decimal point.
std::string dek_moment_without_point() {
  std::vector<std::string> ls = lines_of(data_text("stress_cmt4.dek"));
  std::string& l = ls[3];
  EXPECT_EQ(l.substr(42, 7), "   3.24");
  l.replace(42, 7, "    324");
  std::string t;
  for (const std::string& x : ls) t += x + "\n";
  return t;
}

// Five lines of Euler angles are no Global CMT event, nor is a dek event
// whose moment lacks its decimal point: every catalogue reader refuses them
// with its read-error frame, which names the line that is not the
// catalogue's, and the set is reset as after any read error.
TEST(InputFilesQovRun, LinesOfNoCatalogueEventAreRefused) {
  struct Refused {
    const char* what;
    int code, id, ifmt, line;
    std::string content;
  };
  const std::string dek = dek_moment_without_point();
  const Refused cases[] = {
      {"tensors from ndk", 200, 253, 2, 1, kTensors},
      {"tensors from dek", 200, 253, 3, 1, kTensors},
      {"faults from ndk", 100, 313, 4, 1, kTensors},
      {"faults from dek", 100, 313, 3, 1, kTensors},
      {"planes from dek", 100, 300, 3, 4, kTensors},
      {"dek moment without its point, tensors", 200, 253, 3, 4, dek},
      {"dek moment without its point, faults", 100, 313, 3, 4, dek},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    QovOptions o;
    o.files = {{"in.cat", c.content}};
    const QovRun run = run_qov(cat({"\n", reader(c.code, c.id, c.ifmt, "in.cat", kPauses), "9999\n"}), o);
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    const std::size_t frame = t.find(" WHILE READING DATA NUMBER 1");
    ASSERT_NE(frame, std::string::npos) << t;
    EXPECT_NE(t.find(cat({"\n NOT A GLOBAL CMT EVENT AT LINE ", std::to_string(c.line),
                          "\n Input file in.cat has been closed\n"}),
                     frame),
              std::string::npos)
        << t.substr(frame);
    EXPECT_NE(t.find(" INPUT FILE HAS NOT BEEN READ\n ====> DATA RESET TO NONE\n", frame), std::string::npos);
    EXPECT_NE(t.find(" Currently stored      0 data\n", frame), std::string::npos);
    EXPECT_FALSE(contains(t, "non orthogonal"));
  }
}

}  // namespace
}  // namespace qov::e2e
