#pragma once
// A windowless picture control.

#include <optional>

#include "forms/control.h"
#include "forms/picture.h"

namespace forms {

class TImage : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  // The picture shown; none draws nothing. Fixed once the window is built.
  const TPicture* Picture = nullptr;
  // On: the whole picture is stretched over the box, each axis on its own scale. Off: it is
  // drawn at its own size from the box's top-left corner, cut off at the box's edges.
  bool Stretch = false;
  // Changes nothing: a picture is see-through wherever it has no shape, whatever this says.
  // Layouts may set it all the same, and it is kept so they read as written.
  bool Transparent = false;

  void Paint(Painter& painter) const override;

 private:
  // The picture mapped for the size it was last painted at: moving the control paints it
  // again and again at one size, and maps it only once.
  mutable std::optional<TMappedPicture> mapped_;
};

}  // namespace forms
