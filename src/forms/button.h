#pragma once
// Push buttons: a click fires OnClick only while the button is enabled.

#include <string>

#include "forms/control.h"
#include "forms/picture.h"

namespace forms {

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  std::string Caption;
  // Enter presses the default button of its form; Esc the cancel one.
  bool Default = false;
  bool Cancel = false;
  // When set, a click closes the modal form with this result.
  TModalResult ModalResult = mrNone;

  // A click by mouse, Space, Enter or a tap.
  void Click() override;
  bool TakesTaps() const override { return true; }
  // Enter nobody took presses the default button, Esc the cancel one.
  bool AnswersFormKey(TKey key) const override {
    return (key == TKey::Enter && Default) || (key == TKey::Escape && Cancel);
  }
  // Space and Enter press the focused button, once however long they are held.
  bool KeyDown(TKey key, TShiftState shift, bool repeat) override;

 protected:
  // A TBitBtn's too: it is a push button with a glyph.
  std::unique_ptr<ControlPeer> CreatePeer(Backend& backend) override {
    return backend.CreateButtonPeer(*this);
  }
};

enum class TBitBtnKind { bkCustom, bkOK };

// The check mark of an OK button.
extern const TPicture kOkGlyph;

// Where a TBitBtn shows its glyph and its caption, in the pixels its box was given in.
struct TBitBtnLayout {
  // The glyph at its shown size; empty for a button without one.
  TRect glyph;
  // The caption's line: exactly as wide as the caption measured, as tall as the button. The
  // text is drawn on one line from its left edge, centred between its top and bottom.
  TRect caption;
  bool operator==(const TBitBtnLayout&) const = default;
};

// A push button with a glyph left of its caption, the two centred together.
class TBitBtn : public TButton {
 public:
  using TButton::TButton;
  // None: the caption alone.
  const TPicture* Glyph = nullptr;
  // The glyph is drawn at its picture's own size, never stretched to the button.
  TSize GlyphSize() const { return Glyph ? Glyph->drawing.size : TSize{}; }
  // Between the glyph and the caption, in layout pixels; nothing unless there are both.
  static constexpr int kGlyphSpacing = 4;
  // Where a backend draws the glyph and the caption: `box` is the button's box as shown, in
  // window pixels (wherever its origin lies); `captionWidth` the caption's width on one line in
  // the button's ShownFont, in window pixels; `pressed` whether the button shows itself held
  // down. The glyph at its size as shown (ShownLength), the spacing too; glyph, spacing and
  // caption centred together across the box, and the glyph down it: half of what the box has to
  // spare (negative in a box too narrow), rounded down, before them. Held down, all of it one
  // window pixel right and one down, as the classic button's face moves.
  TBitBtnLayout ShownLayout(const TRect& box, int captionWidth, bool pressed) const;

  // bkOK: the caption "OK" and the check glyph; Enter presses it and Esc does not; a click
  // closes its modal form with mrOk. bkCustom leaves all of that as it is.
  void SetKind(TBitBtnKind kind);
};

}  // namespace forms
