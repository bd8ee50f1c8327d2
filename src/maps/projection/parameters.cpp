// The one-value projection parameters: central angle, first and second
// latitude, first and second central longitude, each one set-up of a family.
#include <string_view>

#include "dialog/dialog.h"
#include "maps/projection/projection.h"
#include "maps/projection/set_up_lines.h"
#include "math/geometry.h"

namespace qov {

// Sets the single angles that the projection formulas share, all through one routine driven by a
// constant description per parameter. Callers exchange degrees, while llpparam holds radians; the
// public functions only pick the description, and one_value does the loading, the dialogue and the
// storing. Nothing derived is updated here: slcc2, slcce2, simwpoly2 and spers2 compute constants
// from these fields and have to run again after a change.
LlpParam llpparam;

namespace {

// Initialised by position, so the order of the strings matters. The pointer to member lets one
// routine read and write whichever llpparam field the description names; def is in degrees.
struct OneValue {
  RoutineIdent who;
  float LlpParam::*field;
  float def;
  std::string_view init1, init2;            // initialisation lines
  std::string_view title, current, newline;  // menu
  std::string_view line1, question1;         // code 1
};

// The default of 180 degrees is the largest possible distance from the pole, so lazea2, which caps
// that distance at anglep, keeps the whole sphere: the South Pole lands at radius sin(90 degrees)
// = 1.
constexpr OneValue kAngle{{"sangle1    ", " 1.3", "2024-09-08"}, &LlpParam::anglep, 180.0f,
                          "INITIALIZING CENTRAL ANGLE", "central angle =",
                          "CENTRAL ANGLE SET UP (degrees)", "Current angle =",
                          "New central angle to set:         command",
                          " central angle .........................1", "central angle in degrees"};
// Together with the 60 of kLat2 this gives two distinct parallels, which simwpoly2 requires. In
// slcc2 they make a cone constant of ln(cos 30 / cos 60) / ln(tan 75 / tan 60) = 0.5493 / 0.7677,
// about 0.716.
constexpr OneValue kLat1{{"slat1      ", " 1.3", "2024-09-07"}, &LlpParam::latp1, 30.0f,
                         "INITIALIZING FIRST LATITUDE", "first latitude =",
                         "FIRST LATITUDE SET UP (degrees)", "Current latitude =",
                         "New latitude to set:              command",
                         " first latitude ........................1", "first latitude in degrees"};
constexpr OneValue kLat2{{"slat2      ", " 1.3", "2024-09-07"}, &LlpParam::latp2, 60.0f,
                         "INITIALIZING SECOND LATITUDE", "second latitude =",
                         "SECOND LATITUDE SET UP (degrees)", "Current latitude =",
                         "New latitude to set:              command",
                         " second latitude .......................1", "second latitude in degrees"};
constexpr OneValue kLong1{{"slong1     ", " 2.3", "2024-09-07"}, &LlpParam::longp1, 0.0f,
                          "INITIALIZING CENTRAL LONGITUDE", "central longitude =",
                          "CENTRAL LONGITUDE 1 SET UP (degrees)", "Current longitude 1 =",
                          "New longitude 1 to set:           command",
                          " central longitude 1 ...................1", "central longitude 1 in degrees"};
constexpr OneValue kLong2{{"slong2     ", " 2.3", "2024-09-07"}, &LlpParam::longp2, 0.0f,
                          "INITIALIZING CENTRAL LONGITUDE", "central longitude =",
                          "CENTRAL LONGITUDE 2 SET UP (degrees)", "Current longitude 2 =",
                          "New longitude 2 to set:           command",
                          " central longitude 2 ...................1", "central longitude 2 in degrees"};

// Its menu lines are printed at every output level.
void menu(const OneValue& s, float value) {
  using namespace projlines;
  s.who.head();
  rule();
  line(s.title);
  rule();
  degrees(s.current, deg(llpparam.*s.field));
  rule();
  line(s.newline);
  degrees(s.line1, value);
  rule();
  line("UPDATE & EXIT THIS SUBROUTINE .........99");
  menutail();
}

// An inter outside 2 to 5 starts from the caller's value; an even one then opens the menu. The
// value is not checked against any range.
void one_value(const OneValue& s, float& value, int inter) {
  float& field = llpparam.*s.field;
  if (inter == 2 || inter == 3) {
    value = deg(field);
  } else if (inter == 4 || inter == 5) {
    value = s.def;
    s.who.head();
    line(s.init1);
    projlines::degrees(s.init2, value);
  }
  if (projlines::even(inter)) {
    for (;;) {
      menu(s, value);
      int choice = 0, ier = 0;
      inintegdef(choice, "your choice", 99, ier);
      if (choice == 99) break;
      if (choice == 1) inrealdef(value, s.question1, value, ier);
    }
  }
  // Written only on leaving, so the menu can show the stored angle beside the one being edited. A
  // first latitude of 30 is stored as 0.5236.
  field = rad(value);
}

}  // namespace

void sangle1(float& value, int inter) { one_value(kAngle, value, inter); }
void slat1(float& value, int inter) { one_value(kLat1, value, inter); }
void slat2(float& value, int inter) { one_value(kLat2, value, inter); }
void slong1(float& value, int inter) { one_value(kLong1, value, inter); }
void slong2(float& value, int inter) { one_value(kLong2, value, inter); }

}  // namespace qov
