// The analysis menu's kept values and the values of one visit, shared by the
// menu and the steps it runs for its commands (computation, all-tensor pages).
#pragma once

#include "platform/checked_array.h"
#include "platform/ftext.h"

namespace qov {

// Kept for the whole run; the start-up mode stores them, the menu changes them.
struct FsxsttKept {
  FText<50> filplot;             // plot file name offered when a plot is opened
  Arr<int, 4> isubplt;           // subplots of the all-tensor nets: faults, S1, S2, S3
  Arr<FText<10>, 4> plotnam;     // titles of the S1, S2, S3 nets (2..4)
  float rmufric = 0.0f;          // friction coefficient
  float phifric = 0.0f;          // friction angle, radians
  float phifricdeg = 0.0f;       // friction angle, degrees
  float s0fix = 0.0f;            // s0 of the mu diagram
  float s0frac = 0.0f;           // s0 of a new fracture
  int iplotidfs = 1;             // fault ids on the plots
  int iplotidstt = 1;            // tensor ids on the plots
  int nfricline = 3;             // friction lines of the Mohr diagram
  int istereofs = 1;             // fault stereonet type 1..4
  bool lbothnp = false;          // both nodal planes shown
  bool lsuperpose = false;       // successive pages over the first
  bool lautostt = true;          // tensor number axis rounded before a plot
  bool lautofs = true;           // fault number axis rounded before a plot
};
extern FsxsttKept fsxsttkept;

// Set afresh at each entry of the menu.
struct FsxsttVisit {
  int ifs1 = 1, ifs2 = 1;        // fault range of the one-fault pages
  int istt1 = 1, istt2 = 1;      // tensor range
  int nsttdisp = 1;              // istt2 - istt1 + 1
  int nsttdone = 0;              // results valid for tensors 1..nsttdone
  int ifpinv = 1;                // plane choice of the inversion set-up
  int ipl1 = 1, ipl2 = 1;        // nodal planes shown
  int jidfs = 0;                 // ifs column of the fault id
  Arr<int, 2> jrak;              // rfs columns of the rakes
  Arr<int, 3> jazs, jpls;        // rstt columns of the axes
  int jthe = 0, jphi = 0, jpsi = 0, jr0 = 0, jftm = 0, jidstt = 0;
  int ilinecolor0 = 1, itextcolor0 = 1, ifillcolor0 = 0;
  float textsize0 = 0.0f;
  FText<25> lnamset, snamset;    // long and short names of the inversion set-up
};

// The columns of the tensor variables in the stress set (at the entry of the menu).
void fsxsttsttcolumns(FsxsttVisit& v);
// First in a command from 100 to 900: the results of tensors nsttdone+1 to
// istt2, with their report; nothing when nsttdone >= istt2.
void fsxsttcompute(FsxsttVisit& v);
// Then, in a command from 200 to 900: the fault and tensor number axes.
void fsxsttnumberaxes(const FsxsttVisit& v);
// The all-tensor pages of codes 200, 201, 205, 210, with the tensor table.
void fsxsttallpages(int code, const FsxsttVisit& v);
// The tensor table of the range on the standard output.
void fsxsttsttable(const FsxsttVisit& v);

}  // namespace qov
