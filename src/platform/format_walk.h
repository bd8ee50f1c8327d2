// The walk of a parsed format that the output and the input editors share:
// groups and their repeats, reversion, positioning in the record, the slash.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/format_parse.h"
#include "platform/fortio.h"

namespace qov::fio::detail {

// Runs the program `p` over `n` items for an editor, which supplies
//   std::size_t& column()            the position in the current record
//   void literal(std::string_view)   a literal text at that position
//   int next_record()                the end of a record (slash, reversion):
//                                    kOk, the next one starting at column 0,
//                                    or the status that ends the walk
//   bool item(const Ins&, std::size_t k)   the edit of item k by a data
//                                    descriptor; false when it cannot take it
//   void setting(const Ins&)         kP, SP, SS, S, BN, BZ and $
// kOk when the items are done (or a colon finds none left), kError for an
// item refused or for items left that no descriptor takes, else the status
// of the record end that stopped it. Inlined into each editor, whose calls
// it then makes directly: it is the loop of every formatted write and read.
template <class Editor>
[[gnu::always_inline]] inline int walk_format(const Program& p, std::size_t n, Editor& ed) {
  struct Frame {
    int begin;  // index of the group's Begin
    int left;   // repeats left, this one included
  };
  Frame stack[kMaxGroupDepth];  // the parser opens no more groups than this
  int sp = 0;
  std::size_t it = 0;
  const std::size_t np = p.ins.size();
  std::size_t pc = 0;
  std::size_t it_at_revert = static_cast<std::size_t>(-1);
  for (;;) {
    if (pc == np) {
      if (it >= n) return kOk;
      // Items left but nothing to take them: no data descriptor at all, or
      // none in the part the format reverts to (it would loop for ever).
      if (!p.has_data || it == it_at_revert) return kError;
      const int st = ed.next_record();
      if (st != kOk) return st;
      it_at_revert = it;
      pc = static_cast<std::size_t>(p.revert);
      sp = 0;
      continue;
    }
    const Ins& in = p.ins[pc];
    switch (in.op) {
      case Op::Begin:
        if (sp >= kMaxGroupDepth) return kError;  // a program the parser did not make
        stack[sp++] = Frame{static_cast<int>(pc), in.rep};
        break;
      case Op::End:
        if (--stack[sp - 1].left > 0) {
          pc = static_cast<std::size_t>(stack[sp - 1].begin) + 1;
          continue;
        }
        --sp;
        break;
      case Op::Lit:
        ed.literal(std::string_view(p.lits.data() + in.lit_off, static_cast<std::size_t>(in.lit_len)));
        break;
      case Op::X:
        ed.column() += static_cast<std::size_t>(in.rep);
        break;
      case Op::TR:
        ed.column() += static_cast<std::size_t>(in.w);
        break;
      case Op::T:
        ed.column() = static_cast<std::size_t>(in.w - 1);
        break;
      case Op::TL: {
        std::size_t& col = ed.column();
        col = col >= static_cast<std::size_t>(in.w) ? col - static_cast<std::size_t>(in.w) : 0;
        break;
      }
      case Op::Slash:
        for (int k = 0; k < in.rep; ++k) {
          const int st = ed.next_record();
          if (st != kOk) return st;
        }
        break;
      case Op::Colon:
        if (it >= n) return kOk;
        break;
      case Op::Scale: case Op::SignPlus: case Op::SignSuppress: case Op::SignDefault:
      case Op::BlankNull: case Op::BlankZero: case Op::Dollar:
        ed.setting(in);
        break;
      default:
        for (int k = 0; k < in.rep; ++k) {
          if (it >= n) return kOk;
          if (!ed.item(in, it)) return kError;
          ++it;
        }
        break;
    }
    ++pc;
  }
}

}  // namespace qov::fio::detail
