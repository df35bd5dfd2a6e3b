/*
 * Handles a control's parent links, its boxes in form and shown (zoomed) pixels, and the change
 * notices it sends to its form site. A control finds its site, and its font, by walking up through
 * its parents to the first one that has one set. Windowless controls report repaint rectangles to
 * the site. Windowed ones re-sync their native peer, let the site recheck the scroll extent, and
 * get that peer when they first gain a parent that has one.
 */
#include "forms/control.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

TControl::TControl(TComponent* owner, bool windowed) : TComponent(owner), windowed_(windowed) {}

// Only a parented control is in its siblings' list and known to a site, so one without a parent
// has nothing to undo.
TControl::~TControl() {
  if (parent_) {
    if (FormSite* form = Site()) form->ControlGone(*this);
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

FormSite* TControl::Site() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (c->ownSite_) return c->ownSite_;
  return nullptr;
}

TForm* TControl::Form() const {
  FormSite* site = Site();
  return site ? site->AsForm() : nullptr;
}

TRect TControl::FormRect() const {
  TRect r = BoundsRect();
  // Adds each parent's offset up to, but not including, the control that owns the site, so the
  // result is in form client pixels; a control at 5,5 on a panel at 20,30 gives 25,35.
  for (const TWinControl* p = parent_; p && !p->ownSite_; p = p->parent_) {
    r.left += p->left_;
    r.right += p->left_;
    r.top += p->top_;
    r.bottom += p->top_;
  }
  return r;
}

TRect TControl::ShownFormRect() const { return Shown(FormRect()); }

TRect TControl::ShownPaintRect() const { return Shown(PaintRect()); }

TRect TControl::Shown(const TRect& formRect) const {
  const FormSite* form = Site();
  return form ? form->Zoom().ToWindow(formRect) : formRect;
}

TRect TControl::ShownBounds() const {
  // The site's own control, a parentless control and one without a site all keep their unzoomed
  // layout box.
  if (ownSite_ || !parent_ || !Site()) return BoundsRect();
  TRect r = ShownFormRect();
  if (!parent_->ownSite_) {
    // Inside another control: relative to where that one is shown.
    const TRect p = parent_->ShownFormRect();
    r = {r.left - p.left, r.top - p.top, r.right - p.left, r.bottom - p.top};
  }
  return r;
}

TFont TControl::ShownFont() const {
  const FormSite* form = Site();
  return form ? form->Zoom().ToWindow(EffectiveFont()) : EffectiveFont();
}

int TControl::ShownLength(int length) const {
  const FormSite* form = Site();
  return form ? form->Zoom().Scale(length) : length;
}

TFont TControl::EffectiveFont() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (c->Font) return *c->Font;
  return TFont{};
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Only the place is clamped to kFarthestPlace; width and height go in as given, and unchanged
  // values send no notice.
  left = std::clamp(left, -kFarthestPlace, kFarthestPlace);
  top = std::clamp(top, -kFarthestPlace, kFarthestPlace);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Taken before the fields change, so Changed can repaint the place the control left.
  const TRect old = PaintRect();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(old);
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed(PaintRect());
  if (!IsWindowed())
    if (FormSite* form = Site()) form->WindowlessAccessibleChanged(*this);
  // Hiding or disabling may take the focus away, so the site is told; showing or enabling never
  // moves it.
  if (!v)
    if (FormSite* form = Site()) form->FocusMayHaveGone();
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed(PaintRect());
  if (!v)
    if (FormSite* form = Site()) form->FocusMayHaveGone();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // A windowless control is painted on its form's canvas, beneath every native window: on a
  // panel it would never be drawn, hit or read. Refused before anything changes.
  if (parent && !IsWindowed() && !parent->ownSite_)
    throw std::logic_error("windowless control '" + Name + "' placed on '" + parent->Name +
                           "': a windowless control stands on its form, not on another control");
  if (parent_) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  // The control goes last among its new siblings; ParentChanged runs first, so a windowed control
  // can get its peer before Changed syncs it.
  if (parent_) parent_->controls_.push_back(this);
  ParentChanged();
  Changed(PaintRect());
}

void TControl::Changed(const TRect&) {}

void TControl::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, b, s, x, y);
}
void TControl::MouseMove(TShiftState s, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, s, x, y);
}
void TControl::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, b, s, x, y);
}

void TGraphicControl::Changed(const TRect& oldFormRect) {
  // The place it left and the place it took, each on its own: a balloon dragged across the
  // window must not repaint everything between them.
  FormSite* form = Site();
  if (!form) return;
  const TRect now = PaintRect();
  // When the rectangle is the same, or either one is empty, a single rectangle covering both is
  // reported.
  if (now == oldFormRect || now.empty() || oldFormRect.empty()) {
    form->WindowlessChanged(oldFormRect.united(now));
  } else {
    form->WindowlessChanged(oldFormRect);
    form->WindowlessChanged(now);
  }
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner, true) {}

TWinControl::~TWinControl() {
  // Children go before the native window they live in.
  DestroyComponents();
  // Children this control does not own outlive it without a parent, so their own destructors skip
  // the sibling and site cleanup.
  for (TControl* child : controls_) child->parent_ = nullptr;
  controls_.clear();
  peer_.reset();
}

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  if (FormSite* form = Site()) form->FocusControl(this);
}

bool TWinControl::KeyDown(TKey, TShiftState, bool) { return false; }

void TWinControl::Changed(const TRect&) {
  Sync();
  // A control that owns a site skips the extent check; moving or resizing any other control may
  // change how far the form's canvas must reach.
  if (FormSite* form = Site(); form && !ownSite_) form->ExtentMayHaveChanged();
}

void TWinControl::ParentChanged() {
  // The native window is made when the control first gets a parent that has one.
  if (!peer_ && Parent() && Parent()->Peer())
    if (FormSite* form = Site()) {
      peer_ = CreatePeer(form->Backend());
      if (!peer_)
        throw std::logic_error("windowed control '" + Name + "': the backend made no native peer");
    }
}

std::unique_ptr<ControlPeer> TWinControl::CreatePeer(Backend&) {
  throw std::logic_error("windowed control '" + Name +
                         "' has no native peer: its kind names no Backend call for one "
                         "(TWinControl::CreatePeer)");
}

}  // namespace forms
