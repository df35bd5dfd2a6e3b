#pragma once
// How the Windows program answers its command line (--help, --version, a refused argument).
// A program of the GUI subsystem has no console of its own: the text goes where the program
// was started from, a redirection or the console of the command prompt that started it, and
// otherwise to a message box that a player can read.

#include <string_view>

namespace gomblo {

// Shows `text` (UTF-8). `refusal`: an argument was refused, so the text is the program's
// standard error where it has one, and the box says so with its icon.
void AnswerCommandLine(std::string_view text, bool refusal);

// A line for whoever set the program up (a policy value it could not read): on standard error
// where the program has one, or the console of the prompt that started it; never a box, which
// a child would have to close.
void TellAdministrator(std::string_view line);

}  // namespace gomblo
