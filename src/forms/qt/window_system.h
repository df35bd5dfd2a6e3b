#pragma once
// Opening the toolkit on the window system. Where no window can open (no display, a platform
// plugin missing or failing, no screen, a screen without colours) the player reads one plain
// line that names the cause, instead of the toolkit's report and an abort.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <memory>

namespace forms::qt {

class WindowSystem {
 public:
  // The toolkit's application, ready for the backend; or null once the line saying why no
  // window can open has been printed, and the program should end with status 1.
  static std::unique_ptr<WindowSystem> Open(int& argc, char** argv);

  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

 private:
  WindowSystem(int& argc, char** argv) : application_(argc, argv) {}

  QApplication application_;
  // What the window system needs watched for the program's sake, where it needs anything.
  std::unique_ptr<QAbstractNativeEventFilter> watch_;
};

}  // namespace forms::qt
