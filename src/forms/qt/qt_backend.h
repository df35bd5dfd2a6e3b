#pragma once
// The Qt 6 Widgets backend: one native window per form, native widgets for the
// windowed controls, QTimer, the plain message box and the bell.
//
// What it implements, of forms/backend.h: every call. A form is a top-level QWidget whose
// client area is a canvas in a scroll area (form_window.*): the canvas paints the windowless
// controls through a QtPainter and reports the mouse (a mouse made of a touch marked so),
// every touch point, a cancelled touch and each size it is given; the window reports the keys
// of all its widgets before they act, the close box, and its deactivation as a lost capture
// (TForm::CaptureLost). A windowed control is a QWidget of its kind (control_peers.*): a push
// button painting a glyph button's glyph and caption where the layer lays them out, a radio
// button that never checks itself, a label, a bar painted with the layer's filled part, a
// raised frame. Full screen is Qt's full-screen window state; the message box is a QDialog
// laid out as the layer says; the bell is the desktop's sound theme through libcanberra,
// loaded at the first bell, with the toolkit's beep to fall back on.
//
// What it does not: decide anything the layer decides. It grabs no mouse itself (Qt's
// implicit grab keeps a press on the canvas while a button is held), and leaves the frame to
// the window manager, whose size Qt learns only once a window is up: until then a window is
// placed with another shown window's frame, or the classic one (PlaceFrame). A pen is
// whatever Qt makes of it (a mouse).

#include <functional>
#include <memory>

#include "forms/backend.h"
#include "forms/qt/bell.h"

class QDialog;

namespace forms::qt {

class QtBackend : public forms::Backend {
 public:
  // Sets the classic look and the program's identity; a QApplication must exist.
  QtBackend();

  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override;
  std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button) override;
  std::unique_ptr<ControlPeer> CreateRadioButtonPeer(TRadioButton& radio) override;
  std::unique_ptr<ControlPeer> CreateStaticTextPeer(TStaticText& text) override;
  std::unique_ptr<ControlPeer> CreateProgressBarPeer(TProgressBar& bar) override;
  std::unique_ptr<ControlPeer> CreatePanelPeer(TPanel& panel) override;
  std::unique_ptr<TimerPeer> CreateTimerPeer(TTimer& timer) override;
  void SetApplicationTitle(std::string_view title) override;
  void MessageBox(const MessageBoxLayout& layout) override;
  int MessageTextWidth(std::string_view text) override;
  void Beep(std::string_view description) override;
  void SetApplicationIcon(const TIcon& icon) override;
  TSize MeasureText(const TFont& font, std::string_view text) override;
  int WrappedTextHeight(const TFont& font, std::string_view text, int width) override;
  TRect PrimaryScreen() override;
  std::vector<TRect> Monitors() override;
  void Run() override;
  void Quit() override;

  // Called with each message box once it is up (tests answer it from here).
  std::function<void(QDialog&)> onMessageBoxShown;
  // Rings the bell on these from now on (tests listen to it this way).
  void setBellPlayers(std::unique_ptr<SoundPlayer> desktop, std::unique_ptr<SoundPlayer> fallback);

 private:
  std::unique_ptr<Bell> bell_;
};

}  // namespace forms::qt
