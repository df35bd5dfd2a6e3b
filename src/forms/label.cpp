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
  if (!WordWrap || !Application || !Parent() || caption_.empty()) return r;
  // Measured as shown: text at a scaled size is laid out anew, and its lines are not always
  // the layout's scaled to the pixel; the last one must not be cut off.
  const TForm* form = Form();
  const TZoom zoom = form ? form->Zoom() : TZoom{};
  const TRect shown = zoom.ToWindow(r);
  const int height = WrappedHeight(ShownFont(), shown.width());
  r.bottom = std::max(r.bottom, zoom.ToLayoutY(shown.top + height - 1) + 1);
  return r;
}

int TLabel::WrappedHeight(TFont font, int width) const {
  Backend& backend = Application->Backend();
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
  if (!AutoSize || WordWrap || !Application || !Parent()) return;
  const TSize s = Application->Backend().MeasureText(EffectiveFont(), caption_);
  SetBounds(Left(), Top(), s.width, s.height);
}

}  // namespace forms
