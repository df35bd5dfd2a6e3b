#pragma once
// What a page's address asks of the game in a browser, where there is no command line: a
// teacher's bookmark ends in ?lock=1 or ?fullscreen=1, as --lock and --fullscreen do.

#include <string_view>

#include "game/command_line.h"

namespace gomblo {

// `query`: the address's query (location.search), with or without its '?'. `lock` and
// `fullscreen` take 1 or true to set them and 0 or false to clear them (true and false in any
// case); any other value, another name or a parameter without '=' is ignored, and of a name given
// twice the later counts. A locked game is full screen, as on the desktop.
StartOptions StartOptionsFromQuery(std::string_view query);

}  // namespace gomblo
