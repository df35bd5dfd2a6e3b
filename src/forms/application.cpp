/*
 * Keeps the one TApplication: the constructor sets the global Application pointer and the
 * destructor clears it; the first form added becomes the main form; and the loop runs only while a
 * main form exists and Terminate has not been called. A modal box goes through BeginModal and
 * EndModal, which make every other form give up its capture and block, then unblock them.
 * MessageBox wraps the backend's box in that pair.
 */
#include "forms/application.h"

#include <algorithm>
#include <utility>

#include "forms/form.h"
#include "forms/placement.h"

namespace forms {

TApplication* Application = nullptr;

TApplication::TApplication(forms::Backend& backend) : TComponent(nullptr), backend_(backend) {
  Application = this;
}

TApplication::~TApplication() {
  DestroyComponents();
  Application = nullptr;
}

void TApplication::SetTitle(std::string title) {
  title_ = std::move(title);
  backend_.SetApplicationTitle(title_);
}

void TApplication::SetIcon(const TIcon& icon) { backend_.SetApplicationIcon(icon); }

void TApplication::AddForm(TForm& form) {
  forms_.push_back(&form);
  if (!mainForm_) mainForm_ = &form;
}

void TApplication::RemoveForm(TForm& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  // Removing the main form leaves none, so the next AddForm makes that form main, and Run does
  // nothing until then.
  if (mainForm_ == &form) mainForm_ = nullptr;
}

void TApplication::Run() {
  // A Terminate before Run, or no form at all, returns at once without showing anything.
  if (!mainForm_ || terminated_) return;
  mainForm_->Show();
  backend_.Run();
}

void TApplication::Terminate() {
  terminated_ = true;
  backend_.Quit();
}

void TApplication::LockGame() {
  lock_.SetLocked(true);
  if (mainForm_) mainForm_->SetFullScreen(true);
}

void TApplication::BeginModal(TForm* modal) {
  // A copy: a release handler may create or free forms.
  const std::vector<TForm*> forms = forms_;
  for (TForm* f : forms) f->ReleaseCaptureForModal();
  for (TForm* f : forms_)
    if (f != modal) f->Block();
}

void TApplication::EndModal(TForm* modal) {
  for (TForm* f : forms_)
    if (f != modal) f->Unblock();
}

void TApplication::MessageBox(const std::string& text) {
  BeginModal(nullptr);
  // Over the full-screen main window the box goes to the middle of its monitor; otherwise to
  // the primary monitor's, with the windows.
  const TRect screen = mainForm_ && mainForm_->FullScreen() ? mainForm_->FullScreenMonitor()
                                                            : backend_.PrimaryScreen();
  backend_.MessageBox(LayOutMessageBox(backend_, screen, title_, text));
  EndModal(nullptr);
}

}  // namespace forms
