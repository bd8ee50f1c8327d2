// Fuzz target: the PostScript device's settings file "tavlib9_ini.txt",
// read when a plot file is opened. The bytes are the file. The page choice
// taken is 1 to 4; a file that did not give one is written again and then
// reads back as the choice taken; the plot file is finished.
#include <string>

#include "harness.h"
#include "platform/fortio.h"
#include "plot/plot.h"
#include "plot/postscript/postscript.h"

namespace {

void open_and_close_plot() {
  qov::FText<50> name("plot.ps");
  qov::plinit(name, 2);
  qov::plend();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qov;
  fuzz::setup();
  fuzz::begin_input({"initsio2", "trigoset", "splotattributes", "sqovplot"});
  fuzz::put_file("tavlib9_ini.txt", data, size);
  if (!fuzz::run_answers(open_and_close_plot, "\n\n\n\n\n\n"))
    fuzz::fail("the plot opening did not end on its answers");
  const int page = psparams_90.ipage;
  if (page < 1 || page > 4) fuzz::fail("page choice outside [1, 4]");
  // The settings file as it stands now gives the page choice taken.
  int choice = 0;
  if (fio::open(51, fuzz::scratch_path("tavlib9_ini.txt"), fio::Status::Old, fio::Action::Read) != fio::kOk ||
      fio::read_list(51, {choice}) != fio::kOk || choice != page)
    fuzz::fail("the settings file does not read back as the page choice taken");
  fio::close(51);
  fuzz::check_plot_file("plot.ps", false);
  return 0;
}
