// What the page reports, handed to the layer unchanged: the exports library_gomblo.js calls
// with the handles it was given (the C++ peers' addresses).
#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

#include "forms/button.h"
#include "forms/timer.h"
#include "forms/web/form_page.h"
#include "forms/web/page.h"
#include "forms/web/translate.h"

using forms::TForm;
using forms::TWinControl;

namespace {

TForm& formOf(std::uintptr_t h) { return *reinterpret_cast<TForm*>(h); }

// The page's pointer capture follows the layer's.
void showCapture(TForm& form) {
  gw_form_capture(reinterpret_cast<std::uintptr_t>(&form), form.HasCapture());
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void gomblo_paint(std::uintptr_t form) {
  if (auto* page = dynamic_cast<forms::web::FormPage*>(formOf(form).Peer())) page->PaintDirty();
}

// action: 0 down, 1 move, 2 up; madeOfTouch: the browser made this mouse event of a touch.
EMSCRIPTEN_KEEPALIVE void gomblo_mouse(std::uintptr_t form, int action, int button, int keys,
                                       int buttons, int doubleClick, int x, int y,
                                       int madeOfTouch) {
  const auto b = forms::web::ButtonOf(button);
  if (action != 1 && !b) return;
  TForm& f = formOf(form);
  f.DispatchMouse(static_cast<forms::MouseAction>(action), b.value_or(forms::TMouseButton::mbLeft),
                  forms::web::ShiftOf(keys, buttons, doubleClick), x, y,
                  madeOfTouch ? forms::MouseOrigin::Touch : forms::MouseOrigin::Pointer);
  showCapture(f);
}

// The browser took the capture away (its own interface, another window): the layer ends the
// press by its rule.
EMSCRIPTEN_KEEPALIVE void gomblo_capture_lost(std::uintptr_t form) {
  TForm& f = formOf(form);
  f.CaptureLost();
  showCapture(f);
}

// phase: 0 down, 1 move, 2 up.
EMSCRIPTEN_KEEPALIVE void gomblo_touch(std::uintptr_t form, int id, int phase, int keys, int x,
                                       int y) {
  formOf(form).DispatchTouch(id, static_cast<forms::TouchPhase>(phase),
                             forms::web::ShiftOf(keys, 0, false), x, y);
}

EMSCRIPTEN_KEEPALIVE void gomblo_touch_cancelled(std::uintptr_t form) {
  formOf(form).TouchCancelled();
}

// Returns whether the windows took the key (the page then keeps it from the browser).
EMSCRIPTEN_KEEPALIVE int gomblo_key(std::uintptr_t form, const char* key, int keys, int repeat) {
  const auto k = forms::web::KeyOf(key);
  if (!k) return 0;
  formOf(form).KeyPressed(*k, forms::web::ShiftOf(keys, 0, false), repeat != 0);
  return 1;
}

// A mouse press on a control's element: the layer decides whether it takes the focus.
EMSCRIPTEN_KEEPALIVE void gomblo_control_pressed(std::uintptr_t control) {
  reinterpret_cast<TWinControl*>(control)->SetFocus();
}

// A click on a button's or radio button's element (the mouse, a screen reader).
EMSCRIPTEN_KEEPALIVE void gomblo_control_clicked(std::uintptr_t control) {
  auto* c = reinterpret_cast<TWinControl*>(control);
  if (c->Enabled()) c->Click();
}

EMSCRIPTEN_KEEPALIVE void gomblo_close(std::uintptr_t form) { formOf(form).CloseRequested(); }

EMSCRIPTEN_KEEPALIVE void gomblo_timer(std::uintptr_t timer) {
  reinterpret_cast<forms::TTimer*>(timer)->Fire();
}

// Whether a window of the page must stay full screen (a locked game's main window): asked at
// each gesture of the child's, and at F11, which then leaves nothing.
EMSCRIPTEN_KEEPALIVE int gomblo_keeps_full_screen() {
  for (const forms::web::FormPage* page : forms::web::FormPage::All())
    if (page->Form().KeptFullScreen()) return 1;
  return 0;
}

EMSCRIPTEN_KEEPALIVE void gomblo_viewport() {
  // A copy: refitting a window may make or free none, but the list is the pages' own.
  const std::vector<forms::web::FormPage*> pages = forms::web::FormPage::All();
  for (forms::web::FormPage* page : pages) page->ViewportChanged();
}

}  // extern "C"
