// ASCII pictures: fixed character drawings (faces, magic squares, geological
// sections, temples) printed centred under the 51-column frames.
#include <string>
#include <string_view>

#include "dialog/dialog.h"
#include "platform/fortio.h"
#include "runenv/runenv.h"

namespace qov {

namespace {

// clang-format off
constexpr std::string_view k_carmag33[] = {
    R"~(-------------)~",
    R"~(| 8 | 1 | 6 |)~",
    R"~(|---|---|---|)~",
    R"~(| 3 | 5 | 7 |)~",
    R"~(|---|---|---|)~",
    R"~(| 4 | 9 | 2 |)~",
    R"~(-------------)~",
};
// Raw strings print both backslashes of each pair; in an ordinary literal a pair would shrink to
// one and shift the rest of the line. The lines are 44 wide.
constexpr std::string_view k_endfun1[] = {
    R"~(      \\|//        \\|//         \\|//      )~",
    R"~(     ( o o )      ( o o )       ( o o )     )~",
    R"~(      ( - )        ( - )         ( - )      )~",
    R"~(|--oo0-(_)-0oo------(_)-------oo0-(_)-0oo--|)~",
    R"~(|                                          |)~",
    R"~(|            THAT'S ALL FOLKS !            |)~",
    R"~(|                                          |)~",
    R"~(|------------------------------------------|)~",
};
// The layers of @, = and # step down from both sides towards a sunken middle block. The right half
// mirrors the left with the slashes reversed, so a change on one side needs its counterpart on the
// other. The lines are 40 wide.
constexpr std::string_view k_graben[] = {
    R"~(--+\                                /+--)~",
    R"~(@@@@\+-+\                      /+-+/@@@@)~",
    R"~(@@@@@\@@@\+-+\            /+-+/@@@/@@@@@)~",
    R"~(======\@@@\@@@\+--------+/@@@/@@@/======)~",
    R"~(#######\===\@@@\@@@@@@@@/@@@/===/#######)~",
    R"~(########\###\===\@@@@@@/===/###/########)~",
    R"~(#########\###\###\====/###/###/#########)~",
    R"~(##########\###\###\##/###/###/##########)~",
};
// Short rows carry their own leading blanks, because draw gives the whole picture a single indent;
// removing them would break the round outline.
constexpr std::string_view k_happyface[] = {
    R"~(            &&&&&&&&&&&&            )~",
    R"~(        &&                &&        )~",
    R"~(     &&                      &&     )~",
    R"~(   &&                          &&   )~",
    R"~(  &&                            &&  )~",
    R"~( &&                              && )~",
    R"~( &        &&&          &&&        & )~",
    R"~(&&        &&&          &&&        &&)~",
    R"~(&&                                &&)~",
    R"~(&&                                &&)~",
    R"~(&&                                &&)~",
    R"~( &     &&                  &&     & )~",
    R"~( &&      &&&            &&&      && )~",
    R"~(  &&        &&&&&&&&&&&&        &&  )~",
    R"~(   &&                          &&   )~",
    R"~(     &&                      &&     )~",
    R"~(        &&                &&        )~",
    R"~(            &&&&&&&&&&&&            )~",
};
// The counterpart of k_graben: here the middle block stands high and the layers step down
// outwards. It has the same 40-column width and therefore the same indent.
constexpr std::string_view k_horst[] = {
    R"~(           \+--------------+/           )~",
    R"~(        \+-+\@@@@@@@@@@@@@@/+-+/        )~",
    R"~(     \+-+\@@@\@@@@@@@@@@@@/@@@/+-+/     )~",
    R"~(-----+\@@@\@@@\==========/@@@/@@@/+-----)~",
    R"~(@@@@@@@\@@@\===\########/===/@@@/@@@@@@@)~",
    R"~(@@@@@@@@\===\###\######/###/===/@@@@@@@@)~",
    R"~(=========\###\###\####/###/###/=========)~",
    R"~(##########\###\###\##/###/###/##########)~",
};
// The five words read the same across, down and backwards from the end, so changing one letter
// breaks the square unless its partners change too.
constexpr std::string_view k_sator[] = {
    R"~(S A T O R)~",
    R"~(A R E P O)~",
    R"~(T E N E T)~",
    R"~(O P E R A)~",
    R"~(R O T A S)~",
};
// Differs from k_happyface only in the first and last of the three mouth rows, which are exchanged
// to turn the arc upside down. Changes to the outline or the eyes belong in both.
constexpr std::string_view k_sorryface[] = {
    R"~(            &&&&&&&&&&&&            )~",
    R"~(        &&                &&        )~",
    R"~(     &&                      &&     )~",
    R"~(   &&                          &&   )~",
    R"~(  &&                            &&  )~",
    R"~( &&                              && )~",
    R"~( &        &&&          &&&        & )~",
    R"~(&&        &&&          &&&        &&)~",
    R"~(&&                                &&)~",
    R"~(&&                                &&)~",
    R"~(&&                                &&)~",
    R"~( &          &&&&&&&&&&&&          & )~",
    R"~( &&      &&&            &&&      && )~",
    R"~(  &&   &&                  &&   &&  )~",
    R"~(   &&                          &&   )~",
    R"~(     &&                      &&     )~",
    R"~(        &&                &&        )~",
    R"~(            &&&&&&&&&&&&            )~",
};
// Rows of 1, 2, 3 and 4 marks, ten in all. Marks stand 4 columns apart and each row starts 2
// columns further left, which keeps the triangle even.
constexpr std::string_view k_tetrakis[] = {
    R"~(      O      )~",
    R"~(    O   O    )~",
    R"~(  O   O   O  )~",
    R"~(O   O   O   O)~",
};
// The roof repeats the ten marks of k_tetrakis at a spacing of 6, each row starting 3 columns
// further left, to span the 21-column base.
constexpr std::string_view k_tetratemple1[] = {
    R"~(          O          )~",
    R"~(       O     O       )~",
    R"~(    O     O     O    )~",
    R"~( O     O     O     O )~",
    R"~( =================== )~",
    R"~(   | |   | |   | |   )~",
    R"~(   | |   | |   | |   )~",
    R"~(   | |   | |   | |   )~",
    R"~(   | |   | |   | |   )~",
    R"~(   | |   | |   | |   )~",
    R"~( =================== )~",
    R"~(=====================)~",
};
// The slanted edges line up only while each row keeps its leading and inner blanks. Trailing
// blanks pad the rows to 25, the width from which the indent is derived.
constexpr std::string_view k_tetratemple2[] = {
    R"~(              O          )~",
    R"~(             /   O       )~",
    R"~(            /       O    )~",
    R"~(           /           O )~",
    R"~(        / O           /  )~",
    R"~(     / O     O       /   )~",
    R"~(  / O     O     O   /    )~",
    R"~( O     O     O     O     )~",
    R"~( ===================/===/)~",
    R"~(   | |   | |   | |  |   |)~",
    R"~(   | |   | |   | |  |   |)~",
    R"~(   | |   | |   | |  |   |)~",
    R"~(   | |   | |   | |  |   |)~",
    R"~(   | |   | |   | |  |   /)~",
    R"~(/===================/  / )~",
    R"~(=====================    )~",
};
// clang-format on

// A blank record, each line after its indent, a blank record.
template <std::size_t N>
void draw(const std::string_view (&lines)[N], int indent) {
  // The indent becomes part of the format, so 19 gives (19x,a). The A edit has no width and takes
  // each line at its own length, which lets one format serve pictures of different widths.
  const int u = iocom.iunstdout;
  std::string fmt = "(";  // appended: literal + temporary trips a false -Wrestrict of GCC 12
  fmt += std::to_string(indent);
  fmt += "x,a)";
  line(u, " ");
  // N is deduced from the array, so rows can be added to a picture without changing a count here.
  for (std::string_view line : lines) fio::write(u, fmt, {line});
  line(u, " ");
}

}  // namespace

// Each indent is half of what the picture leaves free in 51 columns, rounded up: 13 wide leaves
// 38, hence 19. In this square the rows, columns and both diagonals add up to 15.
void carmag33() { draw(k_carmag33, 19); }
// 44 wide leaves 7 columns, so 4 go to the left and 3 to the right. A picture that changes its
// width needs a new indent.
void endfun1() { draw(k_endfun1, 4); }
void graben() { draw(k_graben, 6); }
void happyface() { draw(k_happyface, 8); }
void horst() { draw(k_horst, 6); }
void sator() { draw(k_sator, 21); }
void sorryface() { draw(k_sorryface, 8); }
void tetrakis() { draw(k_tetrakis, 19); }
void tetratemple1() { draw(k_tetratemple1, 15); }
// 25 wide leaves 26, so 13 on each side; the width includes the side wall, which puts the front of
// the temple left of the centre.
void tetratemple2() { draw(k_tetratemple2, 13); }

}  // namespace qov
