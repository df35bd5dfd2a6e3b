#pragma once
// A windowless text control.

#include <optional>
#include <string>

#include "forms/control.h"

namespace forms {

class TLabel : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  TAlignment Alignment = taLeftJustify;
  bool WordWrap = false;
  // When on, the box takes the size of the text; its left and top stay.
  bool AutoSize = true;
  // Sizes the box to the text, when AutoSize is on.
  void AdjustSize();
  // Wrapped text runs on below a box too short for it rather than losing its last words.
  TRect PaintRect() const override;
  // Each line aligned within the box's width, from its top edge down.
  void Paint(Painter& painter) const override;
  std::string AccessibleText() const override {
    return AccessibleName.empty() ? caption_ : AccessibleName;
  }

 protected:
  void ParentChanged() override { AdjustSize(); }

 private:
  // The height of the caption wrapped at a width in the window's pixels. Laying the text out is the
  // dearest measure a label asks of the toolkit, and PaintRect is asked for on every change and
  // every repaint: the height is kept with what it was measured for, and measured again when any of
  // that differs.
  int WrappedHeight(Backend& backend, TFont font, int width) const;
  struct Measured {
    const Backend* backend = nullptr;
    TFont font;
    int width = 0;
    int height = 0;
  };
  std::string caption_;
  mutable std::optional<Measured> wrapped_;  // dropped when the caption changes
};

}  // namespace forms
