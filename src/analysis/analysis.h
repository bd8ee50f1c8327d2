// Fault-tensor analysis: the analysis menu of main menu code 300 with its
// pages, and the result table writer that it calls.
#pragma once

namespace qov {

// ---- result table file -----------------------------------------------------

// Writes the fault-by-tensor results into the result table file (unit 23,
// "fsxstt_out.txt" at start-up): nsttdone the last tensor whose results are
// computed (the tensor columns of the matrices), istt1..istt2 and ifs1..ifs2
// the analysed tensor and fault ranges, iopt the output option (100, 101,
// 200, 201, 202, 300, 301, 302). Modes 4 and 5 store the start-up values
// (tabulated layout, the default name) and read no other argument; 0 and 2
// run the writer's menu with iopt as first default; 1 and 3 write option iopt
// once without menu (another option is refused with a warning). A file is
// always opened as new and never left open on return.
void fsxsttwrite(int nsttdone, int istt1, int istt2, int ifs1, int ifs2, int iopt, int inter);

// Whether iopt is one of the eight output options of the result table.
bool fsxsttoutcode(int iopt);

}  // namespace qov
