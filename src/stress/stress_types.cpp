// Stress tensor data types: the table of the 13 types, the schema of the
// current type, type selection, emptying, the "+aSh,iv" extension, and the
// status of the set as its schema describes it.
#include <string_view>

#include "columnfile/columnfile.h"
#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "platform/table_text.h"
#include "runenv/runenv.h"
#include "stress/stress.h"

namespace qov {

namespace {

constexpr RoutineIdent kIdent{"stttype", " 8.4", "20-08-2007"};

enum Family { kNone, kEuler, kAxis };

// One line of the type table. `base` is the id of the base type that an
// extended type extends (0 for the settable types).
struct SttTypeDef {
  int id;
  TableText<27> name;
  Family family;
  int ncc;
  int base;
};

constexpr SttTypeDef kTypes[kSttNTyp + 1] = {
    {0, "STRESS (NONE YET)", kNone, 0, 0},
    {200, "Si(Euler)+r0", kEuler, 0, 0},
    {202, "Si(Euler)+r0+2cc", kEuler, 2, 0},
    {203, "Si(Euler)+r0+3cc", kEuler, 3, 0},
    {210, "Si(Euler)+r0+aSh,iv", kEuler, 0, 200},
    {212, "Si(Euler)+r0+2cc+aSh,iv", kEuler, 2, 202},
    {213, "Si(Euler)+r0+3cc+aSh,iv", kEuler, 3, 203},
    {250, "Si(Az,Pl)+r0", kAxis, 0, 0},
    {252, "Si(Az,Pl)+r0+2cc", kAxis, 2, 0},
    {253, "Si(Az,Pl)+r0+3cc", kAxis, 3, 0},
    {260, "Si(Az,Pl)+r0+aSh,iv", kAxis, 0, 250},
    {262, "Si(Az,Pl)+r0+2cc+aSh,iv", kAxis, 2, 252},
    {263, "Si(Az,Pl)+r0+3cc+aSh,iv", kAxis, 3, 253},
};

// Variable names of each family: the leading variables, the coordinates (by
// count) and the trailing variables.
constexpr const char* kEulerLead[] = {"theta", "phi", "psi", "r0"};
constexpr const char* kEulerCoord[] = {"X-longitude", "Y-latitude", "Z-Depth"};
constexpr const char* kEulerTail[] = {"az s1", "az s2", "az s3", "pl s1", "pl s2",
                                      "pl s3", "ftm",   "id #",  "label"};
constexpr const char* kAxisLead[] = {"az s1", "pl s1", "az s2", "pl s2", "az s3", "pl s3", "r0"};
constexpr const char* kAxisCoord[] = {"X-long", "Y-lat", "Z-Depth"};
constexpr const char* kAxisTail[] = {"theta", "phi", "psi", "ftm", "id #", "label"};

void line_int(std::string_view text, int v) {
  fio::write(iocom.iunstdout, "(1x,a,1x,i4)", {text, v});
}
void line_text(std::string_view text, std::string_view v) {
  fio::write(iocom.iunstdout, "(1x,a,1x,a)", {text, v});
}

bool is_extended(int k) { return kTypes[k].base != 0; }

// Index of an id in the type table, or -1.
int index_of(int id) {
  int ind = 0, ier = 0;
  ival2ind1(ind, id, sttblk1.idtypstt.data(), 0, sttblk1.ntypstt, ier);
  return ier == 0 ? ind : -1;
}

void build_table() {
  sttblk1.ntypstt = kSttNTyp;
  for (int k = 0; k <= kSttNTyp; ++k) {
    sttblk1.idtypstt(k) = kTypes[k].id;
    sttblk2.typsttnam(k) = kTypes[k].name;
  }
}

void empty_set() {
  sttblk2.titstt = "none";
  sttblk2.filstt = "none";
  sttblk1.nstt = 0;
}

// Appends variable v with its name, kind and array column.
void setvar(int v, const char* name, int kind, int col) {
  sttblk2.varsttnam(v) = name;
  sttblk1.ivastttype(v) = kind;
  sttblk1.jsttacol(v) = col;
}

// The schema of base type k (type 0: no schema, counts and flags 0).
void build_schema(int k) {
  SttBlk1& b1 = sttblk1;
  const SttTypeDef& t = kTypes[k];
  if (t.family == kNone) {
    empty_set();
    b1.laxstt = b1.lr0stt = b1.lshstt = 0;
    b1.nrvarstt = b1.nivarstt = b1.ncvarstt = b1.nvarstt = b1.nccstt = 0;
    return;
  }
  int v = 0;
  if (t.family == kEuler) {
    for (const char* n : kEulerLead) {
      ++v;
      setvar(v, n, 1, v);
    }
    for (int c = 0; c < t.ncc; ++c) {
      ++v;
      setvar(v, kEulerCoord[c], 1, v);
    }
    const int b = v;  // 4, 6, 7
    for (const char* n : kEulerTail) {
      ++v;
      setvar(v, n, 1, v);
    }
    b1.ivthestt = 1;
    b1.ivphistt = 2;
    b1.ivpsistt = 3;
    b1.ivr0stt = 4;
    for (int j = 1; j <= 3; ++j) {
      b1.ivazstt(j) = b + j;
      b1.ivplstt(j) = b + 3 + j;
    }
    b1.ivftmstt = b + 7;
    b1.ividstt = b + 8;
    b1.ivlabstt = b + 9;
    for (int c = 1; c <= t.ncc; ++c) b1.ivccstt(c) = 4 + c;
  } else {
    for (const char* n : kAxisLead) {
      ++v;
      setvar(v, n, 1, v);
    }
    for (int c = 0; c < t.ncc; ++c) {
      ++v;
      setvar(v, kAxisCoord[c], 1, v);
    }
    const int b = v;  // 7, 9, 10
    for (const char* n : kAxisTail) {
      ++v;
      setvar(v, n, 1, v);
    }
    for (int j = 1; j <= 3; ++j) {
      b1.ivazstt(j) = 2 * j - 1;
      b1.ivplstt(j) = 2 * j;
    }
    b1.ivr0stt = 7;
    b1.ivthestt = b + 1;
    b1.ivphistt = b + 2;
    b1.ivpsistt = b + 3;
    b1.ivftmstt = b + 4;
    b1.ividstt = b + 5;
    b1.ivlabstt = b + 6;
    for (int c = 1; c <= t.ncc; ++c) b1.ivccstt(c) = 7 + c;
  }
  b1.nvarstt = v;
  b1.nccstt = t.ncc;
  b1.laxstt = b1.lr0stt = 1;
  b1.lshstt = 0;
  b1.nrvarstt = b1.ivftmstt;  // the real variables come first, in column v
  b1.nivarstt = 1;
  setvar(b1.ividstt, "id #", 2, 1);
  b1.ncvarstt = 1;
  setvar(b1.ivlabstt, "label", 3, 1);
}

// The index of type id, 0 (with an error frame) for an id of no type; modes 0, 1,
// 10 and 11 start from it.
int lookup(int id) {
  const int k = index_of(id);
  if (k >= 0) return k;
  kIdent.error();
  line_int("STRESS TENSOR data id =", id);
  line("NO SUCH DATA TYPE AVALAIBLE");
  line("==> RESETTING TO:");
  line_int("    index =", 0);
  line_int("    id    =", sttblk1.idtypstt(0));
  line_text("    name  =", sttblk2.typsttnam(0));
  errortail00();
  return 0;
}

void dialog(int& k) {
  kIdent.head();
  if (iocom.lwito(2))
    typestatus1("CURRENT", "STRESS TENSOR", sttblk2.typsttnam(k).sv(), sttblk1.idtypstt(k), k,
                sttblk1.ntypstt, iocom.iunstdout, 3);
  int id = sttblk1.idtypstt(k);
  typeselect1(k, id, "STRESS TENSOR", sttblk2.typsttnam.data(), sttblk1.idtypstt.data(),
              sttblk1.ntypstt, 25, 2, 0);
}

// The change of type, modes 0 to 5.
void change_type(int k, int inter) {
  const int old = sttblk1.itypstt;
  const bool rebuild = k != old || inter == 4 || inter == 5 || k == 0;
  if (!rebuild) return;
  if (is_extended(k)) {
    kIdent.warning();
    line("DATA TYPE SETTING:");
    line_text("INITIAL DATA TYPE =", sttblk2.typsttnam(old));
    line_text("FINAL   DATA TYPE =", sttblk2.typsttnam(k));
    line("CANNOT SET THIS TYPE");
    line("===> NO ACTION");
    line("===> KEEP INITIAL DATA TYPE");
    warningtail00();
    return;
  }
  if (k != old) empty_set();
  sttblk1.itypstt = k;
  build_schema(k);
}

// The extension of the current type, modes 10 and 11.
void extend_type(int k) {
  SttBlk1& b1 = sttblk1;
  const int old = b1.itypstt;
  if (!(is_extended(k) && kTypes[k].base == b1.idtypstt(old))) {
    kIdent.error();
    line("DATA EXTENSION FAILURE:");
    line_text("INITIAL DATA TYPE =", sttblk2.typsttnam(old));
    line_text("FINAL   DATA TYPE =", sttblk2.typsttnam(k));
    line("===> NO ACTION");
    errortail00();
    return;
  }
  b1.itypstt = k;
  const int n = b1.nvarstt;
  b1.nvarstt = n + 3;
  b1.lshstt = 1;
  b1.ivazshstt = n + 1;
  b1.ivisvstt = n + 2;
  b1.ivvqstt = n + 3;
  b1.nrvarstt += 1;
  setvar(n + 1, "AzShmax", 1, b1.nrvarstt);
  const int m = b1.nivarstt;
  b1.nivarstt = m + 2;
  setvar(n + 2, "iSv", 2, m + 1);
  setvar(n + 3, "Vquality", 2, m + 2);
}

}  // namespace

void stttype(int& id, int inter) {
  int k = 0;
  switch (inter) {
    case 0: case 1: case 10: case 11:
      k = lookup(id);
      break;
    case 2: case 3:
      k = sttblk1.itypstt;
      break;
    case 4: case 5:
      kIdent.head();
      line("INITIALIZING STRESS TENSOR DATA TYPE");
      build_table();
      k = 0;
      break;
    default:  // no caller uses other modes: report the current type only
      id = sttblk1.idtypstt(sttblk1.itypstt);
      return;
  }
  if (inter % 2 == 0) dialog(k);
  if (inter <= 5)
    change_type(k, inter);
  else
    extend_type(k);
  id = sttblk1.idtypstt(sttblk1.itypstt);
}

void sttdatastatus(int& ilist, int iunit, int inter) {
  const SttBlk1& b1 = sttblk1;
  const SttBlk2& b2 = sttblk2;
  datastatus4("STRESS TENSOR", b2.typsttnam(b1.itypstt).sv(), b1.idtypstt(b1.itypstt), b2.filstt.sv(),
              b2.titstt.sv(), b1.nstt, kSttMax, b2.varsttnam.data(), b1.nvarstt, kSttMaxVar,
              b1.ivastttype.data(), b1.jsttacol.data(), b2.rsttcolnam.data(), b1.nrcolstt, kSttRCol,
              b2.isttcolnam.data(), b1.nicolstt, kSttICol, b2.csttcolnam.data(), b1.nccolstt, kSttCCol, ilist,
              iunit, inter);
}

}  // namespace qov
