// The game in a browser: the page's backend, then the same start-up as on the desktop. The
// main window is full screen on the viewport from the start, so the layer fits the game to
// whatever the browser gives it.
#include "forms/application.h"
#include "forms/web/web_backend.h"
#include "game/gomblo.h"
#include "game/unit1.h"

int main() {
  // Both live as long as the page: main returns, and the browser's loop runs the game.
  static forms::web::WebBackend backend;
  auto* application = new forms::TApplication(backend);
  gomblo::CreateGame(*application);
  gomblo::Form1->SetFullScreen(true);
  application->Run();
  return 0;
}
