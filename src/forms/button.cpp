#include "forms/button.h"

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
