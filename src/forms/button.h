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
};

enum class TBitBtnKind { bkCustom, bkOK };

// The check mark of an OK button.
extern const TPicture kOkGlyph;

// A push button with a glyph left of its caption, the two centred together.
class TBitBtn : public TButton {
 public:
  using TButton::TButton;
  // None: the caption alone.
  const TPicture* Glyph = nullptr;
  // The glyph is drawn at its picture's own size, never stretched to the button.
  TSize GlyphSize() const { return Glyph ? Glyph->drawing.size : TSize{}; }

  // bkOK: the caption "OK" and the check glyph; Enter presses it and Esc does not; a click
  // closes its modal form with mrOk. bkCustom leaves all of that as it is.
  void SetKind(TBitBtnKind kind);
};

}  // namespace forms
