#include "forms/qt/qt_backend.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>

#include "forms/form.h"
#include "forms/qt/accessibility.h"
#include "forms/qt/control_peers.h"
#include "forms/qt/form_window.h"
#include "forms/qt/message_box.h"
#include "forms/qt/translate.h"
#include "forms/qt/window_icon.h"
#include "forms/timer.h"

namespace forms::qt {

namespace {

class QtTimerPeer : public TimerPeer {
 public:
  explicit QtTimerPeer(TTimer& timer) {
    qtimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&qtimer_, &QTimer::timeout, [&timer] { timer.Fire(); });
  }
  void Start(int intervalMs) override { qtimer_.start(intervalMs); }
  void Stop() override { qtimer_.stop(); }

 private:
  QTimer qtimer_;
};

}  // namespace

QtBackend::QtBackend() {
  // The classic look, with its thin frames: every control was sized and placed in it, and
  // the wider frames of other styles would crowd the narrow side strip.
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
  }
  // The layer decides when the program ends (closing the main window), not Qt.
  QApplication::setQuitOnLastWindowClosed(false);
  installAccessibility();
  setBellPlayers(createDesktopBell(), std::make_unique<ToolkitBeep>());
}

void QtBackend::setBellPlayers(std::unique_ptr<SoundPlayer> desktop,
                               std::unique_ptr<SoundPlayer> fallback) {
  bell_.reset();  // the old bell's thread ends before the new one starts
  bell_ = std::make_unique<Bell>(std::move(desktop), std::move(fallback));
}

std::unique_ptr<FormPeer> QtBackend::CreateFormPeer(TForm& form) {
  return std::make_unique<QtFormPeer>(form);
}

std::unique_ptr<ControlPeer> QtBackend::CreateButtonPeer(TButton& button) {
  return createButtonPeer(button);
}

std::unique_ptr<ControlPeer> QtBackend::CreateRadioButtonPeer(TRadioButton& radio) {
  return createRadioButtonPeer(radio);
}

std::unique_ptr<ControlPeer> QtBackend::CreateStaticTextPeer(TStaticText& text) {
  return createStaticTextPeer(text);
}

std::unique_ptr<ControlPeer> QtBackend::CreateProgressBarPeer(TProgressBar& bar) {
  return createProgressBarPeer(bar);
}

std::unique_ptr<ControlPeer> QtBackend::CreatePanelPeer(TPanel& panel) {
  return createPanelPeer(panel);
}

std::unique_ptr<TimerPeer> QtBackend::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<QtTimerPeer>(timer);
}

void QtBackend::SetApplicationTitle(std::string_view title) {
  // The window system groups the program's windows under this name (the X window class).
  QApplication::setApplicationName(toQString(title));
}

void QtBackend::SetApplicationIcon(const TIcon& icon) {
  setApplicationIcon(icon);
  // Windows already painted show it at once; the others once their first paint is over.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<FormWindow*>(widget)) window->showIcon();
}

void QtBackend::MessageBox(const MessageBoxLayout& layout) {
  forms::qt::MessageBox box(toQString(layout.title), toQString(layout.text), layout.wrapWidth,
                            layout.place);
  if (onMessageBoxShown) QTimer::singleShot(0, &box, [this, &box] { onMessageBoxShown(box); });
  box.exec();
}

int QtBackend::MessageTextWidth(std::string_view text) {
  return forms::qt::MessageBox::textWidth(toQString(text));
}

void QtBackend::Beep(std::string_view description) { bell_->Ring(description); }

TSize QtBackend::MeasureText(const TFont& font, std::string_view text) {
  const QFontMetrics metrics(toQFont(font));
  return {metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

int QtBackend::WrappedTextHeight(const TFont& font, std::string_view text, int width) {
  const QFontMetrics metrics(toQFont(font));
  return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, toQString(text))
      .height();
}

TRect QtBackend::PrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? fromQRect(screen->geometry()) : TRect{};
}

std::vector<TRect> QtBackend::Monitors() {
  std::vector<TRect> out;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) out.push_back(fromQRect(primary->geometry()));
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != primary) out.push_back(fromQRect(screen->geometry()));
  return out;
}

void QtBackend::Run() { QApplication::exec(); }

// exit, not quit: Qt's quit first asks every window to close, and the layer has decided
// already (a locked game's window refuses its close, and would keep the program running). Only
// while a loop runs, as quit does: exit outside one would end every loop started later at once.
void QtBackend::Quit() {
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace forms::qt
