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

void ApplyStartOptions(forms::TApplication& application, const StartOptions& options) {
  if (options.lock)
    application.LockGame();
  else if (options.fullScreen)
    Form1->SetFullScreen(true);
}

int RunGame(forms::Backend& backend, const StartOptions& options) {
  forms::TApplication application(backend);
  CreateGame(application);
  ApplyStartOptions(application, options);
  application.Run();
  // Freeing the application frees the main window, its controls and every winner dialog.
  return 0;
}

}  // namespace gomblo
