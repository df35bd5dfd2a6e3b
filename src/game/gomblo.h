#pragma once
// The program's start-up: the application, its title, the main window, the loop.

#include "forms/application.h"
#include "forms/backend.h"
#include "game/command_line.h"

namespace gomblo {

inline constexpr const char* kApplicationTitle = "Gomblo";

// Sets the application up as the program starts: its title, then the main window `Form1`,
// built and ready to show. Everything that runs the game starts it this way.
void CreateGame(forms::TApplication& application);

// Puts the game CreateGame made in the state `options` ask for: locked (full screen for good),
// or full screen.
void ApplyStartOptions(forms::TApplication& application, const StartOptions& options);

// Runs the game on `backend` until the main window closes; returns the exit code.
int RunGame(forms::Backend& backend, const StartOptions& options = {});

}  // namespace gomblo
