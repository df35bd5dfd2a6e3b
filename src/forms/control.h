#pragma once
// Controls: a place in their parent, flags, and mouse events.
// Windowless controls are painted by their form; windowed ones have a native peer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/backend.h"
#include "forms/component.h"
#include "forms/form_site.h"
#include "forms/graphics.h"

namespace forms {

class TForm;
class TWinControl;

// How far from the window's corner a place or a pointer position may lie: far past any
// screen, and near enough that sums and differences of places stay within an int.
inline constexpr int kFarthestPlace = 1 << 24;

class TControl : public TComponent {
 public:
  ~TControl() override;

  // Windowed controls are TWinControls, windowless ones TGraphicControls, and there is no third
  // kind (only those two can construct a TControl), so this alone tells which one it is. Kept
  // as data: it is asked on every repaint and pointer move, and while controls are destroyed.
  bool IsWindowed() const { return windowed_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Visible() const { return visible_; }
  bool Enabled() const { return enabled_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  // A place beyond kFarthestPlace stops there.
  void SetBounds(int left, int top, int width, int height);
  void SetVisible(bool v);
  void SetEnabled(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // The box in the parent's client coordinates.
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  // The box in the form's client coordinates.
  TRect FormRect() const;
  // What painting the control may cover, in the form's client coordinates.
  virtual TRect PaintRect() const { return FormRect(); }
  // Where the control is shown: its box in its parent's window pixels (the form's zoom
  // applied; the layout's own box when the form is not zoomed).
  TRect ShownBounds() const;
  // The box, and what painting covers, in the form's window pixels.
  TRect ShownFormRect() const;
  TRect ShownPaintRect() const;
  // The font as shown: at the form's scale.
  TFont ShownFont() const;
  // A length of the layout (a frame's width, a glyph's side) as shown.
  int ShownLength(int length) const;

  TWinControl* Parent() const { return parent_; }
  // A windowless control's parent can only be its form: std::logic_error otherwise.
  void SetParent(TWinControl* parent);
  // The form the control stands in (itself, for a form), or none while it stands nowhere.
  FormSite* Site() const;
  TForm* Form() const;

  // Own font, or the parent's when unset.
  std::optional<TFont> Font;
  TFont EffectiveFont() const;

  // What a screen reader announces for the control where its own text says nothing or says
  // it badly (a button with no caption, a word spelt one letter per line); empty: its text.
  std::string AccessibleName;
  // What a screen reader announces for a windowless control, which no toolkit reads for us:
  // AccessibleName, or else the text the control paints.
  virtual std::string AccessibleText() const { return AccessibleName; }

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnClick;

  // Delivery of a routed mouse event, X and Y relative to this control.
  void MouseDown(TMouseButton b, TShiftState s, int x, int y);
  void MouseMove(TShiftState s, int x, int y);
  void MouseUp(TMouseButton b, TShiftState s, int x, int y);

 protected:
  // Something shown changed: repaint or resync.
  virtual void Changed(const TRect& oldFormRect);
  virtual void ParentChanged() {}

 private:
  TControl(TComponent* owner, bool windowed);
  // A box of the form's layout in its window's pixels.
  TRect Shown(const TRect& formRect) const;
  friend class TGraphicControl;
  friend class TWinControl;
  friend class TForm;  // says it is one
  const bool windowed_;
  // The form this is, while it is one (from TForm's constructor to the end of its destructor):
  // the top of the controls that stand in it. Asked on every place mapped and every repaint,
  // where a dynamic_cast would cost more than the rest of the work.
  FormSite* ownSite_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TWinControl* parent_ = nullptr;
};

// A control without a native window, painted by its form in creation order; it stands on the
// form itself, never on a panel or another windowed control.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner) : TControl(owner, false) {}
  // Draws the control in its form's window pixels (at its ShownFormRect, scaled when the form
  // is zoomed), clipped to its PaintRect as shown.
  virtual void Paint(Painter& painter) const = 0;

 protected:
  void Changed(const TRect& oldFormRect) override;
};

// A control with a native window of its own, above every windowless one.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // Children in the order they were parented, which is creation order.
  const std::vector<TControl*>& Controls() const { return controls_; }
  ControlPeer* Peer() const { return peer_.get(); }

  int TabOrder = 0;
  bool TabStop = false;
  // Whether the control and every control it stands in are visible and enabled.
  virtual bool CanFocus() const;
  // Gives the control the keyboard focus, if it can take it.
  void SetFocus();
  // A key pressed while the control has the focus; false when the control has no use for it.
  // `repeat`: the key is held and this is its automatic repetition.
  virtual bool KeyDown(TKey key, TShiftState shift, bool repeat);
  // Whether Enter or Esc, when the focused control has no use for it, presses this control:
  // a form's default or cancel button.
  virtual bool AnswersFormKey(TKey /*key*/) const { return false; }
  // Whether a finger's tap clicks the control as the left button would (buttons and radio
  // buttons); a tap on any other windowed control does nothing.
  virtual bool TakesTaps() const { return false; }
  // A click by mouse, key or tap; what it does is the control's.
  virtual void Click() {}

  TColor Color = clBtnFace;

 protected:
  void Changed(const TRect& oldFormRect) override;
  void ParentChanged() override;
  // The native peer of this kind of control, from the backend's call for the kind (a button's
  // from Backend::CreateButtonPeer, and so on); made when the control first gets a parent that
  // has a peer. A windowed kind that names no call has none: it throws std::logic_error, naming
  // the control, as it is given that parent.
  virtual std::unique_ptr<ControlPeer> CreatePeer(Backend& backend);
  void SetPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }
  // Pushes the properties to the native side, if there is one yet.
  void Sync() {
    if (peer_) peer_->Sync();
  }

 private:
  friend class TControl;
  friend class TForm;  // resyncs its controls when its zoom changes
  std::vector<TControl*> controls_;
  std::unique_ptr<ControlPeer> peer_;
};

}  // namespace forms
