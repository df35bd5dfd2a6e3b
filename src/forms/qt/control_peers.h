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

// A peer for each kind of windowed control, a child of its parent's native widget (none when
// the parent has no widget to hold it).
std::unique_ptr<ControlPeer> createButtonPeer(TButton& button);
std::unique_ptr<ControlPeer> createRadioButtonPeer(TRadioButton& radio);
std::unique_ptr<ControlPeer> createStaticTextPeer(TStaticText& text);
std::unique_ptr<ControlPeer> createProgressBarPeer(TProgressBar& bar);
std::unique_ptr<ControlPeer> createPanelPeer(TPanel& panel);

}  // namespace forms::qt
