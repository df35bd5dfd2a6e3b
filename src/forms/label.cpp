#include "forms/label.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/form.h"

namespace forms {

void TLabel::SetCaption(std::string caption) {
  const TRect old = PaintRect();
  caption_ = std::move(caption);
  wrapped_.reset();
  AdjustSize();
  Changed(old);
  if (TForm* form = Form()) form->WindowlessAccessibleChanged(*this);
}

TRect TLabel::PaintRect() const {
  TRect r = FormRect();
  if (WordWrap && Application && Parent() && !caption_.empty())
    r.bottom = std::max(r.bottom, r.top + WrappedHeight());
  return r;
}

int TLabel::WrappedHeight() const {
  Backend& backend = Application->Backend();
  TFont font = EffectiveFont();
  if (!wrapped_ || wrapped_->backend != &backend || wrapped_->width != Width() ||
      !(wrapped_->font == font)) {
    const int height = backend.WrappedTextHeight(font, caption_, Width());
    wrapped_ = Measured{&backend, std::move(font), Width(), height};
  }
  return wrapped_->height;
}

void TLabel::Paint(Painter& painter) const {
  if (caption_.empty()) return;
  // Text is laid out again at the shown size, never a scaled image of it.
  const TRect box = Form() ? Form()->Zoom().ToWindow(PaintRect()) : PaintRect();
  painter.DrawText(caption_, ShownFont(), TextLayout{Alignment, WordWrap}, box);
}

void TLabel::AdjustSize() {
  if (!AutoSize || WordWrap || !Application || !Parent()) return;
  const TSize s = Application->Backend().MeasureText(EffectiveFont(), caption_);
  SetBounds(Left(), Top(), s.width, s.height);
}

}  // namespace forms
