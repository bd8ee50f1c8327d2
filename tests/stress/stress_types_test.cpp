// Stress tensor data types: the type table, the schema of every base type,
// the extension to "+aSh,iv", emptying and the refusals with their frames.
#include <string>
#include <vector>

#include "stress_fixture.h"

namespace qov::stresstest {
namespace {

using SttTypeTest = StressTest;

// Drives stttype through its modes and compares the type table, the variable layout, the tensor
// count and the printed frames with literal expectations. The id goes in by reference and comes
// back as the type actually in force, so the tests check it along with the global blocks sttblk1
// and sttblk2. Expected layouts come from base_schemas and are checked by expect_schema, while
// fill plants a pretend loaded set so that keeping and emptying can be told apart. State lives in
// the globals, so the type has to be set before fill where a test expects the tensors to survive.
struct Var {
  const char* name;
  int kind;
  int col;
};

// Positions are 1-based indexes into vars, whereas col in each Var counts separately within its
// kind: 1 for reals, 2 for integers, 3 for text. In type 202 the label is variable 15 but column 1
// of its kind. The initialisers are positional, so the member order here must match the rows of
// the table below; a swap of two int members would still compile.
struct BaseSchema {
  int id;
  std::vector<Var> vars;
  int nrvar, ncc;
  std::vector<int> ivcc;
  int the, phi, psi, r0;
  int az1, az2, az3, pl1, pl2, pl3;
  int ftm, idv, lab;
};

// The schemas of the six base types, variable by variable.
const std::vector<BaseSchema>& base_schemas() {
  // Tests also pick rows by index: 0 is type 200, 3 is type 250 and 5 is type 253, so new rows
  // belong at the end. The numbers closing each row repeat positions from its own list. For 250,
  // the run 8, 9, 10, 7 locates theta, phi, psi and r0, then 1, 3, 5 the azimuths and 2, 4, 6 the
  // plunges, because that layout interleaves them.
  static const std::vector<BaseSchema> s = {
      {200,
       {{"theta", 1, 1}, {"phi", 1, 2}, {"psi", 1, 3}, {"r0", 1, 4}, {"az s1", 1, 5}, {"az s2", 1, 6},
        {"az s3", 1, 7}, {"pl s1", 1, 8}, {"pl s2", 1, 9}, {"pl s3", 1, 10}, {"ftm", 1, 11}, {"id #", 2, 1},
        {"label", 3, 1}},
       11, 0, {}, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
      {202,
       {{"theta", 1, 1}, {"phi", 1, 2}, {"psi", 1, 3}, {"r0", 1, 4}, {"X-longitude", 1, 5},
        {"Y-latitude", 1, 6}, {"az s1", 1, 7}, {"az s2", 1, 8}, {"az s3", 1, 9}, {"pl s1", 1, 10},
        {"pl s2", 1, 11}, {"pl s3", 1, 12}, {"ftm", 1, 13}, {"id #", 2, 1}, {"label", 3, 1}},
       13, 2, {5, 6}, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15},
      {203,
       {{"theta", 1, 1}, {"phi", 1, 2}, {"psi", 1, 3}, {"r0", 1, 4}, {"X-longitude", 1, 5},
        {"Y-latitude", 1, 6}, {"Z-Depth", 1, 7}, {"az s1", 1, 8}, {"az s2", 1, 9}, {"az s3", 1, 10},
        {"pl s1", 1, 11}, {"pl s2", 1, 12}, {"pl s3", 1, 13}, {"ftm", 1, 14}, {"id #", 2, 1},
        {"label", 3, 1}},
       14, 3, {5, 6, 7}, 1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16},
      {250,
       {{"az s1", 1, 1}, {"pl s1", 1, 2}, {"az s2", 1, 3}, {"pl s2", 1, 4}, {"az s3", 1, 5}, {"pl s3", 1, 6},
        {"r0", 1, 7}, {"theta", 1, 8}, {"phi", 1, 9}, {"psi", 1, 10}, {"ftm", 1, 11}, {"id #", 2, 1},
        {"label", 3, 1}},
       11, 0, {}, 8, 9, 10, 7, 1, 3, 5, 2, 4, 6, 11, 12, 13},
      {252,
       {{"az s1", 1, 1}, {"pl s1", 1, 2}, {"az s2", 1, 3}, {"pl s2", 1, 4}, {"az s3", 1, 5}, {"pl s3", 1, 6},
        {"r0", 1, 7}, {"X-long", 1, 8}, {"Y-lat", 1, 9}, {"theta", 1, 10}, {"phi", 1, 11}, {"psi", 1, 12},
        {"ftm", 1, 13}, {"id #", 2, 1}, {"label", 3, 1}},
       13, 2, {8, 9}, 10, 11, 12, 7, 1, 3, 5, 2, 4, 6, 13, 14, 15},
      {253,
       {{"az s1", 1, 1}, {"pl s1", 1, 2}, {"az s2", 1, 3}, {"pl s2", 1, 4}, {"az s3", 1, 5}, {"pl s3", 1, 6},
        {"r0", 1, 7}, {"X-long", 1, 8}, {"Y-lat", 1, 9}, {"Z-Depth", 1, 10}, {"theta", 1, 11}, {"phi", 1, 12},
        {"psi", 1, 13}, {"ftm", 1, 14}, {"id #", 2, 1}, {"label", 3, 1}},
       14, 3, {8, 9, 10}, 11, 12, 13, 7, 1, 3, 5, 2, 4, 6, 14, 15, 16},
  };
  return s;
}

// Compares the type currently set in the global blocks, so stttype must have run first. The trace
// adds the type id to each failure, which matters when a caller loops over several schemas.
void expect_schema(const BaseSchema& s) {
  const SttBlk1& b = sttblk1;
  SCOPED_TRACE("type " + std::to_string(s.id));
  // Fatal because the loop below takes its bound from nvarstt and indexes s.vars with it; a larger
  // count would read past the end. The assertion leaves this helper only, and the calling test
  // carries on.
  ASSERT_EQ(b.nvarstt, static_cast<int>(s.vars.size()));
  for (int v = 1; v <= b.nvarstt; ++v) {
    const Var& w = s.vars[static_cast<std::size_t>(v - 1)];
    // Short names are padded with blanks and long ones cut: "X-longitude" has 11 characters and is
    // expected as "X-longitud".
    EXPECT_EQ(sttblk2.varsttnam(v).str(), pad(w.name, 10).substr(0, 10)) << v;  // names of 10 characters
    EXPECT_EQ(b.ivastttype(v), w.kind) << v;
    EXPECT_EQ(sttcol(v), w.col) << v;
  }
  EXPECT_EQ(b.nrvarstt, s.nrvar);
  EXPECT_EQ(b.nivarstt, 1);
  EXPECT_EQ(b.ncvarstt, 1);
  EXPECT_EQ(b.nvarstt, b.nrvarstt + b.nivarstt + b.ncvarstt);
  EXPECT_EQ(b.nccstt, s.ncc);
  // ivccstt counts from 1 and the vector from 0. Types without coordinates have ncc 0, so their
  // empty vector is never indexed.
  for (int c = 1; c <= s.ncc; ++c) EXPECT_EQ(b.ivccstt(c), s.ivcc[static_cast<std::size_t>(c - 1)]);
  EXPECT_EQ(b.ivthestt, s.the);
  EXPECT_EQ(b.ivphistt, s.phi);
  EXPECT_EQ(b.ivpsistt, s.psi);
  EXPECT_EQ(b.ivr0stt, s.r0);
  EXPECT_EQ(b.ivazstt(1), s.az1);
  EXPECT_EQ(b.ivazstt(2), s.az2);
  EXPECT_EQ(b.ivazstt(3), s.az3);
  EXPECT_EQ(b.ivplstt(1), s.pl1);
  EXPECT_EQ(b.ivplstt(2), s.pl2);
  EXPECT_EQ(b.ivplstt(3), s.pl3);
  EXPECT_EQ(b.ivftmstt, s.ftm);
  EXPECT_EQ(b.ividstt, s.idv);
  EXPECT_EQ(b.ivlabstt, s.lab);
  // These flags are the same for the six base types. Type 0 has the first two at 0, and the
  // extended types raise lshstt to 1.
  EXPECT_EQ(b.laxstt, 1);
  EXPECT_EQ(b.lr0stt, 1);
  EXPECT_EQ(b.lshstt, 0);
}

// Puts n tensors with a title and a file name into the current type.
void fill(int n) {
  // Only the count is set, no tensor values are written; that is enough to see whether a call
  // empties the set.
  sttblk1.nstt = n;
  sttblk2.titstt = "my title";
  sttblk2.filstt = "my_file.txt";
}

std::string line(const std::string& text) { return " " + text + "\n"; }
// Builds a report line with the number right-aligned in four columns: 999 gives one blank before
// it besides the separator, 0 gives three. The value must fit in four characters, since the
// padding length is an unsigned subtraction.
std::string line_int(const std::string& text, int v) {
  std::string n = std::to_string(v);
  return " " + text + " " + std::string(4 - n.size(), ' ') + n + "\n";
}
std::string name25(const std::string& s) { return pad(s, 25); }

TEST_F(SttTypeTest, StartUpBuildsTheTableAndAnEmptySet) {
  for (int k = 0; k <= 12; ++k) sttblk1.idtypstt(k) = -1;  // rebuilt by mode 5
  // A wrong current type and a meaningless id are planted as well, so the zeros checked later must
  // have been written by the call.
  sttblk1.itypstt = 7;
  int id = 123;
  stttype(id, 5);
  EXPECT_EQ(output(), menu_head("stttype", "v8.4", "20-08-2007") + line("INITIALIZING STRESS TENSOR DATA TYPE"));
  // The position in this list is the type index, distinct from the id. Each extended type sits
  // three places after its base, for example 200 at index 1 and 210 at index 4.
  const int ids[] = {0, 200, 202, 203, 210, 212, 213, 250, 252, 253, 260, 262, 263};
  const char* names[] = {"STRESS (NONE YET)",       "Si(Euler)+r0",          "Si(Euler)+r0+2cc",
                         "Si(Euler)+r0+3cc",        "Si(Euler)+r0+aSh,iv",   "Si(Euler)+r0+2cc+aSh,iv",
                         "Si(Euler)+r0+3cc+aSh,iv", "Si(Az,Pl)+r0",          "Si(Az,Pl)+r0+2cc",
                         "Si(Az,Pl)+r0+3cc",        "Si(Az,Pl)+r0+aSh,iv",   "Si(Az,Pl)+r0+2cc+aSh,iv",
                         "Si(Az,Pl)+r0+3cc+aSh,iv"};
  // Index 0, the empty type, is not counted, so 13 table entries give 12.
  EXPECT_EQ(sttblk1.ntypstt, 12);
  for (int k = 0; k <= 12; ++k) {
    EXPECT_EQ(sttblk1.idtypstt(k), ids[k]);
    EXPECT_EQ(sttblk2.typsttnam(k).str(), name25(names[k]));
  }
  EXPECT_EQ(id, 0);
  EXPECT_EQ(sttblk1.itypstt, 0);
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_TRUE(sttblk2.titstt == "none");
  EXPECT_TRUE(sttblk2.filstt == "none");
  EXPECT_EQ(sttblk1.nvarstt, 0);
  EXPECT_EQ(sttblk1.laxstt, 0);
  EXPECT_EQ(sttblk1.lr0stt, 0);
  EXPECT_EQ(sttblk1.lshstt, 0);
}

TEST_F(SttTypeTest, EveryBaseTypeGetsItsSchemaAndEmptiesTheSet) {
  for (const BaseSchema& s : base_schemas()) {
    // Refilled on each pass, because the preceding change of type has emptied the set. Consecutive
    // ids differ, so each later pass is a real change and not a repeat that would keep the
    // tensors.
    fill(57);
    int id = s.id;
    stttype(id, 1);
    EXPECT_EQ(output(), "");
    EXPECT_EQ(id, s.id);
    EXPECT_EQ(sttblk1.nstt, 0);
    EXPECT_TRUE(sttblk2.titstt == "none");
    EXPECT_TRUE(sttblk2.filstt == "none");
    expect_schema(s);
  }
}

TEST_F(SttTypeTest, SameTypeAgainKeepsTheTensors) {
  set_type(200);
  fill(57);
  int id = 200;
  stttype(id, 1);
  EXPECT_EQ(id, 200);
  EXPECT_EQ(sttblk1.nstt, 57);
  EXPECT_TRUE(sttblk2.titstt == "my title");
  id = 0;
  stttype(id, 3);  // mode 3 reads no id
  EXPECT_EQ(id, 200);
  EXPECT_EQ(sttblk1.nstt, 57);
  EXPECT_EQ(output(), "");
}

TEST_F(SttTypeTest, ModeThreeKeepsAnAxisType) {
  set_type(253, 12);
  int id = 0;
  stttype(id, 3);
  EXPECT_EQ(id, 253);
  EXPECT_EQ(sttblk1.nstt, 12);
  expect_schema(base_schemas()[5]);
}

TEST_F(SttTypeTest, UnknownIdResetsToTypeZero) {
  set_type(200);
  fill(57);
  int id = 999;
  stttype(id, 1);
  // The fallback is reported with index 0 and id 0, which coincide for the empty type.
  EXPECT_EQ(output(), error_head("stttype") + line_int("STRESS TENSOR data id =", 999) +
                          line("NO SUCH DATA TYPE AVALAIBLE") + line("==> RESETTING TO:") +
                          line_int("    index =", 0) + line_int("    id    =", 0) +
                          line("    name  = " + name25("STRESS (NONE YET)")) + error_tail());
  EXPECT_EQ(id, 0);
  EXPECT_EQ(sttblk1.itypstt, 0);
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_TRUE(sttblk2.titstt == "none");
}

TEST_F(SttTypeTest, TypeZeroResetsEverything) {
  set_type(203);
  fill(8);
  int id = 0;
  stttype(id, 1);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_EQ(sttblk1.nvarstt, 0);
  EXPECT_EQ(sttblk1.nrvarstt, 0);
  EXPECT_EQ(sttblk1.nivarstt, 0);
  EXPECT_EQ(sttblk1.ncvarstt, 0);
  EXPECT_EQ(sttblk1.nccstt, 0);
  EXPECT_EQ(sttblk1.laxstt, 0);
  EXPECT_EQ(sttblk1.lr0stt, 0);
  EXPECT_TRUE(sttblk2.filstt == "none");
  // Type 0 is reset again when asked for while current.
  fill(3);
  // Unlike a repeated request for type 200, which keeps its tensors, this repeat must empty the
  // set.
  stttype(id, 1);
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_TRUE(sttblk2.titstt == "none");
}

TEST_F(SttTypeTest, ExtensionKeepsTheTensorsAndAppendsThreeVariables) {
  // Here n is the variable count of the base, vaz the position of the first added variable (n + 1)
  // and raz its real column. For 200 to 210, 13 variables grow to 16: AzShmax is variable 14 in
  // real column 12, after the 11 reals of the base.
  struct Case {
    int base, ext, n, vaz, raz;
  };
  const Case cases[] = {{200, 210, 13, 14, 12}, {202, 212, 15, 16, 14}, {203, 213, 16, 17, 15},
                        {250, 260, 13, 14, 12}, {252, 262, 15, 16, 14}, {253, 263, 16, 17, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ext);
    set_type(c.base);
    fill(40);
    // A marker in the integer data, to show that extending leaves stored values alone and does not
    // merely preserve the count.
    sttblk1.istt(5, 1) = 77;
    int id = c.ext;
    stttype(id, 11);
    EXPECT_EQ(output(), "");
    EXPECT_EQ(id, c.ext);
    EXPECT_EQ(sttblk1.nstt, 40);
    EXPECT_TRUE(sttblk2.titstt == "my title");
    EXPECT_EQ(sttblk1.istt(5, 1), 77);
    EXPECT_EQ(sttblk1.nvarstt, c.n + 3);
    // The one added real takes the last real column, so its column number is also the new count of
    // reals.
    EXPECT_EQ(sttblk1.nrvarstt, c.raz);
    EXPECT_EQ(sttblk1.nivarstt, 3);
    EXPECT_EQ(sttblk1.lshstt, 1);
    EXPECT_EQ(sttblk1.laxstt, 1);
    EXPECT_EQ(sttblk1.ivazshstt, c.vaz);
    EXPECT_EQ(sttblk1.ivisvstt, c.vaz + 1);
    EXPECT_EQ(sttblk1.ivvqstt, c.vaz + 2);
    EXPECT_TRUE(sttblk2.varsttnam(c.vaz) == "AzShmax");
    EXPECT_TRUE(sttblk2.varsttnam(c.vaz + 1) == "iSv");
    EXPECT_TRUE(sttblk2.varsttnam(c.vaz + 2) == "Vquality");
    EXPECT_EQ(sttblk1.ivastttype(c.vaz), 1);
    EXPECT_EQ(sttcol(c.vaz), c.raz);
    EXPECT_EQ(sttblk1.ivastttype(c.vaz + 1), 2);
    // The two added integers follow "id #", which already holds integer column 1.
    EXPECT_EQ(sttcol(c.vaz + 1), 2);
    EXPECT_EQ(sttblk1.ivastttype(c.vaz + 2), 2);
    EXPECT_EQ(sttcol(c.vaz + 2), 3);
    // The base variables keep their places.
    for (const BaseSchema& s : base_schemas()) {
      if (s.id != c.base) continue;
      for (std::size_t v = 0; v < s.vars.size(); ++v)
        EXPECT_EQ(sttblk2.varsttnam(static_cast<int>(v) + 1).str(), pad(s.vars[v].name, 10).substr(0, 10));
      EXPECT_EQ(sttblk1.ivftmstt, s.ftm);
    }
  }
}

TEST_F(SttTypeTest, ExtensionFromAnotherBaseFails) {
  set_type(250);
  fill(5);
  int id = 210;
  // Type 210 extends 200, not the current 250, so the request is refused and id is put back to
  // 250.
  stttype(id, 11);
  EXPECT_EQ(output(), error_head("stttype") + line("DATA EXTENSION FAILURE:") +
                          line("INITIAL DATA TYPE = " + name25("Si(Az,Pl)+r0")) +
                          line("FINAL   DATA TYPE = " + name25("Si(Euler)+r0+aSh,iv")) + line("===> NO ACTION") +
                          error_tail());
  EXPECT_EQ(id, 250);
  EXPECT_EQ(sttblk1.nstt, 5);
  EXPECT_EQ(sttblk1.lshstt, 0);
  EXPECT_EQ(sttblk1.nvarstt, 13);
}

TEST_F(SttTypeTest, ExtensionToAnUnknownIdGivesBothFrames) {
  set_type(200);
  int id = 210;
  stttype(id, 11);
  // Discards what the first, successful extension printed, leaving the second call's frames for
  // the exact comparison.
  fio::take_output(6);
  id = 220;
  stttype(id, 11);
  const std::string out = output();
  // The failed lookup first turns the target into type 0, which then fails the extension check
  // against 210. The reset in the first frame concerns the target; the current type stays 210 with
  // its 16 variables.
  EXPECT_EQ(out, error_head("stttype") + line_int("STRESS TENSOR data id =", 220) +
                     line("NO SUCH DATA TYPE AVALAIBLE") + line("==> RESETTING TO:") + line_int("    index =", 0) +
                     line_int("    id    =", 0) + line("    name  = " + name25("STRESS (NONE YET)")) + error_tail() +
                     error_head("stttype") + line("DATA EXTENSION FAILURE:") +
                     line("INITIAL DATA TYPE = " + name25("Si(Euler)+r0+aSh,iv")) +
                     line("FINAL   DATA TYPE = " + name25("STRESS (NONE YET)")) + line("===> NO ACTION") +
                     error_tail());
  EXPECT_EQ(id, 210);
  EXPECT_EQ(sttblk1.nvarstt, 16);
}

TEST_F(SttTypeTest, AnExtendedTypeCannotBeSetDirectly) {
  set_type(200);
  fill(9);
  int id = 210;
  // Refused even though the matching base is current: the extended type is reached with mode 11,
  // not mode 1.
  stttype(id, 1);
  EXPECT_EQ(output(), warning_head("stttype") + line("DATA TYPE SETTING:") +
                          line("INITIAL DATA TYPE = " + name25("Si(Euler)+r0")) +
                          line("FINAL   DATA TYPE = " + name25("Si(Euler)+r0+aSh,iv")) +
                          line("CANNOT SET THIS TYPE") + line("===> NO ACTION") +
                          line("===> KEEP INITIAL DATA TYPE") + warning_tail());
  EXPECT_EQ(id, 200);
  EXPECT_EQ(sttblk1.nstt, 9);
  EXPECT_TRUE(sttblk2.titstt == "my title");
  EXPECT_TRUE(sttblk2.filstt == "my_file.txt");
  expect_schema(base_schemas()[0]);
}

TEST_F(SttTypeTest, BackFromTheExtensionToItsBase) {
  set_type(200);
  int id = 210;
  stttype(id, 11);
  fill(30);
  id = 200;
  // Going back counts as a change of type, so the set is emptied, whereas extending kept it.
  stttype(id, 1);
  EXPECT_EQ(id, 200);
  EXPECT_EQ(sttblk1.nstt, 0);
  expect_schema(base_schemas()[0]);
}

TEST_F(SttTypeTest, ChangeOfTypeLeavesSymbolsFormatsAndColumnNames) {
  // Distinct values are planted before the changes of type, covering both a change to a real type
  // and a reset to type 0.
  sttblk1.isymbstt(2) = 42;
  sttblk1.nfmtstt = 3;
  sttblk1.ifmtinstt = 2;
  sttblk1.ifmtoutstt = 2;
  sttblk1.jsttfcol(4) = 9;
  sttblk1.nrcolstt = 11;
  sttblk2.fmtsttnam(1) = "a format";
  sttblk2.rsttcolnam(3) = "colname";
  sttblk1.rstt(10, 3) = 1.5f;
  set_type(252);
  set_type(0);
  EXPECT_EQ(sttblk1.isymbstt(2), 42);
  EXPECT_EQ(sttblk1.nfmtstt, 3);
  EXPECT_EQ(sttblk1.ifmtinstt, 2);
  EXPECT_EQ(sttblk1.ifmtoutstt, 2);
  EXPECT_EQ(sttblk1.jsttfcol(4), 9);
  EXPECT_EQ(sttblk1.nrcolstt, 11);
  EXPECT_TRUE(sttblk2.fmtsttnam(1) == "a format");
  EXPECT_TRUE(sttblk2.rsttcolnam(3) == "colname");
  EXPECT_EQ(sttblk1.rstt(10, 3), 1.5f);  // emptying never clears the arrays
}

TEST_F(SttTypeTest, DialogLeftAtOnceKeepsTheType) {
  set_type(202);
  fill(4);
  answers("99\n");
  int id = 0;
  stttype(id, 2);
  const std::string out = output();
  EXPECT_EQ(id, 202);
  EXPECT_EQ(sttblk1.nstt, 4);
  // A find result of 0 means the output begins with this heading; the later checks accept their
  // text anywhere.
  EXPECT_EQ(out.find(menu_head("stttype", "v8.4", "20-08-2007")), 0u);
  EXPECT_NE(out.find(" CURRENT STRESS TENSOR DATA TYPE\n"), std::string::npos);
  EXPECT_NE(out.find(" Type name    : Si(Euler)+r0+2cc\n"), std::string::npos);
  EXPECT_NE(out.find(" SELECT DATA TYPE:\n"), std::string::npos);
  EXPECT_NE(out.find(" Si(Az,Pl)+r0+3cc+aSh,iv ..............263\n"), std::string::npos);
}

TEST_F(SttTypeTest, DialogSelectsTypesByTheirIds) {
  set_type(200);
  fill(4);
  answers("250\n99\n");
  int id = 0;
  stttype(id, 0);  // mode 0 starts from the id passed: 0 is type 0
  EXPECT_EQ(id, 250);
  EXPECT_EQ(sttblk1.nstt, 0);
  expect_schema(base_schemas()[3]);
  fio::take_output(6);

  fill(4);
  answers("0\n99\n");
  // The id still holds 250 from the first dialog; the answer 0 selects the empty type and 99 then
  // leaves.
  stttype(id, 2);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_EQ(sttblk1.nvarstt, 0);
}

TEST_F(SttTypeTest, ModeFourRebuildsEvenTheSameType) {
  answers("99\n");
  int id = 0;
  stttype(id, 4);
  const std::string out = output();
  // The heading is expected twice, once for the table initialisation and once for the dialog that
  // follows. Mode 5 prints the first part alone and asks nothing.
  EXPECT_EQ(out.find(menu_head("stttype", "v8.4", "20-08-2007") + line("INITIALIZING STRESS TENSOR DATA TYPE") +
                     menu_head("stttype", "v8.4", "20-08-2007")),
            0u);
  EXPECT_EQ(id, 0);
  EXPECT_TRUE(sttblk2.titstt == "none");
}

}  // namespace
}  // namespace qov::stresstest
