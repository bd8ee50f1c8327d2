// Input files as users hand them over, in the real program on piped answers:
// saved with a UTF-8 byte order mark, empty, holding no datum (header lines
// only, a first datum or event cut short), a catalogue cut inside an event,
// and lines of no catalogue event given to the catalogue readers.
#include <gtest/gtest.h>

#include <algorithm>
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

// ---- files that hold nothing to read --------------------------------------------------

// How a reader takes its file, which says what a file without a datum can
// hold for it.
enum class Family { Table, Free, EndRecord, Lines, Axes, Ndk, Dek };

struct NoDatumReader {
  const char* what;
  int code, id, ifmt;
  Family family;
};

// The files of the kinds that yield no datum, as the reader of `family` sees
// them: header lines alone (a title, a title and column names, a title that
// cannot be read and column names), a first datum cut short, an end record
// first, blank lines, a catalogue cut inside its first event.
std::vector<std::string> no_datum_files(Family family) {
  const std::string title = " 'Nothing to read'\n";
  const std::string names = title + " 'a' 'b' 'c' 'd' 'e' 'f' 'g' 'h' 'i' 'j'\n";
  std::vector<std::string> files;
  auto cut_event = [&](const std::string& catalogue, int lines) {
    for (int k = 1; k < lines; ++k) files.push_back(first_lines(data_text(catalogue), k));
  };
  const std::string unreadable = " 0*x\n" + names.substr(title.size());
  switch (family) {
    case Family::Table: files = {title, names, names + " 30\n"}; break;
    case Family::Free:
    case Family::Axes: files = {title, names, names + " 30\n", unreadable}; break;
    case Family::EndRecord: files = {title, title + "  450\n"}; break;
    case Family::Lines: files = {"\n   \n"}; break;
    case Family::Ndk: cut_event("stress_cmt10.ndk", 5); break;
    case Family::Dek: cut_event("stress_cmt4.dek", 4); break;
  }
  return files;
}

// The table of a set loaded before, by menu (100, 200) and type: nine
// columns (two nodal planes of a normal fault and three coordinates) for
// every fault type, Euler angles or three perpendicular axes with r0 and
// three coordinates for the tensors.
std::string loaded_table(int code, int id) {
  if (code == 100) {
    return " 'Loaded'\n 'a' 'b' 'c' 'd' 'e' 'f' 'x' 'y' 'z'\n 30 60 -90 210 30 -90 10.5 45.25 12\n"
           " 120 45 30 5 66.2 131.5 -3.5 20 5\n";
  }
  if (id < 250)
    return " 'Loaded'\n 'theta' 'phi' 'psi' 'r0' 'x' 'y' 'z'\n 20 35 10 0.25 1.5 2.5 3.5\n 120 70 -40 0.6 -1 -2 -3\n";
  return " 'Loaded'\n 'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0' 'x' 'y' 'z'\n 90 0 0 0 0 90 0.5 1.5 2.5 3.5\n"
         " 30 0 120 0 0 90 0.25 -1 -2 -3\n";
}

// Every reader of both data menus given, while a set is loaded, each file of
// the kinds that hold no datum for it: the set written after each read is
// the set written before (type, title, count, values), and the reader says,
// as for an empty file, where the file ended and that it took no action. A
// catalogue cut inside its first event first says that the event is not
// stored. The set loaded is of the reader's type where that type can be
// written, else of type 100 (types 110, 150, 411).
TEST(InputFilesQovRun, AFileThatHoldsNoDatumKeepsTheLoadedSet) {
  const NoDatumReader readers[] = {
      {"SDR", 100, 100, 1, Family::Table},
      {"SDRH", 100, 110, 1, Family::Table},
      {"SDRSD", 100, 150, 1, Family::Table},
      {"2(SDR)", 100, 300, 1, Family::Table},
      {"SDR, two planes", 100, 300, 2, Family::Table},
      {"2(SDR)3C", 100, 313, 1, Family::Table},
      {"SDR3C", 100, 313, 2, Family::Table},
      {"2(SDR), 320", 100, 320, 1, Family::Table},
      {"2(SDR)3C, 323", 100, 323, 1, Family::Table},
      {"SD", 100, 400, 1, Family::Table},
      {"DA", 100, 400, 2, Family::Table},
      {"SDC", 100, 411, 1, Family::Table},
      {"DAC", 100, 411, 2, Family::Table},
      {"EM", 100, 100, 3, Family::Free},
      {"EF", 100, 100, 4, Family::EndRecord},
      {"ADTP2I", 100, 100, 5, Family::Free},
      {"DAPT2I", 100, 100, 6, Family::Free},
      {"EMB", 100, 150, 3, Family::Free},
      {"EMP", 100, 400, 3, Family::Free},
      {"EFP", 100, 400, 4, Family::EndRecord},
      {"dek, planes", 100, 300, 3, Family::Dek},
      {"dek", 100, 313, 3, Family::Dek},
      {"ndk", 100, 313, 4, Family::Ndk},
      {"FPFIT", 100, 313, 5, Family::Lines},
      {"HASH", 100, 313, 6, Family::Lines},
      {"GF-CDA", 100, 411, 3, Family::Lines},
      {"3ER", 200, 200, 1, Family::Table},
      {"3ER2C", 200, 202, 1, Family::Table},
      {"3ER3C", 200, 203, 1, Family::Table},
      {"3(AP)R", 200, 250, 1, Family::Table},
      {"2(AP)-PT", 200, 250, 2, Family::Axes},
      {"3(AP)R2C", 200, 252, 1, Family::Table},
      {"3(AP)R3C", 200, 253, 1, Family::Table},
      {"ndk tensors", 200, 253, 2, Family::Ndk},
      {"dek tensors", 200, 253, 3, Family::Dek},
      {"2(AP)3C-PT", 200, 253, 4, Family::Axes},
  };
  const int writable[] = {100, 300, 313, 320, 323, 400};  // fault types with a written layout
  const std::string pauses(8, '\n');
  for (const NoDatumReader& r : readers) {
    SCOPED_TRACE(r.what);
    const bool faults = r.code == 100;
    const int loaded = !faults || std::ranges::find(writable, r.id) != std::end(writable) ? r.id : 100;
    const std::string& questions = faults ? kFaultTableQuestions : kStressTableQuestions;
    auto write = [&](const std::string& name) {
      return cat({faults ? "101" : "201", "\n1\n1000\n", name, "\n\n99\n"});
    };
    QovOptions o;
    o.files = {{"loaded.txt", loaded_table(r.code, loaded)}};
    o.read_back = {"before.txt"};
    std::string answers = cat({"\n", reader(r.code, loaded, 1, "loaded.txt", questions), write("before.txt")});
    const std::vector<std::string> files = no_datum_files(r.family);
    for (std::size_t k = 0; k < files.size(); ++k) {
      const std::string name = "nodata" + std::to_string(k + 1) + ".txt";
      o.files.push_back({name, files[k]});
      o.read_back.push_back("after" + std::to_string(k + 1) + ".txt");
      // The table reader shows the first three lines of a file before it
      // reads: a shorter file ends there, and its retry menu is left (99).
      const bool retry = r.family == Family::Table && lines_of(files[k]).size() < 3;
      const std::string after = retry ? "\n\n\n99\n\n" : r.family == Family::Table ? questions + pauses : pauses;
      answers += reader(r.code, r.id, r.ifmt, name, after) + write(o.read_back.back());
    }
    const QovRun run = run_qov(answers + "9999\n", o);
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    EXPECT_FALSE(contains(t, "RESET TO NONE")) << t;
    ASSERT_EQ(run.kept.size(), files.size() + 1) << t;
    const std::string& before = run.kept[0].content;
    EXPECT_EQ(lines_of(before).size(), 4u) << before;  // title, names and the two data loaded
    EXPECT_EQ(count_of(t, " INPUT FILE HAS NOT BEEN READ\n ==> NO ACTION\n"), files.size()) << t;
    std::size_t from = 0;
    for (std::size_t k = 0; k < files.size(); ++k) {
      const std::string name = "nodata" + std::to_string(k + 1) + ".txt";
      SCOPED_TRACE(name);
      EXPECT_EQ(run.kept[k + 1].content, before);
      // The line where the file ends: the one after its last.
      const std::string at = std::to_string(lines_of(files[k]).size() + 1);
      const std::size_t end = t.find(cat({" REACHED END OF FILE\n IN FILE: ", name, "\n WHILE READING ",
                                          std::string(3 - at.size(), ' '), at, " th LINE\n"}),
                                     from);
      ASSERT_NE(end, std::string::npos) << t.substr(from);
      if (r.family == Family::Ndk || r.family == Family::Dek) {
        const std::size_t event =
            t.find(" end of file inside event number      1\n => incomplete event not stored\n", from);
        EXPECT_LT(event, end) << t.substr(from);
      }
      from = t.find(" INPUT FILE HAS NOT BEEN READ\n ==> NO ACTION\n", end);
      ASSERT_NE(from, std::string::npos) << t.substr(end);
    }
  }
}

// A table shorter than the three lines its header set-up shows, read from a
// command file while a set is loaded: the display says where the file ends,
// then the reader's retry menu follows "WHILE READING HEADER LINES". Its
// default (RETURN) asks for another file name, the command file's next
// answer; 1 reads the same file again; 99 leaves it with the set kept. The
// pauses of the frames wait on the keyboard.
TEST(InputFilesQovRun, ATableShorterThanItsHeaderDisplayOffersTheRetryMenu) {
  struct Table {
    const char* what;
    int code, id;
    std::string loaded, questions;
  };
  const Table tables[] = {
      {"fault table", 100, 100, kFaults, kFaultTableQuestions},
      {"tensor table", 200, 200, kTensors, kStressTableQuestions},
  };
  const std::string title = " 'Only a title'\n";
  for (const Table& c : tables) {
    SCOPED_TRACE(c.what);
    auto write = [&](const std::string& name) {
      return cat({c.code == 100 ? "101" : "201", "\n1\n1000\n", name, "\n\n99\n"});
    };
    QovOptions o;
    o.files = {{"loaded.txt", c.loaded}, {"title.txt", title}, {"names.txt", title + " 'a' 'b' 'c' 'd'\n"}};
    // The header set-up accepted, RETURN at the retry menu and the next
    // name, the set-up, 1, the set-up, 99; the reader's menu left.
    o.files.push_back({"cmd380.txt", cat({reader(c.code, c.id, 1, "title.txt", "\n\nnames.txt\n\n1\n\n99\n"),
                                          write("after.txt"), "5000\n5002\n"})});
    o.read_back = {"before.txt", "after.txt"};
    const std::string pauses(7, '\n');  // three displays, three retry menus, the warning
    const QovRun run = run_qov(cat({"\n", reader(c.code, c.id, 1, "loaded.txt", c.questions), write("before.txt"),
                                    "5000\n5001\n\n", pauses, "9999\n"}),
                               o);
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    ASSERT_EQ(run.kept.size(), 2u) << t;
    EXPECT_EQ(run.kept[1].content, run.kept[0].content);
    auto retry = [](const std::string& name) {
      return lines_text({" WHILE READING HEADER LINES", " IN FILE: " + name, " ------------------------------",
                         " Try again on same file ......1", " New file ....................0",
                         " Exit .......................99", " ===> HIT RETURN TO RESUME COMMANDS"});
    };
    auto end_at = [](const std::string& name, const std::string& line) {
      return lines_text({" REACHED END OF FILE", " IN FILE: " + name, " WHILE READING   " + line + " th LINE",
                         " ==> FILE " + name + " IS REWOUND"});
    };
    EXPECT_TRUE(in_order(
        t, {" New value = title.txt", end_at("title.txt", "2"), retry("title.txt"), " input file title.txt closed\n",
            " New value = names.txt", end_at("names.txt", "3"), retry("names.txt"), " input file names.txt rewound\n",
            end_at("names.txt", "3"), retry("names.txt"), " input file names.txt closed\n",
            " INPUT FILE HAS NOT BEEN READ\n ==> NO ACTION\n"}))
        << t;
    EXPECT_EQ(count_of(t, " Try again on same file ......1\n"), 3u);
    EXPECT_FALSE(contains(t, "RESET TO NONE"));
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
