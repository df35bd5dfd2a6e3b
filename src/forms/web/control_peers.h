#pragma once
// The page's element for each windowed control.

#include <memory>

#include "forms/backend.h"

namespace forms::web {

// The element of each kind of windowed control, synced once made.
std::unique_ptr<ControlPeer> CreateButtonElement(TButton& button);
std::unique_ptr<ControlPeer> CreateRadioElement(TRadioButton& radio);
std::unique_ptr<ControlPeer> CreateStaticTextElement(TStaticText& text);
std::unique_ptr<ControlPeer> CreateProgressBarElement(TProgressBar& bar);
std::unique_ptr<ControlPeer> CreatePanelElement(TPanel& panel);

}  // namespace forms::web
