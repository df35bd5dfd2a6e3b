#pragma once
// A windowless picture control.

#include <string>

#include "forms/control.h"

namespace forms {

class TImage : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  // Name of a built-in picture; fixed once the window is built.
  std::string Picture;
  // On: the whole picture is stretched over the box, each axis on its own scale. Off: it is
  // drawn at its own size from the box's top-left corner, cut off at the box's edges.
  bool Stretch = false;
  // Every built-in picture is see-through wherever it has no shape, whatever this says; a
  // window may set it on balloons it means to stand out from what lies beneath.
  bool Transparent = false;

  void Paint(Painter& painter) const override;
};

}  // namespace forms
