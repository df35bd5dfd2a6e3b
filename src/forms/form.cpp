#include "forms/form.h"

#include <algorithm>

#include "forms/backend.h"
#include "forms/placement.h"

namespace forms {

TForm::TForm(TComponent* owner) : TWinControl(owner), host_(HostOf(owner)) {
  ownSite_ = this;
  SetVisible(false);
  host_.AddForm(*this);
  SetPeer(host_.Backend().CreateFormPeer(*this));
}

TForm::~TForm() {
  DestroyComponents();
  host_.RemoveForm(*this);
  ownSite_ = nullptr;  // what is left of it is no form
}

void TForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Sync();
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
}

void TForm::PlaceOnFirstShow() {
  if (shownOnce_) return;
  shownOnce_ = true;
  // The primary monitor, where the message boxes go too: with two monitors a window centred on
  // the whole desktop would straddle the seam between them. A window opened over the
  // full-screen main window goes to the middle of its monitor, at its scale, so that a child
  // sees it as large as the game.
  TRect screen = Backend().PrimaryScreen();
  const TForm* main = host_.MainForm();
  if (main && main != this && main->FullScreen()) {
    screen = main->FullScreenMonitor();
    SetZoom(main->Zoom().WithoutOffset());
  }
  if (Position == TPosition::poDesktopCenter) {
    const TRect outer = OuterBox();
    const TRect place = CentredOn(screen, {outer.width(), outer.height()});
    SetBounds(place.left, place.top, Width(), Height());
  }
  // Asked for before the first show: it starts full screen on the monitor it was placed on.
  if (fullScreen_) ApplyFullScreen();
}

TSize TForm::WindowClientSize() const {
  return zoom_.ToWindow(TSize{ClientWidth(), ClientHeight()});
}

TRect TForm::OuterBox() const {
  const TSize client = WindowClientSize();
  return {Left(), Top(), Left() + client.width + (Width() - ClientWidth()),
          Top() + client.height + (Height() - ClientHeight())};
}

TSize TForm::ScrollExtent() const {
  if (fullScreen_) return {};
  return zoom_.ToWindow(ContentExtent());
}

void TForm::SetZoom(const TZoom& zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // Every native control takes its scaled box and font, and the whole window is painted anew.
  std::vector<TWinControl*> windowed = TabOrderList();
  for (TWinControl* w : windowed) w->Sync();
  if (!Peer()) return;
  Sync();
  const TSize client = WindowClientSize();
  formPeer()->Invalidate({0, 0, std::max(client.width, clientSize_.width),
                          std::max(client.height, clientSize_.height)});
}

void TForm::SetFullScreen(bool on) {
  if (on == fullScreen_) return;
  if (!on && KeptFullScreen()) return;
  fullScreen_ = on;
  if (on) {
    // Before the first show the window's place is not known yet: Show decides then.
    if (shownOnce_) ApplyFullScreen();
  } else {
    monitor_ = {};
    SetZoom({});
    if (Peer()) formPeer()->SetFullScreen({});
  }
  lastExtent_ = {-1, -1};  // the scroll bars go, or come back for what reaches past the edges
  ExtentMayHaveChanged();
}

void TForm::ApplyFullScreen() {
  forms::Backend& backend = Backend();
  TRect frame = Peer() ? formPeer()->Frame() : TRect{};
  if (frame.empty()) frame = BoundsRect();
  monitor_ = MonitorOf(backend.Monitors(), frame, backend.PrimaryScreen());
  // The zoom follows the size the window system reports; until then the window is as it was.
  if (Peer()) formPeer()->SetFullScreen(monitor_);
}

void TForm::WindowStateChanged(bool minimised, bool fullScreen) {
  if (!fullScreen_ || !KeptFullScreen()) return;
  // Asked again on the monitor it covered: a minimised window's own place says nothing.
  if ((minimised || !fullScreen) && Peer()) formPeer()->SetFullScreen(monitor_);
}

void TForm::ClientResized(int width, int height) {
  clientSize_ = {width, height};
  if (fullScreen_) SetZoom(TZoom::Fit({ClientWidth(), ClientHeight()}, clientSize_));
}

std::vector<TWinControl*> TForm::TabOrderList() const {
  std::vector<TWinControl*> out;
  const auto add = [&out](const TWinControl& parent, const auto& self) -> void {
    std::vector<TWinControl*> children;
    for (TControl* c : parent.Controls())
      if (auto* w = dynamic_cast<TWinControl*>(c)) children.push_back(w);
    std::stable_sort(
        children.begin(), children.end(),
        [](const TWinControl* a, const TWinControl* b) { return a->TabOrder < b->TabOrder; });
    for (TWinControl* w : children) {
      out.push_back(w);
      self(*w, self);
    }
  };
  add(*this, add);
  return out;
}

void TForm::SetActive(TWinControl* control) {
  active_ = control;
  if (Peer()) formPeer()->ShowFocus(control);
}

void TForm::FocusControl(TWinControl* control) {
  if (!control) {
    if (active_) SetActive(nullptr);
    return;
  }
  if (control == this || control->Site() != this || !control->CanFocus()) return;
  if (control != active_) SetActive(control);
}

void TForm::FocusMayHaveGone() {
  // No other control takes the focus over: keys reach nothing until Tab or a click gives
  // it to a control again, so a key meant for a button that went away does nothing else.
  if (active_ && !active_->CanFocus()) SetActive(nullptr);
}

void TForm::SelectNext(bool forward) {
  std::vector<TWinControl*> order = TabOrderList();
  if (!forward) std::reverse(order.begin(), order.end());
  const auto current = std::find(order.begin(), order.end(), active_);
  // From no focus the first tab stop (the last, going back) comes first.
  const std::size_t start =
      current == order.end() ? 0 : static_cast<std::size_t>(current - order.begin()) + 1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    TWinControl* w = order[(start + i) % order.size()];
    if (w->TabStop && w->CanFocus()) {
      FocusControl(w);
      return;
    }
  }
}

void TForm::FocusFirst() {
  if (active_ && active_->CanFocus()) return;
  active_ = nullptr;
  SelectNext(true);
}

void TForm::Show() {
  PlaceOnFirstShow();
  SetVisible(true);
  formPeer()->Show();
  FocusFirst();
}

void TForm::Hide() {
  SetVisible(false);
  formPeer()->Hide();
}

TModalResult TForm::ShowModal() {
  host_.BeginModal(this);
  modalResult_ = mrNone;
  modal_ = true;
  PlaceOnFirstShow();
  SetVisible(true);
  FocusFirst();
  formPeer()->RunModal();
  modal_ = false;
  Hide();
  host_.EndModal(this);
  return modalResult_;
}

void TForm::SetModalResult(TModalResult r) {
  modalResult_ = r;
  if (modal_ && r != mrNone) formPeer()->EndModal();
}

void TForm::CloseRequested() {
  if (modal_)
    SetModalResult(mrCancel);
  else if (IsMainForm()) {
    // A child's Alt+F4 or a tap on the close box leaves a locked game as it is.
    if (!host_.Lock().Locked()) host_.Terminate();
  } else
    Hide();
}

void TForm::WindowDestroyed() {
  if (IsMainForm() && !modal_)
    host_.Terminate();
  else
    CloseRequested();
}

TWinControl* TForm::ControlAnswering(TKey key) const {
  for (TComponent* c : Components())
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->AnswersFormKey(key) && w->CanFocus())
      return w;
  return nullptr;
}

void TForm::KeyPressed(TKey key, TShiftState shift, bool repeat) {
  // The chord counts in every window, blocked or not: the grown-up may find the game with the
  // winner's dialog open.
  if (IsExitChord(key, shift)) {
    if (!repeat && host_.Lock().ChordPressed(Backend().NowMs())) host_.Terminate();
    return;
  }
  if (InputBlocked()) return;
  // F11 puts the main window in full screen and takes it back out, whatever has the focus;
  // held down, it does so once. Esc never leaves: a child presses it without meaning to.
  if (key == TKey::F11) {
    if (!repeat && IsMainForm() && !KeptFullScreen()) SetFullScreen(!fullScreen_);
    return;
  }
  if (key == TKey::Tab) {
    SelectNext(!shift.contains(ssShift));
    return;
  }
  if (active_ && active_->KeyDown(key, shift, repeat)) return;
  // A held Enter or Esc presses its button once.
  if (repeat) return;
  // Enter nobody took presses the default button, Esc the cancel one.
  if (TWinControl* answering = ControlAnswering(key)) answering->Click();
}

void TForm::Paint(Painter& painter, const TRect& dirty) const {
  painter.SetClip(dirty);
  painter.FillRect(dirty, Color);
  for (const TGraphicControl* c : PaintOrder()) {
    const TRect covers = zoom_.ToWindow(c->PaintRect()).intersected(dirty);
    if (covers.empty()) continue;
    painter.SetClip(covers);
    c->Paint(painter);
  }
}

TControl* TForm::WindowlessControlAt(int x, int y) const {
  const std::vector<TGraphicControl*> order = WindowlessControls();
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if ((*it)->Visible() && (*it)->Enabled() && (*it)->BoundsRect().contains(x, y)) return *it;
  return nullptr;
}

TWinControl* TForm::WindowedControlAt(int x, int y) const {
  // The later of two siblings lies above the earlier; a native window clips its children.
  TWinControl* found = nullptr;
  for (const TWinControl* parent = this; parent;) {
    const TWinControl* inner = nullptr;
    const auto& cs = parent->Controls();
    for (auto it = cs.rbegin(); it != cs.rend() && !inner; ++it)
      if ((*it)->IsWindowed() && (*it)->Visible() && (*it)->FormRect().contains(x, y))
        inner = static_cast<const TWinControl*>(*it);
    if (inner) found = const_cast<TWinControl*>(inner);
    parent = inner;
  }
  return found;
}

void TForm::DispatchTouch(int id, TouchPhase phase, TShiftState keys, int x, int y) {
  // The corners are the window's, in full screen the screen's: the margins beside the game
  // included, where no balloon is.
  if (phase == TouchPhase::Down && IsMainForm() && host_.Lock().Locked())
    if (const std::optional<Corner> corner = CornerAt(x, y, clientSize_))
      if (host_.Lock().CornerTouched(*corner, Backend().NowMs())) {
        host_.Terminate();
        return;
      }
  touch_.Point(id, phase, keys, zoom_.ToLayoutX(x), zoom_.ToLayoutY(y));
}

void TForm::DispatchMouse(MouseAction action, TMouseButton button, TShiftState shift, int x, int y,
                          MouseOrigin origin) {
  if (origin == MouseOrigin::Touch) return;
  RouteMouse(action, button, shift, zoom_.ToLayoutX(x), zoom_.ToLayoutY(y));
}

void TForm::RouteMouse(MouseAction action, TMouseButton button, TShiftState shift, int x, int y) {
  if (InputBlocked()) return;
  // A pointer can be anywhere, but a place relative to a control must fit in an int.
  x = std::clamp(x, -kFarthestPlace, kFarthestPlace);
  y = std::clamp(y, -kFarthestPlace, kFarthestPlace);
  lastX_ = x;
  lastY_ = y;
  lastShift_ = shift;
  const bool captured = capture_.active;
  TControl* target = nullptr;
  if (captured) {
    target = capture_.holder;
  } else if (!WindowedControlAt(x, y)) {  // a windowed control takes its own events
    target = WindowlessControlAt(x, y);
  }
  if (button == TMouseButton::mbLeft) {
    if (action == MouseAction::Down && !captured) capture_ = {true, target};
    if (action == MouseAction::Up && captured) capture_ = {};
  }
  if (!target) return;  // the form has no mouse handlers of its own
  const TRect r = target->FormRect();
  const int lx = x - r.left, ly = y - r.top;
  switch (action) {
    case MouseAction::Down:
      target->MouseDown(button, shift, lx, ly);
      break;
    case MouseAction::Move:
      target->MouseMove(shift, lx, ly);
      break;
    case MouseAction::Up:
      target->MouseUp(button, shift, lx, ly);
      break;
  }
}

void TForm::ReleaseCaptureForModal() {
  // The rest of a touch that was dragging or tapping does nothing either.
  touch_.Abandon();
  if (!capture_.active) return;
  TControl* holder = capture_.holder;
  capture_ = {};
  if (holder) holder->MouseUp(TMouseButton::mbLeft, TShiftState{}, -1, -1);
}

void TForm::CaptureLost() {
  // A finger's drag ends here too: what is left of that touch does nothing.
  touch_.Abandon();
  if (!capture_.active) return;
  TControl* holder = capture_.holder;
  capture_ = {};
  if (!holder) return;
  // The left button counts as let go; the keys and other buttons as last seen.
  const TShiftState held = TShiftState::fromBits(
      lastShift_.bits() & ~static_cast<unsigned>(ssLeft) & ~static_cast<unsigned>(ssDouble));
  const TRect r = holder->FormRect();
  holder->MouseUp(TMouseButton::mbLeft, held, lastX_ - r.left, lastY_ - r.top);
}

void TForm::ControlGone(TControl& control) {
  touch_.ControlGone(control);
  if (capture_.holder == &control) capture_ = {};
  if (active_ == &control) active_ = nullptr;
}

// Asked on every repaint and pointer move: a control that is not windowed is windowless, with
// no dynamic_cast (control.h).
std::vector<TGraphicControl*> TForm::WindowlessControls() const {
  std::vector<TGraphicControl*> out;
  for (TControl* c : Controls())
    if (!c->IsWindowed()) out.push_back(static_cast<TGraphicControl*>(c));
  return out;
}

std::vector<const TGraphicControl*> TForm::PaintOrder() const {
  std::vector<const TGraphicControl*> out;
  for (const TControl* c : Controls())
    if (!c->IsWindowed() && c->Visible()) out.push_back(static_cast<const TGraphicControl*>(c));
  return out;
}

TSize TForm::ContentExtent() const {
  TSize s;
  for (const TControl* c : Controls()) {
    if (!c->Visible()) continue;
    s.width = std::max(s.width, c->Left() + c->Width());
    s.height = std::max(s.height, c->Top() + c->Height());
  }
  return s;
}

void TForm::WindowlessChanged(const TRect& formRect) {
  if (Peer()) formPeer()->Invalidate(zoom_.ToWindow(formRect));
  ExtentMayHaveChanged();
}

void TForm::WindowlessAccessibleChanged(const TControl& control) {
  if (Peer()) formPeer()->AccessibleChanged(control);
}

void TForm::ExtentMayHaveChanged() {
  if (!AutoScroll || !Peer()) return;
  const TSize extent = ScrollExtent();
  if (extent == lastExtent_) return;
  lastExtent_ = extent;
  formPeer()->ExtentChanged();
}

}  // namespace forms
