#pragma once
// The Qt 6 Widgets backend: one native window per form, native widgets for the
// windowed controls, QTimer, the plain message box and the bell.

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
