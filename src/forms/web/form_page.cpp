#include "forms/web/form_page.h"

#include <algorithm>
#include <vector>

#include "forms/web/canvas_painter.h"
#include "forms/web/page.h"
#include "forms/web/text.h"

namespace forms::web {

namespace {
std::uintptr_t handle(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
}  // namespace

std::vector<FormPage*>& FormPage::All() {
  static std::vector<FormPage*> pages;
  return pages;
}

FormPage::FormPage(TForm& form) : form_(form) {
  gw_form_create(handle(&form_));
  All().push_back(this);
}

FormPage::~FormPage() {
  std::erase(All(), this);
  gw_form_destroy(handle(&form_));
}

void FormPage::Sync() {
  const TSize client =
      monitor_.empty() ? form_.WindowClientSize() : TSize{monitor_.width(), monitor_.height()};
  const int left = monitor_.empty() ? form_.Left() : monitor_.left;
  const int top = monitor_.empty() ? form_.Top() : monitor_.top;
  gw_form_sync(handle(&form_), form_.Caption().c_str(), Rgb(form_.Color), left, top, client.width,
               client.height, !monitor_.empty());
  if (form_.IsMainForm()) gw_title(form_.Caption().c_str());
  Invalidate({0, 0, client.width, client.height});
  // The client area is exactly the size asked for; the layer hears of every new one.
  if (client != reported_) {
    reported_ = client;
    form_.ClientResized(client.width, client.height);
  }
}

void FormPage::Invalidate(const TRect& clientRect) {
  if (clientRect.empty()) return;
  const bool first = dirty_.empty();
  dirty_ = dirty_.united(clientRect);
  if (first) gw_form_invalidate(handle(&form_));
}

void FormPage::PaintDirty() {
  const TRect dirty = dirty_;
  dirty_ = {};
  if (dirty.empty()) return;
  CanvasPainter painter(handle(&form_), dirty);
  form_.Paint(painter, dirty);
}

void FormPage::SetFullScreen(const TRect& monitor) {
  monitor_ = monitor;
  Sync();
}

void FormPage::ViewportChanged() {
  if (!form_.FullScreen()) return;
  // The layer picks the monitor again, which is now the new viewport, and fits the zoom to it.
  form_.SetFullScreen(false);
  form_.SetFullScreen(true);
}

void FormPage::Show() {
  Sync();
  SyncTexts();
  gw_form_show(handle(&form_), 1, modal_);
}

void FormPage::Hide() { gw_form_show(handle(&form_), 0, 0); }

void FormPage::ShowFocus(TWinControl* control) { gw_form_focus(handle(&form_), handle(control)); }

void FormPage::AccessibleChanged(const TControl&) { SyncTexts(); }

// The painted texts, for screen readers, in the form's one order.
void FormPage::SyncTexts() {
  gw_form_texts_begin(handle(&form_));
  for (const TGraphicControl* c : form_.WindowlessControls()) {
    const std::string text = c->AccessibleText();
    if (text.empty() || !c->Visible()) continue;
    const TRect box = c->ShownPaintRect();
    gw_form_text(handle(&form_), text.c_str(), box.left, box.top, box.width(), box.height());
  }
}

void FormPage::RunModal() {
  modal_ = true;
  ended_ = false;
  Show();
  // The browser's thread cannot block: the C++ stack is set aside (Asyncify) while the page
  // goes on, and comes back here when EndModal wakes it.
  while (!ended_) gw_wait();
  modal_ = false;
}

void FormPage::EndModal() {
  ended_ = true;
  gw_wake();
}

}  // namespace forms::web
