#include "game/gomblo.h"

#include "art/pictures.h"
#include "forms/application.h"
#include "game/unit1.h"

namespace gomblo {

void CreateGame(forms::TApplication& application) {
  application.SetTitle(kApplicationTitle);
  application.SetIcon(art::kApplicationIcon);
  application.CreateForm(Form1);
}

int RunGame(forms::Backend& backend, const StartOptions& options) {
  forms::TApplication application(backend);
  CreateGame(application);
  if (options.lock)
    application.LockGame();
  else if (options.fullScreen)
    Form1->SetFullScreen(true);
  application.Run();
  // Freeing the application frees the main window, its controls and every winner dialog.
  return 0;
}

}  // namespace gomblo
