#pragma once
// A backend without a screen: a virtual clock, recorded message boxes and beeps,
// and scripted answers for modal forms. Fast and deterministic, for tests and benchmarks.
//
// What it implements, of forms/backend.h: every call, and each one only as far as a test can
// read it back: peers that write down what they were told (the call that made each one, the
// focus, the pressed look, full screen, the scroll extent), repaints and paint calls with the
// pixels they leave (RecordingPainter), boxes and beeps, text measured as six pixels a
// character, the monitors a test sets, timers on a virtual clock (Advance), and modal shows
// answered by a script (onMessageBox, onModalForm).
//
// What it does not: show anything, or report any input by itself; a test reports it to the
// form as a backend would (DispatchMouse, DispatchTouch, TouchCancelled, CaptureLost,
// KeyPressed, ClientResized). It is the template for a new backend: the calls to implement
// are all here, with nothing of a window system around them (docs/ARCHITECTURE.md, "Adding a
// backend").

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/backend.h"

namespace forms::headless {

// Writes down every drawing call, one line each, so tests can read how a window was painted,
// and keeps what was filled, so they can look at the pixels it left.
class RecordingPainter : public forms::Painter {
 public:
  void SetClip(const TRect& clip) override;
  void FillRect(const TRect& box, const TColor& colour) override;
  void FillPolygons(const TPolygonFill& fill) override;
  void DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                const TRect& box) override;

  // A picture's shapes as they were handed over.
  struct Shapes {
    std::vector<TFilledShape> shapes;
    std::vector<std::uint16_t> polygonSizes;
    std::vector<TPointF> points;
  };
  struct Call {
    std::string what;  // "fill", "picture" or "text"
    TRect box;
    std::string detail;  // the colour; the picture's name; the text, font, alignment and wrap
    TRect clip;          // the clip in force
    TColor colour;       // of a fill
    std::optional<Shapes> picture;
  };
  std::vector<Call> calls;

  // The colour the calls so far leave at the centre of the client pixel (x, y), or none where
  // they paint nothing. Text is not drawn here.
  std::optional<TColor> ColourAt(int x, int y) const;

 private:
  TRect clip_{};
};

class HeadlessBackend : public forms::Backend {
 public:
  struct Box {
    std::string title, text;
    int wrapWidth = 0;
    TRect place;  // where the layer put a box of messageBoxSize
  };

  // --- Virtual clock.
  std::int64_t Now() const { return now_; }
  std::int64_t NowMs() override { return now_; }
  // Moves the clock on by `ms`, firing every tick that falls due, in time order.
  void Advance(std::int64_t ms);
  // Time until the earliest running timer ticks, or -1 when none runs.
  std::int64_t NextTickIn() const;

  // --- What the player saw and heard.
  std::vector<Box> boxes;
  int beeps = 0;
  std::string lastBeepDescription;
  // Every client rectangle a form asked to have repainted, in order.
  std::vector<TRect> invalidated;
  // The control each form shows the focus on, or none.
  std::map<const TForm*, const TWinControl*> focusShown;
  // The monitor each form's window was last told to cover (empty: windowed again).
  std::map<const TForm*, TRect> fullScreenOn;
  // The extent each form's canvas was last told to reach for its scroll bars.
  std::map<const TForm*, TSize> scrollExtent;
  // Whether each control a finger has pressed shows itself pressed now.
  std::map<const TWinControl*, bool> pressedShown;
  // The kind each windowed control's peer was made as ("button", "radio button", "static
  // text", "progress bar", "panel"), while it has one.
  std::map<const TWinControl*, std::string> peerKind;
  // Called while a message box is up, before it is closed.
  std::function<void(const Box&)> onMessageBox;
  // Called while a form is shown modally; it answers by closing the form (a button,
  // a key, the close box). A form left open is closed with its close box.
  std::function<void(TForm&)> onModalForm;
  int modalForms = 0;

  // --- forms::Backend
  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override;
  std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button) override;
  std::unique_ptr<ControlPeer> CreateRadioButtonPeer(TRadioButton& radio) override;
  std::unique_ptr<ControlPeer> CreateStaticTextPeer(TStaticText& text) override;
  std::unique_ptr<ControlPeer> CreateProgressBarPeer(TProgressBar& bar) override;
  std::unique_ptr<ControlPeer> CreatePanelPeer(TPanel& panel) override;
  std::unique_ptr<TimerPeer> CreateTimerPeer(TTimer& timer) override;
  void SetApplicationTitle(std::string_view title) override { applicationTitle = title; }
  void SetApplicationIcon(const TIcon& icon) override { applicationIcon = &icon; }
  void MessageBox(const MessageBoxLayout& box) override;
  // Six pixels a character.
  int MessageTextWidth(std::string_view text) override { return static_cast<int>(text.size()) * 6; }
  void Beep(std::string_view description) override {
    ++beeps;
    lastBeepDescription = description;
  }
  TSize MeasureText(const TFont& font, std::string_view text) override;
  int WrappedTextHeight(const TFont& font, std::string_view text, int width) override;
  TRect PrimaryScreen() override { return primaryScreen; }
  std::vector<TRect> Monitors() override {
    return monitors.empty() ? std::vector<TRect>{primaryScreen} : monitors;
  }
  void Run() override {}
  void Quit() override { quitRequested = true; }

  // One monitor of 1920 x 1080 unless a test sets up another.
  TRect primaryScreen{0, 0, 1920, 1080};
  // Every monitor, the primary one first; none: the primary one alone.
  std::vector<TRect> monitors;
  // The outer size the platform's message box takes, for the layer to place it.
  TSize messageBoxSize{300, 100};
  std::string applicationTitle;
  const TIcon* applicationIcon = nullptr;
  bool quitRequested = false;

 private:
  class Timer;
  struct Schedule {
    TTimer* timer;
    int interval;
    std::int64_t due;
  };
  std::unique_ptr<ControlPeer> ControlPeerOf(TWinControl& control, const char* kind);
  std::int64_t now_ = 0;
  std::map<std::uint64_t, Schedule> running_;  // by timer id, so ties fire in start order
  std::uint64_t nextTimerId_ = 0;
};

}  // namespace forms::headless
