// Fuzz target: the window device's settings file "menhal1_ini.txt". The
// bytes are the file; a record that reads gives one digit per setting. The
// read touches no block of the program: no start-up is needed before it.
#include "harness.h"
#include "platform/fortio.h"
#include "plot/quartz/quartz.h"

namespace {

int isetup = -1, ialias = -1;
bool read_ok = false;
void read_settings() { read_ok = qov::qzreadsettings(isetup, ialias); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qov;
  fuzz::setup();
  fuzz::begin_input_bare();
  fuzz::put_file("menhal1_ini.txt", data, size);
  isetup = ialias = -1;
  if (!fuzz::run_answers(read_settings, "")) fuzz::fail("reading the settings stopped the program");
  if (read_ok && (isetup < 0 || isetup > 9 || ialias < 0 || ialias > 9)) fuzz::fail("a setting is not one digit");
  if (!read_ok && (isetup != -1 || ialias != -1)) fuzz::fail("a failed read changed the settings");
  if (fio::is_open(50)) fuzz::fail("the settings unit is left open");
  return 0;
}
