/*
 * Builds the browser's peers and forwards the other backend calls to page functions: forms become
 * FormPage objects, controls come from the element factories, and timers are PageTimer objects
 * that keep the page's timer id. Strings cross as NUL-terminated copies, and MessageBox holds its
 * caller in gw_wait until the page wakes it.
 */
#include "forms/web/web_backend.h"

#include <cstdlib>

#include "forms/timer.h"
#include "forms/web/control_peers.h"
#include "forms/web/form_page.h"
#include "forms/web/page.h"
#include "forms/web/text.h"

namespace forms::web {

namespace {

// id_ is 0 while no page timer runs; Start stops the running one first, so restarting replaces the
// interval instead of adding a second timer.
class PageTimer : public TimerPeer {
 public:
  explicit PageTimer(TTimer& timer) : timer_(timer) {}
  // Stops the page timer so it is not left running once the peer is gone.
  ~PageTimer() override { PageTimer::Stop(); }
  void Start(int intervalMs) override {
    Stop();
    id_ = gw_timer_start(reinterpret_cast<std::uintptr_t>(&timer_), intervalMs);
  }
  void Stop() override {
    if (id_) gw_timer_stop(id_);
    id_ = 0;
  }

 private:
  TTimer& timer_;
  int id_ = 0;
};

}  // namespace

std::unique_ptr<FormPeer> WebBackend::CreateFormPeer(TForm& form) {
  return std::make_unique<FormPage>(form);
}

std::unique_ptr<ControlPeer> WebBackend::CreateButtonPeer(TButton& button) {
  return CreateButtonElement(button);
}
std::unique_ptr<ControlPeer> WebBackend::CreateRadioButtonPeer(TRadioButton& radio) {
  return CreateRadioElement(radio);
}
std::unique_ptr<ControlPeer> WebBackend::CreateStaticTextPeer(TStaticText& text) {
  return CreateStaticTextElement(text);
}
std::unique_ptr<ControlPeer> WebBackend::CreateProgressBarPeer(TProgressBar& bar) {
  return CreateProgressBarElement(bar);
}
std::unique_ptr<ControlPeer> WebBackend::CreatePanelPeer(TPanel& panel) {
  return CreatePanelElement(panel);
}

std::unique_ptr<TimerPeer> WebBackend::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<PageTimer>(timer);
}

void WebBackend::SetApplicationTitle(std::string_view title) { gw_title(CString(title).c_str()); }

void WebBackend::MessageBox(const MessageBoxLayout& box) {
  const int outer =
      gw_box_open(CString(box.title).c_str(), CString(box.text).c_str(), box.wrapWidth);
  if (box.place) {
    // The outer size arrives packed as width * 65536 + height: 300 by 120 arrives as 19660920 and
    // splits back to {300, 120}.
    const TRect place = box.place({outer / 65536, outer % 65536});
    gw_box_place(place.left, place.top);
  }
  // Enter, Esc or the OK button close it; until then the page runs on without this call.
  gw_wait();
  gw_box_close();
}

int WebBackend::MessageTextWidth(std::string_view text) {
  return gw_box_text_width(CString(text).c_str());
}

void WebBackend::Beep(std::string_view) { gw_beep(); }

TSize WebBackend::MeasureText(const TFont& font, std::string_view text) {
  return {gw_text_width(CString(text).c_str(), font.pixelSize(), font.Bold),
          gw_text_height(font.pixelSize(), font.Bold)};
}

int WebBackend::WrappedTextHeight(const TFont& font, std::string_view text, int width) {
  return gw_wrapped_height(CString(text).c_str(), font.pixelSize(), font.Bold, width);
}

void WebBackend::Quit() { gw_quit(); }

std::string WebBackend::AddressQuery() {
  char* query = gw_address_query();
  // A null query becomes an empty string; std::free accepts null, so the free is done either way.
  std::string text = query ? query : "";
  std::free(query);
  return text;
}

void WebBackend::AskForFullScreen() { gw_ask_full_screen(); }

TRect WebBackend::PrimaryScreen() { return {0, 0, gw_viewport_width(), gw_viewport_height()}; }

}  // namespace forms::web
