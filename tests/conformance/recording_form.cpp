/*
 * Builds the fixed form that the conformance tests drive, and the Describe helpers that spell out
 * shift states, mouse buttons and keys. Each control on the form writes what reaches it as text
 * lines into one shared log. Buttons and radios log keys and clicks through their overrides and
 * OnClick handlers, and images log mouse down, move and up with their coordinates. The constructor
 * places every control and sets the tab order, then empties the log.
 */
#include "recording_form.h"

#include <array>
#include <utility>

namespace conformance {

using namespace forms;

std::string Describe(TShiftState shift) {
  static constexpr std::array<std::pair<TShiftState::Flag, const char*>, 7> names{{
      {ssShift, "ssShift"},
      {ssAlt, "ssAlt"},
      {ssCtrl, "ssCtrl"},
      {ssLeft, "ssLeft"},
      {ssRight, "ssRight"},
      {ssMiddle, "ssMiddle"},
      {ssDouble, "ssDouble"},
  }};
  // Flags appear in the table's order, not the order they were set: Ctrl with Shift gives
  // "[ssShift ssCtrl]", and no flag gives "[]".
  std::string out = "[";
  for (const auto& [flag, name] : names) {
    if (!shift.contains(flag)) continue;
    // The opening bracket makes the size 1, so a space goes only before the second and later
    // names.
    if (out.size() > 1) out += ' ';
    out += name;
  }
  return out + "]";
}

std::string Describe(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft:
      return "mbLeft";
    case TMouseButton::mbRight:
      return "mbRight";
    case TMouseButton::mbMiddle:
      return "mbMiddle";
  }
  // Reached only for a value outside the three enumerators.
  return "?";
}

std::string Describe(TKey key) {
  switch (key) {
    case TKey::Tab:
      return "Tab";
    case TKey::Enter:
      return "Enter";
    case TKey::Escape:
      return "Escape";
    case TKey::Space:
      return "Space";
    case TKey::Left:
      return "Left";
    case TKey::Up:
      return "Up";
    case TKey::Right:
      return "Right";
    case TKey::Down:
      return "Down";
    case TKey::F11:
      return "F11";
    case TKey::Q:
      return "Q";
  }
  return "?";
}

namespace {

std::string KeyLine(const std::string& name, TKey key, TShiftState shift, bool repeat) {
  // For example "second.KeyDown Tab [ssShift] repeat"; the suffix appears only for repeats.
  return name + ".KeyDown " + Describe(key) + ' ' + Describe(shift) + (repeat ? " repeat" : "");
}

template <class Control>
Control* Place(Control* control, TWinControl* parent, TRect box) {
  // The box runs from corner to corner: {20, 120, 100, 145} gives an 80 x 25 control at (20, 120).
  control->SetBounds(box.left, box.top, box.width(), box.height());
  control->SetParent(parent);
  return control;
}

}  // namespace

RecordingButton::RecordingButton(TComponent* owner, std::string name, Log& log)
    : TButton(owner), log_(log) {
  Name = std::move(name);
  Caption = Name;
  OnClick = [this](TObject*) { log_.push_back(Name + ".OnClick"); };
}

bool RecordingButton::KeyDown(TKey key, TShiftState shift, bool repeat) {
  // Every key is logged, repeats included, and the override returns true whatever the key.
  log_.push_back(KeyLine(Name, key, shift, repeat));
  return true;
}

RecordingRadio::RecordingRadio(TComponent* owner, std::string name, Log& log)
    : TRadioButton(owner), log_(log) {
  Name = std::move(name);
  Caption = Name;
  OnClick = [this](TObject*) { log_.push_back(Name + ".OnClick"); };
}

bool RecordingRadio::KeyDown(TKey key, TShiftState shift, bool repeat) {
  log_.push_back(KeyLine(Name, key, shift, repeat));
  return true;
}

void RecordingRadio::Click() {
  log_.push_back(Name + ".Click");
  // The click is always logged, but TRadioButton's own Click runs only when checksWhenClicked is
  // set, so a test can see the click arrive with the base behaviour skipped.
  if (checksWhenClicked) TRadioButton::Click();
}

TImage* RecordingForm::RecordingImage(std::string name, TRect box) {
  auto* image = new TImage(this);
  image->Name = std::move(name);
  // Each handler captures the image for its name, giving lines such as "left.MouseDown mbLeft
  // [ssLeft] 30,40".
  image->OnMouseDown = [this, image](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    log.push_back(image->Name + ".MouseDown " + Describe(b) + ' ' + Describe(s) + ' ' +
                  std::to_string(x) + ',' + std::to_string(y));
  };
  image->OnMouseMove = [this, image](TObject*, TShiftState s, int x, int y) {
    log.push_back(image->Name + ".MouseMove " + Describe(s) + ' ' + std::to_string(x) + ',' +
                  std::to_string(y));
  };
  image->OnMouseUp = [this, image](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    log.push_back(image->Name + ".MouseUp " + Describe(b) + ' ' + Describe(s) + ' ' +
                  std::to_string(x) + ',' + std::to_string(y));
  };
  return Place(image, this, box);
}

RecordingForm::RecordingForm(TComponent* owner) : TForm(owner) {
  Name = "RecordingForm";
  SetCaption("Prova");
  // A client area of 400 x 280 with the classic frame.
  SetBounds(40, 40, 400 + 2 * classicFrame.border,
            280 + 2 * classicFrame.border + classicFrame.caption);
  left = RecordingImage("left", {20, 20, 80, 80});
  right = RecordingImage("right", {100, 20, 160, 80});
  // On the form the tab order runs first, second, panel, text; the radios take 0 and 1 within the
  // panel, their parent.
  first = Place(new RecordingButton(this, "first", log), this, {20, 120, 100, 145});
  first->TabOrder = 0;
  first->TabStop = true;
  second = Place(new RecordingButton(this, "second", log), this, {120, 120, 200, 145});
  second->TabOrder = 1;
  second->TabStop = true;
  panel = Place(new TPanel(this), this, {220, 20, 340, 120});
  panel->TabOrder = 2;
  radio1 = Place(new RecordingRadio(this, "radio1", log), panel, {8, 8, 108, 28});
  radio1->TabOrder = 0;
  radio2 = Place(new RecordingRadio(this, "radio2", log), panel, {8, 48, 108, 68});
  radio2->TabOrder = 1;
  radio1->SetChecked(true);
  bar = Place(new TProgressBar(this), this, {360, 20, 383, 237});
  bar->Orientation = TProgressBarOrientation::pbVertical;
  bar->SetRange(0, 1000);
  text = Place(new TStaticText(this), this, {20, 170, 200, 260});
  text->TabOrder = 3;
  // Drops anything logged while the controls were set up, so a test's log holds only the events it
  // caused.
  log.clear();
}

}  // namespace conformance
