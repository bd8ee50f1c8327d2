// The fault and stress data inputs driven as a user drives them (main menu
// 100 or 200 with the type, format and file answers), and the round trip of
// a read set through the writer and the reader of the layout written.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qov::fuzz {

// One input format of a data input: the type id and the format index.
struct DataFormat {
  int id, ifmt;
};

// Each loads a set from a table, writes the bytes to a file and reads it with
// the data input in the given format over that set; then checks that a file
// that holds no datum (holds_no_datum) left the loaded set as it was and that
// no read emptied it without a datum, checks the set (check_fault_set,
// check_stress_set) and, when a read changed it and its type can be written,
// writes it in the layout `out_pick` selects among the type's layouts, reads
// that file back and compares the two sets (fault frames, coordinates, ids;
// stress frames, r0 and coordinates). Then the same file cut inside its last
// line (harness.h: cut_last_line) is read, and the records it keeps must be
// those of the file without that line or of the whole file.
void read_fault_bytes(DataFormat f, const std::uint8_t* data, std::size_t size, int out_pick);
void read_stress_bytes(DataFormat f, const std::uint8_t* data, std::size_t size, int out_pick);

}  // namespace qov::fuzz
