#pragma once
// Native Qt widgets for the windowed controls. Each peer only copies the control's
// properties onto its widget and reports clicks back; the control decides what they do.

#include <QFrame>
#include <memory>

#include "forms/backend.h"
#include "forms/control.h"

namespace forms::qt {

// A panel's widget: a raised frame that groups the controls on it.
class PanelFrame : public QFrame {
 public:
  using QFrame::QFrame;
};

// A peer for `control`, a child of its parent's native widget.
std::unique_ptr<ControlPeer> createControlPeer(TWinControl& control);

}  // namespace forms::qt
