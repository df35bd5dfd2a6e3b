#pragma once
// A form's window in the page: an element holding a canvas, on which the form paints its
// windowless controls, and the elements of its windowed controls above it.

#include <vector>

#include "forms/backend.h"
#include "forms/form.h"

namespace forms::web {

class FormPage : public FormPeer {
 public:
  explicit FormPage(TForm& form);
  ~FormPage() override;

  void Sync() override;
  void Invalidate(const TRect& clientRect) override;
  void ExtentChanged() override {}
  void SetFullScreen(const TRect& monitor) override;
  void Show() override;
  void Hide() override;
  void ShowFocus(TWinControl* control) override;
  void AccessibleChanged(const TControl& control) override;
  void RunModal() override;
  void EndModal() override;

  // --- What the page reports, through the exports in input.cpp.
  // Paints what was asked for since the last frame.
  void PaintDirty();
  // The viewport changed: a full-screen form covers the new one.
  void ViewportChanged();
  TForm& Form() const { return form_; }
  // Every form's window in the page, for what concerns them all (the viewport).
  static std::vector<FormPage*>& All();

 private:
  void SyncTexts();
  TForm& form_;
  TRect dirty_;
  TRect monitor_;   // covered while full screen; empty otherwise
  TSize reported_;  // the client size last reported to the layer
  bool modal_ = false;
  bool ended_ = false;
};

}  // namespace forms::web
