#pragma once
// What a form, and a timer, ask of the application that owns them. TApplication implements it;
// a form finds it among its owners, so the form and the application need no global to meet.

#include "forms/component.h"
#include "forms/lock.h"

namespace forms {

class Backend;
class TForm;

class FormHost {
 public:
  virtual forms::Backend& Backend() const = 0;
  // The first form made; closing it ends the program.
  virtual TForm* MainForm() const = 0;
  virtual void AddForm(TForm& form) = 0;
  virtual void RemoveForm(TForm& form) = 0;
  // Every capture ends (its holder gets a left release first); every form but `modal` stops
  // taking input until EndModal.
  virtual void BeginModal(TForm* modal) = 0;
  virtual void EndModal(TForm* modal) = 0;
  // Ends the program's loop.
  virtual void Terminate() = 0;
  // Whether the game is locked, and the grown-up's chord that ends it.
  virtual TLock& Lock() = 0;

 protected:
  ~FormHost() = default;
};

// The host among `owner` and its owners: a form or a timer belongs to the application or to
// something the application owns. std::logic_error when there is none.
FormHost& HostOf(const TComponent* owner);

}  // namespace forms
