#include "forms/label.h"

#include <algorithm>

namespace forms {

void TLabel::SetCaption(std::string caption) {
  const TRect old = PaintRect();
  caption_ = std::move(caption);
  wrapped_.reset();
  AdjustSize();
  Changed(old);
  if (FormSite* form = Site()) form->WindowlessAccessibleChanged(*this);
}

TRect TLabel::PaintRect() const {
  TRect r = FormRect();
  const FormSite* form = Site();
  if (!WordWrap || !form || caption_.empty()) return r;
  // Measured as shown: text at a scaled size is laid out anew, and its lines are not always
  // the layout's scaled to the pixel; the last one must not be cut off.
  const TZoom zoom = form->Zoom();
  const TRect shown = zoom.ToWindow(r);
  const int height = WrappedHeight(form->Backend(), ShownFont(), shown.width());
  r.bottom = std::max(r.bottom, zoom.ToLayoutY(shown.top + height - 1) + 1);
  return r;
}

int TLabel::WrappedHeight(Backend& backend, TFont font, int width) const {
  if (!wrapped_ || wrapped_->backend != &backend || wrapped_->width != width ||
      !(wrapped_->font == font)) {
    const int height = backend.WrappedTextHeight(font, caption_, width);
    wrapped_ = Measured{&backend, std::move(font), width, height};
  }
  return wrapped_->height;
}

void TLabel::Paint(Painter& painter) const {
  if (caption_.empty()) return;
  // Text is laid out again at the shown size, never a scaled image of it.
  const TRect box = ShownPaintRect();
  painter.DrawText(caption_, ShownFont(), TextLayout{Alignment, WordWrap}, box);
}

void TLabel::AdjustSize() {
  const FormSite* form = Site();
  if (!AutoSize || WordWrap || !form) return;
  const TSize s = form->Backend().MeasureText(EffectiveFont(), caption_);
  SetBounds(Left(), Top(), s.width, s.height);
}

}  // namespace forms
