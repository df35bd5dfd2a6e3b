/*
 * Handles clicks and keys for push buttons, and the layout and OK kind of TBitBtn. A click fires
 * OnClick only while the button is enabled, then hands any ModalResult other than mrNone to the
 * button's form site, if it has one. Space and Enter click once and are taken even while they
 * repeat.
 */
#include "forms/button.h"

#include "forms/arith.h"
#include "forms/glyph_drawings.h"

namespace forms {

TButton::TButton(TComponent* owner) : TWinControl(owner) { TabStop = true; }

void TButton::Click() {
  if (!Enabled()) return;
  if (OnClick) OnClick(this);
  if (ModalResult != mrNone)
    if (FormSite* form = Site()) form->SetModalResult(ModalResult);
}

bool TButton::KeyDown(TKey key, TShiftState, bool repeat) {
  if (key != TKey::Space && key != TKey::Enter) return false;
  if (!repeat) Click();
  return true;
}

const TPicture kOkGlyph{"check", kCheckDrawing, kCheckColours};

TBitBtnLayout TBitBtn::ShownLayout(const TRect& box, int captionWidth, bool pressed) const {
  const TSize own = GlyphSize();
  const TSize glyph{ShownLength(own.width), ShownLength(own.height)};
  const int spacing = Glyph && !Caption.empty() ? ShownLength(kGlyphSpacing) : 0;
  const int shift = pressed ? 1 : 0;
  const int together = glyph.width + spacing + captionWidth;
  // Example: a box from left 10, 100 wide, with a 16-wide glyph, spacing 4 and a 40-wide caption
  // gives together 60 and spare 40, so left is 10 + 20 = 30. If together is 70 in a 60-wide box,
  // -10 floors to -5.
  const int left = box.left + static_cast<int>(floorDiv(box.width() - together, 2)) + shift;
  const int top = box.top + static_cast<int>(floorDiv(box.height() - glyph.height, 2)) + shift;
  const int captionLeft = left + glyph.width + spacing;
  return {{left, top, left + glyph.width, top + glyph.height},
          {captionLeft, box.top + shift, captionLeft + captionWidth, box.bottom + shift}};
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  if (kind == TBitBtnKind::bkOK) {
    Caption = "OK";
    Glyph = &kOkGlyph;
    Default = true;
    Cancel = false;
    ModalResult = mrOk;
  }
  Sync();
}

}  // namespace forms
