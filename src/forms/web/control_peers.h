#pragma once
// The page's element for each windowed control.

#include <memory>

#include "forms/backend.h"

namespace forms::web {

// A button, radio button, static text, progress bar or panel; none for another kind.
std::unique_ptr<ControlPeer> CreateElementPeer(TWinControl& control);

}  // namespace forms::web
