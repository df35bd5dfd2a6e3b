// The conformance table's driver for the browser backend: runs in the page, in real Chromium;
// every input goes through Chromium's own input (the runner, tools/web-test/conformance.js,
// sends it with the DevTools protocol, as a real mouse, keyboard or touch screen would arrive),
// and what the page shows is read back from its elements (web_driver.js).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "driver.h"
#include "forms/web/web_backend.h"

extern "C" {
void gwt_input(std::uintptr_t form, const char* json);
void gwt_settle();
void gwt_take_capture(std::uintptr_t form);
int gwt_enabled(std::uintptr_t control);
int gwt_visible(std::uintptr_t handle);
void gwt_caption(std::uintptr_t handle, char* out, int size);
int gwt_checked(std::uintptr_t control);
int gwt_pressed(std::uintptr_t control);
void gwt_box(std::uintptr_t form, std::uintptr_t control, int* out);
void gwt_bar(std::uintptr_t control, int* out);
std::uintptr_t gwt_focused();
void gwt_done(int failed);
// A form's client area (which 0) or whole window (1) on the page.
void gwt_window(std::uintptr_t form, int which, int* out);
}

namespace conformance {
namespace {

using namespace forms;

std::uintptr_t handle(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// The DevTools protocol's names: buttons and the bits of the buttons held, modifiers.
const char* ButtonName(TMouseButton b) {
  switch (b) {
    case TMouseButton::mbLeft:
      return "left";
    case TMouseButton::mbRight:
      return "right";
    case TMouseButton::mbMiddle:
      return "middle";
  }
  return "none";
}
int ButtonBit(TMouseButton b) {
  return b == TMouseButton::mbLeft ? 1 : b == TMouseButton::mbRight ? 2 : 4;
}
int Modifiers(TShiftState keys) {
  return (keys.contains(ssAlt) ? 1 : 0) | (keys.contains(ssCtrl) ? 2 : 0) |
         (keys.contains(ssShift) ? 8 : 0);
}

struct KeyCode {
  const char* key;
  const char* code;
  int keyCode;
};
KeyCode CodeOf(TKey key) {
  switch (key) {
    case TKey::Tab:
      return {"Tab", "Tab", 9};
    case TKey::Enter:
      return {"Enter", "Enter", 13};
    case TKey::Escape:
      return {"Escape", "Escape", 27};
    case TKey::Space:
      return {" ", "Space", 32};
    case TKey::Left:
      return {"ArrowLeft", "ArrowLeft", 37};
    case TKey::Up:
      return {"ArrowUp", "ArrowUp", 38};
    case TKey::Right:
      return {"ArrowRight", "ArrowRight", 39};
    case TKey::Down:
      return {"ArrowDown", "ArrowDown", 40};
    case TKey::F11:
      return {"F11", "F11", 122};
    case TKey::Q:
      return {"Q", "KeyQ", 81};  // with Shift held, as in the grown-up's chord
  }
  return {"", "", 0};
}

class WebDriver : public Driver {
 public:
  forms::Backend& Backend() override { return backend_; }
  void Shown(TForm&) override { gwt_settle(); }

  void MousePress(TForm& form, TMouseButton button, TShiftState keys, int x, int y) override {
    held_ |= ButtonBit(button);
    Mouse(form, "mousePressed", ButtonName(button), keys, x, y, 1);
  }
  void MouseMove(TForm& form, TShiftState keys, int x, int y) override {
    // A move names a button held, as a real one does: Chromium keeps no capture for a move
    // that names none.
    const char* button = held_ & 1 ? "left" : held_ & 2 ? "right" : held_ & 4 ? "middle" : "none";
    Mouse(form, "mouseMoved", button, keys, x, y, 0);
  }
  void MouseRelease(TForm& form, TMouseButton button, TShiftState keys, int x, int y) override {
    held_ &= ~ButtonBit(button);
    Mouse(form, "mouseReleased", ButtonName(button), keys, x, y, 1);
  }
  void DoubleClick(TForm& form, TMouseButton button, int x, int y) override {
    for (int count = 1; count <= 2; ++count) {
      held_ |= ButtonBit(button);
      Mouse(form, "mousePressed", ButtonName(button), {}, x, y, count);
      held_ &= ~ButtonBit(button);
      Mouse(form, "mouseReleased", ButtonName(button), {}, x, y, count);
    }
  }
  void Key(TWinControl& target, TKey key, TShiftState keys, bool repeat) override {
    const KeyCode k = CodeOf(key);
    for (const char* type : {"keyDown", "keyUp"}) {
      const std::string json =
          std::string("{\"do\":\"key\",\"type\":\"") + type + "\",\"key\":\"" + k.key +
          "\",\"code\":\"" + k.code + "\",\"keyCode\":" + std::to_string(k.keyCode) +
          ",\"modifiers\":" + std::to_string(Modifiers(keys)) +
          ",\"autoRepeat\":" + (repeat ? "true" : "false") +
          // Aimed at the target: it has the page's focus as it is pressed.
          (std::string(type) == "keyDown" ? ",\"focus\":" + std::to_string(handle(&target))
                                          : std::string()) +
          "}";
      gwt_input(0, json.c_str());
    }
  }
  std::optional<std::string> TouchUnavailable() override { return touchUnavailable_; }
  // Set when the browser running the page takes no touch input from the runner.
  std::optional<std::string> touchUnavailable_;
  void Touch(TForm& form, const std::vector<Finger>& step) override {
    // Chromium takes the fingers still down with each event: new ones with touchStart, lifted
    // ones by leaving them out of a touchEnd, moved ones with touchMove.
    const std::size_t before = fingers_.size();
    for (const Finger& f : step) {
      if (f.phase == TouchPhase::Up)
        fingers_.erase(f.id);
      else
        fingers_[f.id] = {f.x, f.y};
    }
    // A touchEnd lifts every finger: one lifted while others stay is a touchMove without it.
    const char* type = fingers_.size() > before ? "touchStart"
                       : fingers_.empty()       ? "touchEnd"
                                                : "touchMove";
    std::string points;
    for (const auto& [id, p] : fingers_)
      points += std::string(points.empty() ? "" : ",") + "{\"id\":" + std::to_string(id) +
                ",\"x\":" + std::to_string(p.first) + ",\"y\":" + std::to_string(p.second) + "}";
    gwt_input(handle(&form), (std::string("{\"do\":\"touch\",\"type\":\"") + type +
                              "\",\"points\":[" + points + "]}")
                                 .c_str());
  }
  void TouchCancelled(TForm& form) override {
    fingers_.clear();
    gwt_input(handle(&form), "{\"do\":\"touch\",\"type\":\"touchCancel\",\"points\":[]}");
  }
  // The page never sees a mouse made of a touch: Chromium makes pointer events of the touch
  // screen's type, which the page reports as touches. The nearest input is a tap.
  void MouseMadeOfTouch(TForm& form, int x, int y) override {
    Touch(form, {{99, TouchPhase::Down, x, y}});
    Touch(form, {{99, TouchPhase::Up, x, y}});
  }
  // The page's capture given up from outside its own code, as the browser's interface takes
  // it. The browser tells the page at the pointer's next event: the pointer goes on to the
  // window's empty corner, where the button is let go, which no control may hear of.
  void CaptureTakenAway(TForm& form) override {
    gwt_take_capture(handle(&form));
    MouseMove(form, {}, 2, 2);
    MouseRelease(form, TMouseButton::mbLeft, {}, 2, 2);
  }
  // A page is not told that the desktop session ends: the browser ends with it.
  std::optional<std::string> SessionEndUnavailable() override {
    return "a page is not told of the end of the desktop session";
  }
  bool EndSession(TForm&) override { return false; }

  // Only a window that is not the page itself has a close box.
  void CloseBox(TForm& form) override {
    gwt_input(handle(&form),
              ("{\"do\":\"closeBox\",\"form\":" + std::to_string(handle(&form)) + "}").c_str());
  }
  void Click(TWinControl& control) override {
    const TRect box = Box(control);
    TForm& form = *control.Form();
    const int x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
    MouseMove(form, {}, x, y);
    MousePress(form, TMouseButton::mbLeft, {}, x, y);
    MouseRelease(form, TMouseButton::mbLeft, {}, x, y);
  }

  TSize ClientSize(TForm& form) override {
    int r[4];
    gwt_window(handle(&form), 0, r);
    return {r[2] - r[0], r[3] - r[1]};
  }
  // The window's element with its caption bar and border; the page is the desktop.
  TRect Frame(TForm& form) override {
    int r[4];
    gwt_window(handle(&form), 1, r);
    return {r[0], r[1], r[2], r[3]};
  }
  void Settle(TForm&) override { gwt_settle(); }

  bool Enabled(const TWinControl& control) override { return gwt_enabled(handle(&control)); }
  bool Visible(const TWinControl& control) override { return gwt_visible(handle(&control)); }
  std::string Caption(const TWinControl& control) override {
    char text[1024];
    gwt_caption(handle(&control), text, sizeof text);
    return text;
  }
  bool Checked(const TRadioButton& radio) override { return gwt_checked(handle(&radio)); }
  bool Pressed(const TWinControl& control) override { return gwt_pressed(handle(&control)); }
  TRect Box(const TWinControl& control) override {
    int r[4];
    gwt_box(handle(control.Form()), handle(&control), r);
    return {r[0], r[1], r[2], r[3]};
  }
  BarShown Bar(const TProgressBar& bar) override {
    int v[11];
    gwt_bar(handle(&bar), v);
    return {v[0], v[1], v[2], {v[3], v[4], v[5], v[6]}, {v[7], v[8], v[9], v[10]}};
  }
  TWinControl* Focused(TForm& form) override {
    const std::uintptr_t focused = gwt_focused();
    for (TWinControl* control : form.TabOrderList())
      if (handle(control) == focused) return control;
    return nullptr;
  }

 private:
  void Mouse(TForm& form, const char* type, const char* button, TShiftState keys, int x, int y,
             int clickCount) {
    const std::string json = std::string("{\"do\":\"mouse\",\"type\":\"") + type +
                             "\",\"button\":\"" + button +
                             "\",\"buttons\":" + std::to_string(held_) +
                             ",\"modifiers\":" + std::to_string(Modifiers(keys)) +
                             ",\"clickCount\":" + std::to_string(clickCount) +
                             ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
    gwt_input(handle(&form), json.c_str());
  }
  web::WebBackend backend_;
  int held_ = 0;
  std::map<int, std::pair<int, int>> fingers_;
};

WebDriver* driver = nullptr;

}  // namespace

Driver& TheDriver() { return *driver; }

}  // namespace conformance

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  static conformance::WebDriver driver;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--no-touch")
      driver.touchUnavailable_ = "this browser takes no touch input from the test runner";
  conformance::driver = &driver;
  const int failed = RUN_ALL_TESTS();
  gwt_done(failed);
  return failed;
}
