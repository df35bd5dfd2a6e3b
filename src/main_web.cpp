// The game in a browser: the page's backend, then the same start-up as on the desktop, with the
// options a bookmark puts in the page's address (?lock=1, ?fullscreen=1) for the command line's.
// The main window is full screen on the viewport from the start, so the layer fits the game to
// whatever the browser gives it; asked for, the viewport becomes the whole screen.
#include "forms/application.h"
#include "forms/web/web_backend.h"
#include "game/gomblo.h"
#include "game/page_address.h"
#include "game/unit1.h"

int main() {
  // Both live as long as the page: main returns, and the browser's loop runs the game.
  static forms::web::WebBackend backend;
  const gomblo::StartOptions options = gomblo::StartOptionsFromQuery(backend.AddressQuery());
  auto* application = new forms::TApplication(backend);
  gomblo::CreateGame(*application);
  gomblo::ApplyStartOptions(*application, options);
  gomblo::Form1->SetFullScreen(true);
  if (options.fullScreen) backend.AskForFullScreen();
  application->Run();
  return 0;
}
