#pragma once
// The browser backend: the page's elements, canvas, timers and boxes (library_gomblo.js),
// reached from C++ through page.h. Translation only: the layer decides every behaviour.
//
// The page is the desktop: one monitor, the browser's viewport, on which the main form is
// always full screen, so the layer fits the game to it and refits when the viewport changes.

#include <memory>
#include <string>

#include "forms/backend.h"

namespace forms::web {

class WebBackend : public Backend {
 public:
  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override;
  std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button) override;
  std::unique_ptr<ControlPeer> CreateRadioButtonPeer(TRadioButton& radio) override;
  std::unique_ptr<ControlPeer> CreateStaticTextPeer(TStaticText& text) override;
  std::unique_ptr<ControlPeer> CreateProgressBarPeer(TProgressBar& bar) override;
  std::unique_ptr<ControlPeer> CreatePanelPeer(TPanel& panel) override;
  std::unique_ptr<TimerPeer> CreateTimerPeer(TTimer& timer) override;

  void SetApplicationTitle(std::string_view title) override;
  // The page's icons are files of the site, made from the same drawing at build time.
  void SetApplicationIcon(const TIcon&) override {}
  void MessageBox(const MessageBoxLayout& box) override;
  int MessageTextWidth(std::string_view text) override;
  void Beep(std::string_view description) override;
  TSize MeasureText(const TFont& font, std::string_view text) override;
  int WrappedTextHeight(const TFont& font, std::string_view text, int width) override;
  // The viewport, in CSS pixels.
  TRect PrimaryScreen() override;
  // The browser runs the loop.
  void Run() override {}
  // A page cannot close itself: the game stops, the browser's full screen is left, and the
  // page shows that the game has ended where it has a place for that (page.js).
  void Quit() override;

  // The page's address's query (location.search), where a bookmark puts the game's options.
  std::string AddressQuery();
  // The page asks the browser for full screen at the child's first touch, click or key, the
  // only moment a browser grants it; until then the game plays fitted to the viewport. A locked
  // game's main window (TForm::KeptFullScreen) asks at every such moment while it is not.
  void AskForFullScreen();
};

}  // namespace forms::web
