// Running the real qovwin program step by step: answers are sent while it
// runs, so that its window can be looked at while it waits for the next one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qov::wintest {

class QovwinProcess {
 public:
  // Starts QOVWIN_BINARY in the directory. env: "NAME=value" sets a variable
  // for the program, "NAME" alone removes it. file_size_limit >= 0: the
  // largest file, in bytes, that the program may write (RLIMIT_FSIZE, with
  // SIGXFSZ ignored): a write beyond it fails as on a full disk.
  explicit QovwinProcess(const std::string& dir, const std::vector<std::string>& env = {},
                         long long file_size_limit = -1);
  ~QovwinProcess();
  QovwinProcess(const QovwinProcess&) = delete;
  QovwinProcess& operator=(const QovwinProcess&) = delete;

  void send(std::string_view text);
  // Reads the program's output until the text appears after everything seen
  // by the previous wait; false when the program ends or the time runs out.
  bool wait_for(std::string_view text, double seconds = 20);
  // Ends the input and waits for the program to end: its exit status, or -1
  // when it was killed (by a signal, or after the time ran out).
  int finish(double seconds = 20);
  const std::string& transcript() const { return out_; }

 private:
  bool read_some(int timeout_ms);
  int pid_ = -1, in_ = -1, outfd_ = -1;
  std::string out_;
  std::size_t seen_ = 0;
  int status_ = -1;
  bool done_ = false;
};

}  // namespace qov::wintest
