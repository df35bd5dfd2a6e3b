/*
 * Backs each peer with entries in the backend's public maps, keyed by form or control and erased
 * when the peer goes, so tests read what the layer last told each window. Form peers answer modal
 * shows through the onModalForm script. Timer peers keep schedules in running_, which Advance
 * fires in due order on the virtual clock. RecordingPainter logs every drawing call with its clip,
 * keeping picture shapes so ColourAt can replay the calls for a pixel.
 */
#include "forms/headless/headless_backend.h"

#include <algorithm>
#include <limits>

#include "forms/button.h"
#include "forms/form.h"
#include "forms/headless/pixels.h"
#include "forms/panel.h"
#include "forms/progress_bar.h"
#include "forms/radio_button.h"
#include "forms/static_text.h"
#include "forms/timer.h"

namespace forms::headless {

namespace {

// Records the control's kind while the peer lives, and the pressed look it is told to show.
class ControlWindow : public ControlPeer {
 public:
  ControlWindow(TWinControl& control, HeadlessBackend& backend, const char* kind)
      : control_(control), backend_(backend) {
    backend_.peerKind[&control_] = kind;
  }
  ~ControlWindow() override {
    backend_.pressedShown.erase(&control_);
    backend_.peerKind.erase(&control_);
  }
  void Sync() override {}
  void ShowPressed(bool pressed) override { backend_.pressedShown[&control_] = pressed; }

 private:
  TWinControl& control_;
  HeadlessBackend& backend_;
};

class FormWindow : public FormPeer {
 public:
  FormWindow(TForm& form, HeadlessBackend& backend) : form_(form), backend_(backend) {}
  // Only the keyed entries go; invalidated is one shared log and keeps this form's rectangles.
  ~FormWindow() override {
    backend_.focusShown.erase(&form_);
    backend_.fullScreenOn.erase(&form_);
    backend_.scrollExtent.erase(&form_);
  }
  void Sync() override {}
  void Invalidate(const TRect& r) override { backend_.invalidated.push_back(r); }
  void ExtentChanged() override { backend_.scrollExtent[&form_] = form_.ScrollExtent(); }
  // The window system obliges at once: the client area is the whole monitor, or the layout's
  // again.
  void SetFullScreen(const TRect& monitor) override {
    backend_.fullScreenOn[&form_] = monitor;
    const TSize client =
        monitor.empty() ? form_.WindowClientSize() : TSize{monitor.width(), monitor.height()};
    form_.ClientResized(client.width, client.height);
  }
  void Show() override {}
  void Hide() override {}
  void ShowFocus(TWinControl* control) override { backend_.focusShown[&form_] = control; }
  // ended_ is cleared before the script runs, so only an EndModal during this show counts; a show
  // the script leaves open gets a close request, as from the close box.
  void RunModal() override {
    ++backend_.modalForms;
    ended_ = false;
    if (backend_.onModalForm) backend_.onModalForm(form_);
    if (!ended_) form_.CloseRequested();
  }
  void EndModal() override { ended_ = true; }

 private:
  TForm& form_;
  HeadlessBackend& backend_;
  bool ended_ = false;
};

}  // namespace

class HeadlessBackend::Timer : public TimerPeer {
 public:
  Timer(HeadlessBackend& backend, TTimer& timer) : backend_(backend), timer_(timer) {}
  // Erases the schedule, so Advance never fires a destroyed timer.
  ~Timer() override { Timer::Stop(); }
  void Start(int intervalMs) override {
    // A restart drops the old entry and takes a new, higher id, so at equal due times it fires
    // after timers started earlier.
    Stop();
    id_ = backend_.nextTimerId_++;
    backend_.running_[id_] = {&timer_, intervalMs, backend_.now_ + intervalMs};
  }
  void Stop() override { backend_.running_.erase(id_); }

 private:
  HeadlessBackend& backend_;
  TTimer& timer_;
  std::uint64_t id_ = std::numeric_limits<std::uint64_t>::max();
};

std::unique_ptr<FormPeer> HeadlessBackend::CreateFormPeer(TForm& form) {
  return std::make_unique<FormWindow>(form, *this);
}

std::unique_ptr<ControlPeer> HeadlessBackend::ControlPeerOf(TWinControl& control,
                                                            const char* kind) {
  return std::make_unique<ControlWindow>(control, *this, kind);
}

std::unique_ptr<ControlPeer> HeadlessBackend::CreateButtonPeer(TButton& button) {
  return ControlPeerOf(button, "button");
}

std::unique_ptr<ControlPeer> HeadlessBackend::CreateRadioButtonPeer(TRadioButton& radio) {
  return ControlPeerOf(radio, "radio button");
}

std::unique_ptr<ControlPeer> HeadlessBackend::CreateStaticTextPeer(TStaticText& text) {
  return ControlPeerOf(text, "static text");
}

std::unique_ptr<ControlPeer> HeadlessBackend::CreateProgressBarPeer(TProgressBar& bar) {
  return ControlPeerOf(bar, "progress bar");
}

std::unique_ptr<ControlPeer> HeadlessBackend::CreatePanelPeer(TPanel& panel) {
  return ControlPeerOf(panel, "panel");
}

std::unique_ptr<TimerPeer> HeadlessBackend::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<Timer>(*this, timer);
}

void HeadlessBackend::MessageBox(const MessageBoxLayout& box) {
  // place is optional: without it the box records an empty rectangle. The script sees the stored
  // copy.
  boxes.push_back({std::string(box.title), std::string(box.text), box.wrapWidth,
                   box.place ? box.place(messageBoxSize) : TRect{}});
  if (onMessageBox) onMessageBox(boxes.back());
}

TSize HeadlessBackend::MeasureText(const TFont& font, std::string_view text) {
  // A rough average glyph width; enough for sizes to follow the text and the font.
  const int px = font.pixelSize();
  // Integer maths, e.g. the default 11-pixel font makes "Hello" 5*11*5/10 = 27 wide (33 bold, at
  // six tenths) and 11*115/100 = 12 high.
  return {static_cast<int>(text.size()) * px * (font.Bold ? 6 : 5) / 10, px * 115 / 100};
}

int HeadlessBackend::WrappedTextHeight(const TFont& font, std::string_view text, int width) {
  const TSize line = MeasureText(font, text);
  // Lines round up: 27 pixels in a 10-pixel width take (27+9)/10 = 3 lines, 36 high. A width of
  // zero or less, or empty text, gives one line.
  const int lines = width > 0 ? (line.width + width - 1) / width : 1;
  return std::max(1, lines) * line.height;
}

void RecordingPainter::SetClip(const TRect& clip) { clip_ = clip; }

void RecordingPainter::FillRect(const TRect& box, const TColor& colour) {
  calls.push_back({"fill", box,
                   colour.isSystem()
                       ? "system " + std::to_string(int(colour.systemColor()))
                       : std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
                             std::to_string(colour.blue()),
                   clip_, colour, std::nullopt});
}

void RecordingPainter::FillPolygons(const TPolygonFill& fill) {
  // Copies into owned vectors, so ColourAt can test the shapes later without the caller's arrays.
  Shapes kept{{fill.shapes.begin(), fill.shapes.end()},
              {fill.polygonSizes.begin(), fill.polygonSizes.end()},
              {fill.points.begin(), fill.points.end()}};
  calls.push_back({"picture", fill.box, fill.picture ? std::string(fill.picture->name) : "", clip_,
                   TColor{}, std::move(kept)});
}

std::optional<TColor> RecordingPainter::ColourAt(int x, int y) const {
  // Newest call first: the first whose box, cut to its clip, holds the pixel decides; text is
  // skipped, and a picture's see-through pixels let older calls show.
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    const TRect shown = call->box.intersected(call->clip);
    if (!shown.contains(x, y)) continue;
    if (call->what == "fill") return call->colour;
    if (call->what != "picture") continue;
    const Shapes& s = *call->picture;
    const TPolygonFill fill{nullptr, call->box, s.shapes, s.polygonSizes, s.points};
    // Pixel centres, as PixelsOf samples them; the last shape is drawn on top, so it is tested
    // first.
    const float fx = static_cast<float>(x - call->box.left) + 0.5f;
    const float fy = static_cast<float>(y - call->box.top) + 0.5f;
    for (auto shape = s.shapes.rbegin(); shape != s.shapes.rend(); ++shape)
      if (Covers(fill, *shape, fx, fy)) return shape->colour;
  }
  return std::nullopt;
}

void RecordingPainter::DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                                const TRect& box) {
  // A centred caption logs e.g. as "OK | MS Sans Serif -11 centre".
  const char* align = layout.alignment == TAlignment::taCenter         ? "centre"
                      : layout.alignment == TAlignment::taRightJustify ? "right"
                                                                       : "left";
  calls.push_back({"text", box,
                   std::string(text) + " | " + font.Name + " " + std::to_string(font.Height) +
                       (font.Bold ? " bold" : "") + " " + align + (layout.wordWrap ? " wrap" : ""),
                   clip_, TColor{}, std::nullopt});
}

std::int64_t HeadlessBackend::NextTickIn() const {
  std::int64_t best = -1;
  for (const auto& [id, s] : running_)
    if (best < 0 || s.due - now_ < best) best = s.due - now_;
  return best;
}

void HeadlessBackend::Advance(std::int64_t ms) {
  const std::int64_t target = now_ + ms;
  for (;;) {
    auto earliest = running_.end();
    // A fresh scan each round, as a handler may add or erase timers; the strict < keeps the lowest
    // id among ties.
    for (auto it = running_.begin(); it != running_.end(); ++it)
      if (it->second.due <= target &&
          (earliest == running_.end() || it->second.due < earliest->second.due))
        earliest = it;
    if (earliest == running_.end()) break;
    now_ = earliest->second.due;
    // Rescheduled before firing, so the handler's own Stop or Start wins. Timers of 100 and 250 ms
    // under Advance(300) fire at 100, 200, 250 and 300.
    earliest->second.due += earliest->second.interval;
    earliest->second.timer->Fire();  // may stop or restart any timer
  }
  now_ = std::max(now_, target);  // a handler may have moved the clock on by itself
}

}  // namespace forms::headless
