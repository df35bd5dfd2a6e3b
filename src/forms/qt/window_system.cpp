#include "forms/qt/window_system.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#ifdef GOMBLO_X11
#include "forms/qt/form_window.h"
#include "forms/qt/x11/display_check.h"
#include "forms/qt/x11/lost_windows.h"
#endif

namespace forms::qt {

namespace {

QtMessageHandler toolkitMessages = nullptr;

// What the toolkit reported while it tried, plugin by plugin, to reach the window system,
// kept so that a failure can be told to the player as its real cause.
struct WindowSystemTrouble {
  QStringList causes;
  QString unreachedDisplay;
  bool displayFailed = false;
  QString lastDetail;
};
WindowSystemTrouble trouble;

QString quotedName(const QString& message) {
  const qsizetype open = message.indexOf(u'"');
  const qsizetype close = open < 0 ? -1 : message.indexOf(u'"', open + 1);
  return close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

QString displayCause(const QString& display) {
  if (display.isEmpty()) return QStringLiteral("no display found (DISPLAY is not set)");
  return QStringLiteral("the display %1 could not be reached").arg(display);
}

// The platform the player asked for, for a plugin that failed without saying more.
QString requestedPlatform() {
  const QString wanted = qEnvironmentVariable("QT_QPA_PLATFORM");
  return wanted.section(u';', 0, 0).section(u':', 0, 0).trimmed();
}

QString failureLine(const QString& fatal) {
  QStringList causes = trouble.causes;
  if (trouble.displayFailed) causes << displayCause(trouble.unreachedDisplay);
  if (causes.isEmpty()) {
    // The plugin itself gave up; its own words are the cause.
    QString what = fatal.section(u'\n', 0, 0).trimmed();
    while (what.endsWith(u'.') || what.endsWith(u'!')) what.chop(1);
    const QString platform = requestedPlatform();
    causes
        << (platform.isEmpty()
                ? QStringLiteral("the Qt platform plugin failed: %1").arg(what)
                : QStringLiteral("the Qt platform plugin \"%1\" failed: %2").arg(platform, what));
  }
  // A plugin that is not there is most often a misspelt name: list the ones that are.
  const QString availableTag = QStringLiteral("Available platform plugins are:");
  const qsizetype available = fatal.indexOf(availableTag);
  for (qsizetype i = causes.size() - 1; available >= 0 && i >= 0; --i) {
    if (!causes[i].endsWith(QStringLiteral("not installed"))) continue;
    QString names = fatal.mid(available + availableTag.size()).trimmed();
    if (names.endsWith(u'.')) names.chop(1);
    causes[i] += QStringLiteral(" (installed: %1)").arg(names);
    break;
  }
  return causes.join(QStringLiteral("; "));
}

// While the window system is being reached, a failure ends the program with one plain
// line that names the cause, instead of the toolkit's report and an abort; the toolkit's
// other chatter is not for players.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QByteArray category(context.category ? context.category : "");
  if (type == QtFatalMsg) {
    const QByteArray line = failureLine(message).toLocal8Bit();
    std::fprintf(stderr, "Gomblo cannot open its window: %s.\n", line.constData());
    std::_Exit(1);
  }
  // Platform plugins report under qt.qpa; some older ones only as uncategorised errors.
  if (!category.startsWith("qt.qpa") && type != QtCriticalMsg) return;
  if (category == "qt.qpa.xcb" &&
      message.startsWith(QStringLiteral("could not connect to display"))) {
    trouble.displayFailed = true;
    trouble.unreachedDisplay = message.section(u' ', 5).trimmed();
  } else if (category == "qt.qpa.plugin" &&
             message.startsWith(QStringLiteral("Could not find the Qt platform plugin"))) {
    trouble.causes << QStringLiteral("the Qt platform plugin \"%1\" is not installed")
                          .arg(quotedName(message));
  } else if (category == "qt.qpa.plugin" &&
             message.startsWith(QStringLiteral("Could not load the Qt platform plugin"))) {
    if (trouble.displayFailed) {
      // The plugin was fine; the display it was pointed at was not there.
      trouble.causes << displayCause(trouble.unreachedDisplay);
      trouble.displayFailed = false;
    } else {
      QString cause = QStringLiteral("the Qt platform plugin \"%1\" was found but could not start")
                          .arg(quotedName(message));
      if (!trouble.lastDetail.isEmpty()) cause += QStringLiteral(" (%1)").arg(trouble.lastDetail);
      trouble.causes << cause;
    }
  } else {
    trouble.lastDetail = message.trimmed();
    return;
  }
  trouble.lastDetail.clear();
}

bool haveDisplay() {
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// Screens the toolkit cannot paint in colour (8-bit palettes, grey scales) and the program's
// windows destroyed from outside are an X server's matters; a build without X11 goes without
// both checks.
#ifdef GOMBLO_X11
bool windowsDrawInColour() { return x11::windowsDrawInColour(); }
std::unique_ptr<QAbstractNativeEventFilter> windowSystemWatch() {
  return std::make_unique<x11::LostWindowWatch>([](QWidget& window) {
    if (auto* form = dynamic_cast<FormWindow*>(&window))
      form->windowDestroyed();
    else
      window.close();
  });
}
#else
bool windowsDrawInColour() { return true; }
std::unique_ptr<QAbstractNativeEventFilter> windowSystemWatch() { return nullptr; }
#endif

}  // namespace

std::unique_ptr<WindowSystem> WindowSystem::Open(int& argc, char** argv) {
  if (!haveDisplay()) {
    std::fprintf(stderr, "Gomblo needs a graphical desktop: %s.\n",
                 displayCause(QString()).toLocal8Bit().constData());
    return nullptr;
  }
  toolkitMessages = qInstallMessageHandler(startupMessages);
  std::unique_ptr<WindowSystem> opened(new WindowSystem(argc, argv));
  if (!QGuiApplication::primaryScreen()) {
    // The plugin started but has nowhere to show a window (a frame buffer that is not there).
    QString cause = QStringLiteral("the Qt platform plugin \"%1\" found no screen")
                        .arg(QGuiApplication::platformName());
    if (!trouble.lastDetail.isEmpty()) cause += QStringLiteral(" (%1)").arg(trouble.lastDetail);
    std::fprintf(stderr, "Gomblo cannot open its window: %s.\n", cause.toLocal8Bit().constData());
    // Ends as a failed start does: the half-started plugin is not worth tearing down.
    std::_Exit(1);
  }
  if (!windowsDrawInColour()) {
    std::fputs(
        "Gomblo cannot draw on this display: it needs a screen with thousands of colours "
        "(16-bit colour or more).\n",
        stderr);
    return nullptr;
  }
  qInstallMessageHandler(toolkitMessages);
  opened->watch_ = windowSystemWatch();
  if (opened->watch_) QCoreApplication::instance()->installNativeEventFilter(opened->watch_.get());
  return opened;
}

}  // namespace forms::qt
