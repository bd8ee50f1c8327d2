// Etchecopar notation into the program's angles (degrees): strike and dip from
// the dip-quadrant letter, rake from a pitch or from a slip azimuth, with repairs.
#include <cmath>
#include <string_view>

#include "dialog/dialog.h"
#include "dialog/rules.h"
#include "fault/fault.h"
#include "math/geometry.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

constexpr RoutineIdent kAddh2ad{"addh2ad", " 1.3", "2018-01-18"};
constexpr RoutineIdent kArrhft2r{"arrhft2r", " 1.2", "2012-05-04"};
constexpr RoutineIdent kAdaft2r{"adaft2r", " 1.3", "2018-01-18"};

constexpr std::string_view kDashes34 = dashes(34);

// A strike on one of the four cardinal azimuths, or strictly between two of
// them: sector 2k is exactly 90k degrees, sector 2k+1 lies between 90k and 90(k+1).
int sector(float azi) {
  float a = azi;
  if (!(a >= 0.0f && a < 360.0f)) modulr(&a, &a, 360.0f, 1);
  for (int k = 0; k < 4; ++k) {
    const float lo = 90.0f * static_cast<float>(k);
    if (a == lo) return 2 * k;
    if (a < lo + 90.0f) return 2 * k + 1;
  }
  return 7;  // not a number: taken as the last sector
}

// What a letter does at a strike: the letters that flip (turn the strike, negate
// the pitch), those that keep, and on a cardinal strike the letter that replaces
// one lying along the line ('\0' where no letter can lie along it).
struct LetterRule {
  std::string_view flip, keep;
  char reset;
};

// Dip quadrant: the strike is turned when the letter names the side opposite
// to strike + 90.
constexpr LetterRule kDipQuadrant[8] = {
    {"W", "E", 'E'},   {"NW", "ES", '\0'}, {"N", "S", 'S'},   {"NE", "SW", '\0'},
    {"E", "W", 'W'},   {"ES", "NW", '\0'}, {"S", "N", 'N'},   {"SW", "NE", '\0'},
};
// Pitch quadrant: the pitch is negated when the letter names the forward end
// of the strike line (toward the strike azimuth).
constexpr LetterRule kPitchQuadrant[8] = {
    {"N", "S", 'S'},   {"NE", "SW", '\0'}, {"E", "W", 'W'},   {"SE", "NW", '\0'},
    {"S", "N", 'N'},   {"WS", "NE", '\0'}, {"W", "E", 'E'},   {"NW", "SE", '\0'},
};

bool one_of(char c, std::string_view set) { return set.find(c) != std::string_view::npos && c != '\0'; }
bool cardinal(char c) { return one_of(c, "NESW"); }
bool movement(char c) { return one_of(c, "NISD"); }

char letter_of(float az) {
  char c[1];
  azd2cp0(c, 1, az);
  return c[0];
}

std::string_view as_text(const char& c) { return std::string_view(&c, 1); }

void value(std::string_view label, float v) { fio::write(iocom.iunstdout, "(1x,a,1x,f8.2)", {label, v}); }

void open_frame(bool error, const RoutineIdent& id) {
  if (error) {
    id.error();
  } else {
    id.warning();
  }
}
void close_frame(bool error) {
  if (error) {
    errortail00();
  } else {
    warningtail00();
  }
}

// One row of the summary table: an angle pair or a letter pair.
struct Row {
  std::string_view name;
  bool letters;
  float a, b;
  char ca, cb;
};

void summary(const RoutineIdent& id, std::initializer_list<std::string_view> head, std::initializer_list<Row> rows) {
  const int u = iocom.iunstdout;
  id.error();
  for (std::string_view t : head) line(t);
  line(kDashes34);
  constexpr std::string_view kAngles = "(1x,'|',1x,a12,1x,2('|',1x,f6.1,1x),'|')";
  constexpr std::string_view kLetters = "(1x,'|',1x,a12,1x,2('|',1x,a6  ,1x),'|')";
  fio::write(u, kLetters, {"DATA", "INPUT", "NEW"});
  for (const Row& r : rows) {
    if (r.letters) {
      fio::write(u, kLetters, {r.name, as_text(r.ca), as_text(r.cb)});
    } else {
      fio::write(u, kAngles, {r.name, r.a, r.b});
    }
  }
  line(kDashes34);
  errortail00();
}

}  // namespace

void addh2ad(float& azi, float& dip, int& ierr, float azi0, float dip0, char cdipq) {
  const RoutineIdent& id = kAddh2ad;
  azi = azi0;
  dip = dip0;
  ierr = 0;
  char c = cdipq;

  if (azi < 0.0f || azi >= 360.0f) {
    modulr(&azi, &azi, 360.0f, 1);
    open_frame(false, id);
    line("input strike out of [0,360[");
    value("input strike =", azi0);
    value("==> strike reset to :", azi);
    close_frame(false);
  }

  if (dip < 0.0f || dip > 90.0f) {
    dip = 90.0f;
    ierr = 1;
    open_frame(true, id);
    line("input dip out of [0,90]");
    value("input dip =", dip0);
    value("==> dip reset to:", dip);
    close_frame(true);
  }

  if (!cardinal(c)) {
    c = letter_of(azi + 90.0f);
    const bool error = dip != 90.0f;
    open_frame(error, id);
    line("incorrect dip quadrant");
    line("input dip quadrant =", as_text(cdipq));
    value("dip                =", dip);
    if (error) {
      line("==> dip quadrant reset to:", as_text(c));
      ierr = 1;
    } else {
      value("strike             =", azi);
      line(" ==> dip quadrant reset to:", as_text(c));
    }
    close_frame(error);
  }

  const LetterRule& rule = kDipQuadrant[sector(azi)];
  if (one_of(c, rule.flip)) {
    azi += 180.0f;
    modulr(&azi, &azi, 360.0f, 1);
  } else if (!one_of(c, rule.keep)) {
    const char was = c;
    c = rule.reset;
    ierr = 1;
    open_frame(true, id);
    line("inconsistent strike & dip quadrant");
    value("strike       =", azi);
    line("dip quadrant =", as_text(was));
    line("==> dip quadrant reset to:", as_text(c));
    close_frame(true);
  }

  if (ierr == 1) {
    summary(id, {"INCONSISTENT STRIKE & DIP DATA !", "INPUT FILE REQUIRES CORRECTION", "Continuing with altered data:"},
            {{"strike", false, azi0, azi, ' ', ' '},
             {"dip", false, dip0, dip, ' ', ' '},
             {"dip quadrant", true, 0.0f, 0.0f, cdipq, c}});
  }
}

void arrhft2r(float& rake, int& ierr, float azi, float pitch, char cpitchq, char cmvt) {
  const RoutineIdent& id = kArrhft2r;
  float p = pitch;
  ierr = 0;
  char cq = cpitchq, cm = cmvt;

  if (p < 0.0f || p > 90.0f) {
    p = 0.0f;
    ierr = 1;
    open_frame(true, id);
    line("input rake out of [0,90[");
    value("input rake =", pitch);
    value("==> input rake reset to:", p);
    close_frame(true);
  }

  if (!cardinal(cq)) {
    cq = letter_of(azi);
    const bool error = p != 90.0f;
    open_frame(error, id);
    line("input rake hemis =", as_text(cpitchq));
    value("rake             =", p);
    if (error) {
      line("==> rake hemis reset to:", as_text(cq));
      p = 90.0f;
      value("==> rake reset to :", p);
      ierr = 1;
    } else {
      value("strike           =", azi);
      line("==> rake hemis reset to:", as_text(cq));
    }
    close_frame(error);
  }

  if (!movement(cm)) {
    cm = p == 0.0f ? 'S' : 'I';
    ierr = 1;
    open_frame(true, id);
    line("input fault type =", as_text(cmvt));
    line("==> fault type reset to:", as_text(cm));
    close_frame(true);
  }

  float signed_pitch = p;
  const LetterRule& rule = kPitchQuadrant[sector(azi)];
  if (one_of(cq, rule.flip)) {
    signed_pitch = -p;
  } else if (!one_of(cq, rule.keep)) {
    const char was = cq;
    cq = rule.reset;
    ierr = 1;
    open_frame(true, id);
    value("strike           =", azi);
    line("input rake hemis =", as_text(was));
    line("==> rake hemis reset to:", as_text(cq));
    close_frame(true);
  }

  if (signed_pitch <= 0.0f) {
    rake = (cm == 'I' || cm == 'D') ? signed_pitch + 180.0f : signed_pitch;
  } else {
    rake = (cm == 'N' || cm == 'D') ? signed_pitch - 180.0f : signed_pitch;
  }

  if (ierr == 1) {
    summary(id,
            {"INCONSISTENT SLIP DATA !", "CASE 1: SLIP GIVEN BY RAKE", "INPUT FILE REQUIRES CORRECTION",
             "Continuing with altered data:"},
            {{"rake", false, pitch, rake, ' ', ' '},
             {"strike", false, azi, azi, ' ', ' '},
             {"rake quadrant", true, 0.0f, 0.0f, cpitchq, cq},
             {"fault type", true, 0.0f, 0.0f, cmvt, cm}});
  }
}

void adaft2r(float& rake, float& dip, int& ierr, float azi, float slipaz, char cmvt) {
  const RoutineIdent& id = kAdaft2r;
  const float dip0 = dip;
  float az = slipaz;
  ierr = 0;
  char cm = cmvt;

  if (az < 0.0f || az >= 360.0f) {
    modulr(&az, &az, 360.0f, 1);
    open_frame(false, id);
    line("input slip azimuth out of [0,360[:");
    value("input slip azimuth =", slipaz);
    value("==> slip azimuth reset to :", az);
    close_frame(false);
  }

  if (!movement(cm)) {
    float back = azi + 180.0f;
    modulr(&back, &back, 360.0f, 1);
    cm = (az == azi || az == back) ? 'S' : 'I';
    ierr = 1;
    open_frame(true, id);
    line("input fault type =", as_text(cmvt));
    line("==> fault type reset to:", as_text(cm));
    close_frame(true);
  }

  if (dip == 90.0f) {
    dip = 89.0f;
    ierr = 1;
    open_frame(true, id);
    value("fault plane dip =", dip0);
    line("Cannot define slip by azimuth");
    line("if plane dip = 90");
    line("==> THIS DATA NEED BE ENTERED AS RAKE");
    value("==> dip reset to:", dip);
    close_frame(true);
  }

  // Horizontal direction of the slip line from the strike toward the dip side.
  float d = az - azi;
  moducr(&d, &d, 360.0f, 1);
  if (d < 0.0f) d += 180.0f;
  const bool along_strike = d == 0.0f || d == 180.0f;
  const bool along_dip = d == 90.0f;
  if ((along_strike && cm != 'S' && cm != 'D') || (along_dip && cm != 'N' && cm != 'I')) {
    const char was = cm;
    cm = along_strike ? 'S' : 'N';
    ierr = 1;
    open_frame(true, id);
    value("input slip azimuth =", slipaz);
    value("fault strike =", azi);
    line("fault type =", as_text(was));
    if (along_strike) {
      line("strike slip movement");
      line("fault type must be either S or D");
    } else {
      line("dip slip movement");
      line("fault type must be either N or I");
    }
    line("==> fault type reset to:", as_text(cm));
    close_frame(true);
  }

  // Angle in the plane from the strike to the descending slip direction whose
  // horizontal part points at d: arccos(cos d / sqrt(1 + (tan(dip) sin d)^2)),
  // taken from its sine and its cosine (sin d and cos d cos(dip) over the
  // same root), since the arc cosine resolves an angle near the strike line
  // only to about 0.02 degrees. Beyond 90 degrees it is 180 less the angle of
  // 180 - d (exact in float), so that d of 0, 90 and 180 (along the strike
  // and the dip lines) give 0, 90 and 180 exactly.
  const float dipr = rad(dip);
  auto from_strike = [dipr](float a) {
    const float ar = rad(a);
    return deg(std::atan2(std::sin(ar), std::cos(ar) * std::cos(dipr)));
  };
  rake = -(d == 90.0f ? 90.0f : d < 90.0f ? from_strike(d) : 180.0f - from_strike(180.0f - d));
  if (rake > -90.0f) {
    if (cm == 'I' || cm == 'D') rake += 180.0f;
  } else if (cm == 'I' || cm == 'S') {
    rake += 180.0f;
  }

  if (ierr == 1) {
    summary(id,
            {"INCONSISTENT SLIP DATA !", "CASE 2: SLIP GIVEN BY AZIMUTH", "INPUT FILE REQUIRES CORRECTION",
             "Continuing with altered data:"},
            {{"rake", false, rake, rake, ' ', ' '},
             {"slip azimuth", false, slipaz, az, ' ', ' '},
             {"strike", false, azi, azi, ' ', ' '},
             {"dip", false, dip0, dip, ' ', ' '},
             {"fault type", true, 0.0f, 0.0f, cmvt, cm}});
  }
}

}  // namespace qov
