// A data race of our own, on purpose: .ci/steps/52-threads runs this under ThreadSanitizer and
// expects tests/threads/tsan_reports.py to count its report as ours, so that a judge that sets
// everything aside cannot pass unseen. Built only with GOMBLO_SANITIZE_THREAD.

#include <thread>

namespace {

int shared = 0;  // written by two threads with nothing between them

}  // namespace

int main() {
  std::thread other([] { shared = 1; });
  shared = 2;
  other.join();
  return shared == 0 ? 1 : 0;
}
