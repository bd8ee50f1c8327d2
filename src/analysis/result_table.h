// Result table file: the layout values and record writers shared by the
// writer's menu and information sections, its listings and its matrices.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/fortio.h"

namespace qov::rtab {

inline constexpr int kUnit = 23;  // the result table file

// The layout of one write, fixed after the file is opened or appended to.
struct Layout {
  bool tab = true;      // tabulated (TAB between fields) or printing layout
  char csep = '\t';
  int nfsperblk = 0;    // fault columns per block
  int nblkfs = 0;       // fault-column blocks
  int nsttperblk = 0;   // tensor columns per block
  int nblkstt = 0;      // tensor-column blocks
};
Layout layout_of(bool tab, int nfs, int nsttdone);

// The sections an output option writes besides those every option writes.
struct Sections {
  bool fault_listing = false;    // 101, 301, 302
  bool tensor_listing = false;   // 201, 202, 301, 302
  bool faults_on_lines = false;  // 100, 101, 300, 301, 302
  bool tensors_on_lines = false; // 200, 201, 202, 300, 301, 302 (with the global error)
  bool plane_matrices = false;   // 202, 302
};
// false when iopt is no output option.
bool sections_of(int iopt, Sections& s);

// Records on the result file; a write that fails is remembered until
// write_ok() is asked (which also clears it).
void text(std::initializer_list<fio::Item> items);          // "(3(1x,a))"
void count(std::string_view label, int n);                   // "(3(1x,a,1x,i5))"
void rule(char c);                                           // 92 times c
void record(std::string_view fmt, std::initializer_list<fio::Item> items);  // fields widen, never asterisks
void put(const std::string& line);
bool write_ok();

// Right-justified fields appended to a line: an integer in w columns, a real
// in fixed point (fw.d) as the formatted output rounds it; a value too wide
// for its field widens the field instead of showing asterisks.
void put_int(std::string& line, long long v, int w);
void put_fixed(std::string& line, float v, int w, int d);
// A text in an aw field: right-justified when shorter, its first w
// characters when longer.
void put_text(std::string& line, std::string_view t, int w);

// The parts of one write after the information sections.
void fault_section(const Layout& lay, int ifs1, int ifs2, bool listing);
void tensor_section(const Layout& lay, int istt1, int istt2, bool listing);
void misfit_section(const Layout& lay, const Sections& s, int nsttdone, int istt1, int istt2, int ifs1, int ifs2);

}  // namespace qov::rtab
