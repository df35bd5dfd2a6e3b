#pragma once
// A small form whose controls write down every call the layer makes on them, as one line each:
// the mouse events of two windowless images, the keys and clicks of two buttons and of the
// radio buttons on a panel; and a progress bar and a static text to show things on.

#include <string>
#include <vector>

#include "forms/button.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/panel.h"
#include "forms/progress_bar.h"
#include "forms/radio_button.h"
#include "forms/static_text.h"

namespace conformance {

using Log = std::vector<std::string>;

// "[ssLeft ssShift]": the flags of a shift state, in their declared order.
std::string Describe(forms::TShiftState shift);
std::string Describe(forms::TMouseButton button);
std::string Describe(forms::TKey key);

// A button that keeps every key it is given for itself, so only the native widget could act.
class RecordingButton : public forms::TButton {
 public:
  RecordingButton(forms::TComponent* owner, std::string name, Log& log);
  bool KeyDown(forms::TKey key, forms::TShiftState shift, bool repeat) override;

 private:
  Log& log_;
};

// A radio button that keeps its keys, and writes down each click before it checks itself
// (unless told not to: then the layer leaves it as it was, and so must the native widget).
class RecordingRadio : public forms::TRadioButton {
 public:
  RecordingRadio(forms::TComponent* owner, std::string name, Log& log);
  bool KeyDown(forms::TKey key, forms::TShiftState shift, bool repeat) override;
  void Click() override;
  bool checksWhenClicked = true;

 private:
  Log& log_;
};

class RecordingForm : public forms::TForm {
 public:
  explicit RecordingForm(forms::TComponent* owner);

  Log log;
  forms::TImage* left;      // client box (20, 20) to (80, 80)
  forms::TImage* right;     // client box (100, 20) to (160, 80)
  RecordingButton* first;   // tab order 0
  RecordingButton* second;  // tab order 1
  forms::TPanel* panel;     // tab order 2, holding the radio buttons
  RecordingRadio* radio1;   // checked: the group's tab stop
  RecordingRadio* radio2;
  forms::TProgressBar* bar;  // vertical, 0 to 1000
  forms::TStaticText* text;

 private:
  forms::TImage* RecordingImage(std::string name, forms::TRect box);
};

}  // namespace conformance
