#pragma once
// The application: its title, its forms, the message loop, modal boxes and the beep.

#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "forms/backend.h"
#include "forms/component.h"
#include "forms/form_host.h"

namespace forms {

class TForm;

class TApplication : public TComponent, public FormHost {
 public:
  explicit TApplication(forms::Backend& backend);
  ~TApplication() override;

  // The program's name on the desktop (its task-bar button) and the caption of its boxes.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  // The icon of every window and of the program on the desktop; none until the program sets it.
  void SetIcon(const TIcon& icon);

  // Creates a form owned by the application. `ref` points at the new form before its
  // constructor runs, so the form's creation handlers may already use it.
  template <class F>
  void CreateForm(F*& ref) {
    void* memory = ::operator new(sizeof(F));
    ref = static_cast<F*>(memory);
    try {
      new (memory) F(this);
    } catch (...) {
      ref = nullptr;
      ::operator delete(memory);
      throw;
    }
  }

  TForm* MainForm() const override { return mainForm_; }
  const std::vector<TForm*>& Forms() const { return forms_; }
  // Shows the main form and dispatches events until Terminate.
  void Run();
  void Terminate() override;
  bool Terminated() const { return terminated_; }
  // Locks the game (lock.h): the main form goes full screen and stays there, and only the
  // grown-up's chord or the end of the session ends the program. There is no unlocking.
  void LockGame();
  TLock& Lock() override { return lock_; }
  // The user is logging off or the machine shutting down: the program ends at once, locked
  // or not.
  void SessionEnding() { Terminate(); }

  // The plain modal message box, captioned with the title.
  void MessageBox(const std::string& text);
  // The system's bell; `description` says what it means, for a desktop that lists its sounds.
  void Beep(std::string_view description = {}) { backend_.Beep(description); }

  forms::Backend& Backend() const override { return backend_; }

  // --- Used by forms.
  void AddForm(TForm& form) override;
  void RemoveForm(TForm& form) override;
  void BeginModal(TForm* modal) override;
  void EndModal(TForm* modal) override;

 private:
  forms::Backend& backend_;
  std::string title_;
  std::vector<TForm*> forms_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  TLock lock_;
};

// The one application of the program.
extern TApplication* Application;

}  // namespace forms
