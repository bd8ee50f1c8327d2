// Console dialog and messages: message and menu frames, questions with
// defaults and ranges, number-to-text conversion, severity, text helpers.
#pragma once

#include <string_view>

#include "platform/ftext.h"

namespace qov {

// ---- message and menu frames ---------------------------------------------
void errorhead(std::string_view name, std::string_view version, std::string_view date);
void errortail00();
void warninghead(std::string_view name, std::string_view version, std::string_view date);
void warningtail00();
void mainmenuhead(std::string_view name, std::string_view version, std::string_view date);
void submenuhead(std::string_view name, std::string_view version, std::string_view date);
void menutail();

// ---- questions with defaults ---------------------------------------------
void ininteg1(int& answer, std::string_view question, int& ierr);
void inintegdef(int& answer, std::string_view question, int def, int& ierr);
void inrealdef(float& answer, std::string_view question, float def, int& ierr);
void inchar1(char* answer, int len, std::string_view question, int& ierr);
void inchardef(char* answer, int len, std::string_view question, std::string_view def, int& ierr);
void inlogicdef(bool& answer, std::string_view question, bool def, int& ierr);
void inlogicdef2(bool& answer, std::string_view question, bool def, int iunit, int ounit, int& ierr);

template <int N>
void inchar1(FText<N>& answer, std::string_view question, int& ierr) {
  inchar1(answer.c, N, question, ierr);
}
// The default may be the answer variable itself: it is copied before the answer is written.
template <int N>
void inchardef(FText<N>& answer, std::string_view question, std::string_view def, int& ierr) {
  inchardef(answer.c, N, question, def, ierr);
}

// ---- questions with ranges -----------------------------------------------
void inintegvindef(int& iv, std::string_view question, int ivdef, int ivmin, int ivmax, int& ierr);
void inrealvindef(float& v, std::string_view question, float vdef, float vmin, float vmax, int& ierr);
void inintegvin1(int& iv, std::string_view question, int ivmin, int ivmax, int& ierr);

// ---- severity decision and range checks ----------------------------------
void errortailstop(int level);
void cinvin3(int& ival, int imin, int imax, std::string_view vname, std::string_view rname, int igrav, int& ier);
void crevin3(float& v, float vmin, float vmax, std::string_view vname, std::string_view rname, int igrav, int& ier);

}  // namespace qov
