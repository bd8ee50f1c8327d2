// Input files as users hand them over, in the real program on piped answers:
// saved with a UTF-8 byte order mark, empty, holding no datum (header lines
// only, a first datum or event cut short), a catalogue cut inside an event,
// a file cut off inside a line (and a short last line that ends with its end
// of line), and lines of no catalogue event given to the catalogue readers.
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

// ---- a file cut inside a line --------------------------------------------------------

// A number right-aligned in w columns.
std::string right(int v, std::size_t w) {
  const std::string n = std::to_string(v);
  return std::string(w > n.size() ? w - n.size() : 0, ' ') + n;
}

// How a reader of `family` tells that the end of the file cut record or
// event n short: the catalogue readers' words for an event (and the FPFIT,
// HASH and GF-CDA lines'), the table readers' for a datum (the stress axis
// tables too), the fault line readers' (Etchecopar, trend-plunge).
std::string cut_words(Family family, int n) {
  switch (family) {
    case Family::Ndk:
    case Family::Dek:
    case Family::Lines:
      return cat({" end of file inside event number ", right(n, 6), "\n => incomplete event not stored\n"});
    case Family::Table:
    case Family::Axes:
      return cat({" Reached end of file inside datum ", right(n, 5), "\n ==> incomplete last datum not stored\n"});
    case Family::Free:
    case Family::EndRecord:
      return cat({" Reached end of file inside datum ", right(n, 6), "\n ==> INCOMPLETE DATUM IGNORED\n"});
  }
  return {};
}

// Where item k (from 1) of a line of blank-separated items begins.
std::size_t item_at(const std::string& line, int k) {
  std::size_t at = line.find_first_not_of(' ');
  for (int j = 1; j < k; ++j) at = line.find_first_not_of(' ', line.find(' ', at));
  return at;
}

// A reader and its file of three whole records after `header` lines, each
// record of `per` lines. The file is cut inside the last line of a record:
// of the first at column c1, of the third at c2 (between its values) and at
// c3 (inside its last fields: a free-format record then ends in the sign,
// the point or the quote that begins the last value it reads).
struct CutReader {
  const char* what;
  int code, id, ifmt;
  Family family;
  std::vector<std::string> lines;
  int header, per;
  std::size_t c1, c2, c3;
};

// A free-format file: the lines given, cut after the first value of a
// record (in the first record, after its sign when it has one) and at the
// start of value `last` of the third record.
CutReader free_format(const char* what, int code, int id, int ifmt, Family family, std::vector<std::string> lines,
                      int last) {
  const std::string& first = lines[2];
  const std::string& third = lines[4];
  const std::size_t at = item_at(first, 1);
  const std::size_t c1 = first[at] == '-' ? at + 1 : first.find(' ', at) + 1;
  const std::size_t c2 = third.find(' ', item_at(third, 1)) + 1;
  return {what, code, id, ifmt, family, lines, 2, 1, c1, c2, item_at(third, last) + 1};
}

std::vector<std::string> with_header(std::vector<std::string> records, const std::string& names) {
  records.insert(records.begin(), {" 'Source'", names});
  return records;
}

std::string joined_lines(const std::vector<std::string>& lines, std::size_t n) {
  std::string t;
  for (std::size_t k = 0; k < n && k < lines.size(); ++k) t += lines[k] + "\n";
  return t;
}

// Every reader of both data menus given, while a set is loaded, a file cut
// inside a line: inside its first record or event, inside a later one, inside
// the last fields of that one, and (the free-format and catalogue readers,
// which need no more than the line to tell) the same cut followed by an end
// of line; and the file that ends, without an end of line, after the last
// field of its last record, which is whole. Each read keeps the whole records
// or events before the cut and nothing of the cut one, and says where it
// stopped; with none before the cut, the loaded set stays as it was ("==> NO
// ACTION"). What is kept is
// held against the same reader's read of the file of the whole records
// alone, each written as a table; types without a written layout (110, 150,
// 411) by their count.
TEST(InputFilesQovRun, AFileCutInsideALineKeepsTheWholeRecordsBeforeTheCut) {
  const std::string names9 = " 'a' 'b' 'c' 'd' 'e' 'f' 'x' 'y' 'z'";
  const std::vector<std::string> faults = with_header(
      {" -35 65 -95 215 35 -85 11.5 46.25 13", " 125 50 35 10 70 140 -4.5 21 6", " -40 -50 -60 -70 -80 -90 -1 -2 -3"},
      names9);
  const std::vector<std::string> euler =
      with_header({" -40 25 70 0.3 4.5 5.5 6.5", " 200 50 -20 0.75 -4 -5 -6", " -10 -20 -30 .4 -50 -60 -70"}, names9);
  const std::vector<std::string> axes3 = with_header(
      {" -0 90 90 0 0 0 0.4 7 8 9", " 45 0 135 0 0 90 0.6 -7 -8 -9", " -90 -0 -0 -90 -180 -0 .4 -7 -8 -9"}, names9);
  const std::vector<std::string> axes2 =
      with_header({" -0 90 90 0 7 8 9", " 45 0 0 90 -7 -8 -9", " -90 -0 -180 -0 -7 -8 -9"}, names9);
  const std::string em_names = " 'strike' 'dip' 'dd' 'slip' 'sd' 'typ' 'nb'";
  const std::vector<std::string> em =
      with_header({" 30 60 'E' 40 'S' 'N' 7", " 200 30 'W' 10 'S' 'D' 8", " 10 20 'E' 30 'S' 'N' -9"}, em_names);
  const std::vector<std::string> emb = with_header(
      {" 30 60 'E' 40 'S' 'N' 7 10 20 'E'", " 200 30 'W' 10 'S' 'D' 8 15 25 'S'", " 10 20 'E' 30 'S' 'N' 9 5 5 'E'"},
      em_names);
  const std::vector<std::string> emp = with_header({" 30 60 'E' 7", " 200 30 'W' 8", " 10 20 'E' -9"}, em_names);
  const std::vector<std::string> adtp =
      with_header({" 90 30 90 30 2 11", " 180 60 180 60 1 12", " 10 20 30 40 2 -13"}, names9);
  const std::vector<std::string> dapt =
      with_header({" 30 90 30 90 2 11", " 60 180 60 180 1 12", " 10 20 30 40 2 -13"}, names9);
  auto fixture = [](const char* name, std::size_t from, std::size_t n) {
    const std::vector<std::string> ls = lines_of(data_text(name));
    return std::vector<std::string>(ls.begin() + static_cast<long>(from), ls.begin() + static_cast<long>(from + n));
  };
  std::vector<std::string> ef = fixture("fault_layouts/layout_100_4.txt", 0, 4);
  std::vector<std::string> efp = fixture("fault_layouts/layout_400_4.txt", 0, 1);
  for (const std::string& l : fixture("fault_layouts/layout_400_4.txt", 2, 3)) efp.push_back(l);
  const std::vector<std::string> ndk = fixture("stress_cmt10.ndk", 0, 15);
  const std::vector<std::string> dek = fixture("stress_cmt4.dek", 0, 12);
  const std::vector<std::string> fp = lines_of(data_text("fpfit_lines.txt"));
  const std::vector<std::string> hs = lines_of(data_text("hash_lines.txt"));
  const std::vector<std::string> fpfit = {fp[0], fp[1], fp[0]};
  const std::vector<std::string> hash = {hs[0], hs[2], hs[0]};
  const std::vector<std::string> gfcda = {"    -1.5060.0   30", "  1234.25 5.5   0", "     12.0045.0  120"};
  const CutReader readers[] = {
      free_format("SDR", 100, 100, 1, Family::Table, faults, 3),
      free_format("SDRH", 100, 110, 1, Family::Table, faults, 4),
      free_format("SDRSD", 100, 150, 1, Family::Table, faults, 5),
      free_format("2(SDR)", 100, 300, 1, Family::Table, faults, 6),
      free_format("SDR, two planes", 100, 300, 2, Family::Table, faults, 3),
      free_format("2(SDR)3C", 100, 313, 1, Family::Table, faults, 9),
      free_format("SDR3C", 100, 313, 2, Family::Table, faults, 6),
      free_format("2(SDR), 320", 100, 320, 1, Family::Table, faults, 6),
      free_format("2(SDR)3C, 323", 100, 323, 1, Family::Table, faults, 9),
      free_format("SD", 100, 400, 1, Family::Table, faults, 2),
      free_format("DA", 100, 400, 2, Family::Table, faults, 2),
      free_format("SDC", 100, 411, 1, Family::Table, faults, 3),
      free_format("DAC", 100, 411, 2, Family::Table, faults, 3),
      free_format("EM", 100, 100, 3, Family::Free, em, 7),
      {"EF", 100, 100, 4, Family::EndRecord, ef, 1, 1, 12, 20, 71},
      free_format("ADTP2I", 100, 100, 5, Family::Free, adtp, 6),
      free_format("DAPT2I", 100, 100, 6, Family::Free, dapt, 6),
      free_format("EMB", 100, 150, 3, Family::Free, emb, 10),
      free_format("EMP", 100, 400, 3, Family::Free, emp, 4),
      {"EFP", 100, 400, 4, Family::EndRecord, efp, 1, 1, 12, 20, 71},
      {"dek, planes", 100, 300, 3, Family::Dek, dek, 0, 4, 40, 40, 60},
      {"dek", 100, 313, 3, Family::Dek, dek, 0, 4, 40, 40, 60},
      {"ndk", 100, 313, 4, Family::Ndk, ndk, 0, 5, 40, 40, 60},
      {"FPFIT", 100, 313, 5, Family::Lines, fpfit, 0, 1, 48, 30, 91},
      {"HASH", 100, 313, 6, Family::Lines, hash, 0, 1, 40, 20, 80},
      {"GF-CDA", 100, 411, 3, Family::Lines, gfcda, 0, 1, 9, 7, 17},
      free_format("3ER", 200, 200, 1, Family::Table, euler, 4),
      free_format("3ER2C", 200, 202, 1, Family::Table, euler, 6),
      free_format("3ER3C", 200, 203, 1, Family::Table, euler, 7),
      free_format("3(AP)R", 200, 250, 1, Family::Table, axes3, 7),
      free_format("2(AP)-PT", 200, 250, 2, Family::Axes, axes2, 4),
      free_format("3(AP)R2C", 200, 252, 1, Family::Table, axes3, 9),
      free_format("3(AP)R3C", 200, 253, 1, Family::Table, axes3, 10),
      {"ndk tensors", 200, 253, 2, Family::Ndk, ndk, 0, 5, 40, 40, 45},
      {"dek tensors", 200, 253, 3, Family::Dek, dek, 0, 4, 40, 40, 38},
      free_format("2(AP)3C-PT", 200, 253, 4, Family::Axes, axes2, 7),
  };
  const int writable[] = {100, 300, 313, 320, 323, 400};  // fault types with a written layout
  const std::string pauses(8, '\n');
  for (const CutReader& r : readers) {
    SCOPED_TRACE(r.what);
    const bool faults_read = r.code == 100;
    const bool can_write = !faults_read || std::ranges::find(writable, r.id) != std::end(writable);
    const int loaded = can_write ? r.id : 100;
    const bool table = r.family == Family::Table;
    const std::string& questions = faults_read ? kFaultTableQuestions : kStressTableQuestions;
    auto write = [&](const std::string& name) {
      return cat({faults_read ? "101" : "201", "\n1\n1000\n", name, "\n\n99\n"});
    };
    const std::string after = table ? questions + pauses : pauses;
    // The whole records alone (and an EF or EFP file's end record), then the cuts.
    const std::size_t whole2 = static_cast<std::size_t>(r.header + 2 * r.per);
    std::string whole = joined_lines(r.lines, whole2);
    if (r.family == Family::EndRecord) whole += "  450\n";
    auto cut_at = [&](std::size_t nlines, std::size_t col) {
      return joined_lines(r.lines, nlines - 1) + r.lines[nlines - 1].substr(0, col);
    };
    const std::size_t first = static_cast<std::size_t>(r.header + r.per),
                      third = whole2 + static_cast<std::size_t>(r.per);
    struct Cut {
      std::string text;
      int kept;  // whole records before the cut
    };
    std::vector<Cut> cuts = {{cut_at(first, r.c1), 0}, {cut_at(third, r.c2), 2}, {cut_at(third, r.c3), 2}};
    const bool line_tells = r.family != Family::EndRecord && r.family != Family::Lines;
    if (line_tells) cuts.push_back({cut_at(third, r.c2) + "\n", 2});
    // The file ended after the last field of its last record, without an end of line: whole.
    std::string ended = joined_lines(r.lines, third);
    ended.pop_back();
    if (r.family == Family::EndRecord) ended += "\n  450";
    cuts.push_back({ended, 3});

    QovOptions o;
    o.files = {{"loaded.txt", loaded_table(r.code, loaded)}, {"whole.txt", whole}};
    o.read_back = {"before.txt"};
    std::string answers = cat({"\n", reader(r.code, loaded, 1, "loaded.txt", questions), write("before.txt")});
    // The cut inside the first record over the set loaded, then the whole
    // records, then the other cuts over them.
    for (std::size_t k = 0; k < cuts.size(); ++k) {
      if (k == 1) {
        answers += reader(r.code, r.id, r.ifmt, "whole.txt", after);
        if (can_write) {
          o.read_back.push_back("whole_out.txt");
          answers += write("whole_out.txt");
        }
      }
      const std::string name = "cut" + std::to_string(k + 1) + ".txt";
      o.files.push_back({name, cuts[k].text});
      answers += reader(r.code, r.id, r.ifmt, name, after);
      // A set of a type without a written layout cannot be written.
      if (can_write || cuts[k].kept == 0) {
        o.read_back.push_back("after" + std::to_string(k + 1) + ".txt");
        answers += write(o.read_back.back());
      }
    }
    const QovRun run = run_qov(answers + "9999\n", o);
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    EXPECT_FALSE(contains(t, "RESET TO NONE")) << t;
    EXPECT_FALSE(contains(t, "WHILE READING DATA")) << t;
    ASSERT_EQ(run.kept.size(), o.read_back.size()) << t;
    EXPECT_EQ(count_of(t, " INPUT FILE HAS NOT BEEN READ\n ==> NO ACTION\n"), 1u) << t;
    const std::string& before = run.kept[0].content;
    const std::string* whole_out = nullptr;
    if (can_write) {
      whole_out = &run.kept[2].content;
      EXPECT_EQ(lines_of(*whole_out).size(), 4u) << *whole_out;  // title, names, the two records
      EXPECT_NE(*whole_out, before);
    }
    std::size_t from = 0;
    for (std::size_t k = 0; k < cuts.size(); ++k) {
      const std::string name = "cut" + std::to_string(k + 1) + ".txt";
      const std::string& text = cuts[k].text;
      SCOPED_TRACE(name + " ends " + testing::PrintToString(text.substr(text.rfind('\n', text.size() - 2) + 1)));
      // The read of the cut file: from its name to the menu shown after it.
      const std::size_t open = t.find(cat({" ", name}), from);
      ASSERT_NE(open, std::string::npos) << t.substr(from);
      from = t.find(" Currently stored", open);
      ASSERT_NE(from, std::string::npos);
      const std::string read = t.substr(open, from - open);
      if (cuts[k].kept == 3) {
        EXPECT_FALSE(contains(read, "inside")) << read;
        EXPECT_FALSE(contains(read, "without 450")) << read;
      } else {
        EXPECT_TRUE(contains(read, cut_words(r.family, cuts[k].kept + 1))) << read;
      }
      if (cuts[k].kept == 0) {
        EXPECT_TRUE(contains(read, cat({" REACHED END OF FILE\n IN FILE: ", name, "\n WHILE READING ",
                                        right(static_cast<int>(lines_of(text).size()), 3), " th LINE\n"})))
            << read;
        EXPECT_EQ(run.kept[1].content, before);
      } else {
        const std::string count = cat({" Currently stored ", right(cuts[k].kept, 6), " data\n"});
        EXPECT_EQ(t.compare(from, count.size(), count), 0) << t.substr(from, 80);
        if (whole_out != nullptr && cuts[k].kept == 2) {
          // A catalogue's title is the name of its file.
          const std::string& got = run.kept[k + 2].content;
          const bool named = r.family == Family::Ndk || r.family == Family::Dek || r.family == Family::Lines;
          EXPECT_EQ(got.substr(named ? got.find('\n') : 0), whole_out->substr(named ? whole_out->find('\n') : 0));
        }
      }
    }
  }
}

// A number that the cut leaves begun ends the file inside the datum whatever
// sets it off or begins it: a comma before it, a plus sign, the D of a
// double-precision exponent. The two whole records are kept.
TEST(InputFilesQovRun, ANumberBegunAtTheCutIsTheCutWhateverItsSeparatorOrSign) {
  const std::string whole = " 'Source'\n 'strike' 'dip' 'rake'\n -35 65 -95\n 125 50 35\n";
  // The third record cut inside its rake.
  for (const char* last : {" -40,-50,-", " -40 -50 +", " -40 -50 -6.5d"}) {
    SCOPED_TRACE(last);
    QovOptions o;
    o.files = {{"loaded.txt", loaded_table(100, 100)}, {"cut.txt", whole + last}};
    const QovRun run = run_qov(cat({"\n", reader(100, 100, 1, "loaded.txt", kFaultTableQuestions),
                                    reader(100, 100, 1, "cut.txt", kFaultTableQuestions + kPauses), "9999\n"}),
                               o);
    ASSERT_EQ(run.status, 0) << run.masked;
    const std::string& t = run.masked;
    EXPECT_FALSE(contains(t, "RESET TO NONE")) << t;
    const std::size_t read = t.find(" cut.txt");
    ASSERT_NE(read, std::string::npos) << t;
    EXPECT_TRUE(in_order(t.substr(read), {cut_words(Family::Table, 3), " Currently stored      2 data\n"}))
        << t.substr(read);
  }
}

// A Global CMT catalogue whose second event is cut inside its fifth line,
// read after the whole catalogue, in the answers a user gives: the first
// event is kept and written, with the values of its lines.
TEST(InputFilesQovRun, ACatalogueCutInsideALineKeepsItsWholeEvents) {
  const std::string ndk = data_text("stress_cmt10.ndk");
  const std::vector<std::string> ls = lines_of(ndk);
  QovOptions o;
  o.files = {{"stress_cmt10.ndk", ndk}, {"cut.ndk", first_lines(ndk, 9) + ls[9].substr(0, 40)}};
  o.read_back = {"before.txt", "after.txt"};
  const QovRun run = run_qov(
      "\n200\n100\n253\n99\n2\n1000\nstress_cmt10.ndk\n\n\n\n99\n201\n1\n1000\nbefore.txt\n\n99\n"
      "200\n100\n253\n99\n2\n1000\ncut.ndk\n\n\n\n99\n201\n1\n1000\nafter.txt\n\n99\n9999\n",
      o);
  ASSERT_EQ(run.status, 0) << run.masked;
  const std::string& t = run.masked;
  EXPECT_FALSE(contains(t, "NOT A GLOBAL CMT EVENT")) << t;
  EXPECT_FALSE(contains(t, "RESET TO NONE")) << t;
  const std::size_t cut = t.find(" cut.ndk");
  ASSERT_NE(cut, std::string::npos);
  EXPECT_TRUE(in_order(t.substr(cut), {" end of file inside event number      2\n => incomplete event not stored\n",
                                       " Actually read   :      1 DATA\n"}))
      << t.substr(cut);
  ASSERT_EQ(run.kept.size(), 2u) << t;
  EXPECT_EQ(lines_of(run.kept[0].content).size(), 12u);
  const std::vector<std::string> rows = lines_of(run.kept[1].content);
  ASSERT_EQ(rows.size(), 3u) << run.kept[1].content;
  EXPECT_EQ(rows[0], " 'cut.ndk'");
  // Event 1 as its lines give it: hypocentre in columns 27-47 of line 1, the
  // name in columns 1-16 of line 2, the P axis (S1) in columns 42-48 of line 5.
  const std::vector<std::string> f = split_tabs(rows[2]);
  ASSERT_EQ(f.size(), 15u) << rows[2];
  EXPECT_DOUBLE_EQ(std::stod(f[4]), std::stod(ls[0].substr(33, 8)));  // longitude
  EXPECT_DOUBLE_EQ(std::stod(f[5]), std::stod(ls[0].substr(26, 7)));  // latitude
  EXPECT_DOUBLE_EQ(std::stod(f[6]), std::stod(ls[0].substr(41, 6)));  // depth
  EXPECT_DOUBLE_EQ(std::stod(f[8]), std::stod(ls[4].substr(44, 4)));  // S1 azimuth
  EXPECT_DOUBLE_EQ(std::stod(f[9]), std::stod(ls[4].substr(41, 3)));  // S1 plunge
  EXPECT_DOUBLE_EQ(std::stod(f[3]), 0.5);                             // the arbitrary r0
  const std::string name = ls[1].substr(0, ls[1].find(' '));
  EXPECT_EQ(f[14], cat({"'", name, "'"}));
}

// A last line that ends short of its fields but with its end of line is a
// whole line, read as padded with blanks as a short line followed by more
// lines: an FPFIT line ended before its dip direction, dip and rake, and an
// ndk event whose fifth line (with its marks) ends inside its nodal planes,
// each stored with blank fields read as zero, alone and with a whole line or
// event after it. Cut off there without the end of line, neither is stored
// (the table of cuts above).
TEST(InputFilesQovRun, AShortLineWithItsEndOfLineReadsAsPadded) {
  const std::vector<std::string> fp = lines_of(data_text("fpfit_lines.txt"));
  const std::vector<std::string> ndk = lines_of(data_text("stress_cmt10.ndk"));
  struct Padded {
    const char* what;
    int ifmt;
    std::string content;
    std::size_t data;
    std::vector<std::string> planes;  // strike, dip, rake of both planes of the first datum, as written
  };
  const std::string strike = std::to_string(std::stoi(ndk[4].substr(56, 4))) + ".0";
  const std::string fp_short = fp[0].substr(0, 48) + "\n";
  const std::string ndk_short = joined_lines(ndk, 4) + ndk[4].substr(0, 60) + "\n";
  const std::vector<std::string> fp_planes = {"  270.0", "   0.0", "   0.0"};
  const std::vector<std::string> ndk_planes = {std::string(7 - strike.size(), ' ') + strike, "   0.0", "   0.0",
                                               "   0.0", "   0.0", "   0.0"};
  const Padded cases[] = {
      {"FPFIT, last", 5, fp_short, 1, fp_planes},
      {"FPFIT, a line after", 5, fp_short + fp[1] + "\n", 2, fp_planes},
      {"ndk, last", 4, ndk_short, 1, ndk_planes},
      {"ndk, an event after", 4, ndk_short + joined_lines(std::vector<std::string>(ndk.begin() + 5, ndk.end()), 5), 2,
       ndk_planes},
  };
  for (const Padded& c : cases) {
    SCOPED_TRACE(c.what);
    QovOptions o;
    o.files = {{"loaded.txt", loaded_table(100, 313)}, {"short.txt", c.content}};
    o.read_back = {"after.txt"};
    const QovRun run =
        run_qov(cat({"\n", reader(100, 313, 1, "loaded.txt", kFaultTableQuestions),
                     reader(100, 313, c.ifmt, "short.txt", kPauses), "101\n1\n1000\nafter.txt\n\n99\n9999\n"}),
                o);
    ASSERT_EQ(run.status, 0) << run.masked;
    EXPECT_FALSE(contains(run.masked, "end of file inside")) << run.masked;
    ASSERT_EQ(run.kept.size(), 1u) << run.masked;
    const std::vector<std::string> rows = lines_of(run.kept[0].content);
    ASSERT_EQ(rows.size(), 2 + c.data) << run.kept[0].content;
    const std::vector<std::string> f = split_tabs(rows[2]);
    ASSERT_GE(f.size(), 6u);
    for (std::size_t k = 0; k < c.planes.size(); ++k) EXPECT_EQ(f[k], c.planes[k]) << rows[2];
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
