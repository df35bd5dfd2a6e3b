// The conformance table on the Win32 backend: the window messages the system would deliver,
// posted to the real windows and dispatched by the backend's own loop, and the real windows
// read back through their own messages.

// clang-format off
#include "forms/win32/windows_api.h"
#include <commctrl.h>  // the progress bar's messages: after the Windows types it uses
// clang-format on

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "driver.h"
#include "forms/win32/control_peers.h"
#include "forms/win32/form_window.h"
#include "forms/win32/screens.h"
#include "forms/win32/text.h"
#include "forms/win32/win32_backend.h"
#include "message_loop.h"
#include "painted_bar.h"

namespace conformance {
namespace {

using namespace forms;
using forms::win32::FormWindow;

UINT MessageFor(MouseAction action, TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft:
      return action == MouseAction::Down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case TMouseButton::mbRight:
      return action == MouseAction::Down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case TMouseButton::mbMiddle:
      return action == MouseAction::Down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
  }
  return WM_NULL;
}

UINT DoubleClickMessageFor(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft:
      return WM_LBUTTONDBLCLK;
    case TMouseButton::mbRight:
      return WM_RBUTTONDBLCLK;
    case TMouseButton::mbMiddle:
      return WM_MBUTTONDBLCLK;
  }
  return WM_NULL;
}

WPARAM MkFlagOf(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft:
      return MK_LBUTTON;
    case TMouseButton::mbRight:
      return MK_RBUTTON;
    case TMouseButton::mbMiddle:
      return MK_MBUTTON;
  }
  return 0;
}

WPARAM VirtualKeyOf(TKey key) {
  switch (key) {
    case TKey::Tab:
      return VK_TAB;
    case TKey::Enter:
      return VK_RETURN;
    case TKey::Escape:
      return VK_ESCAPE;
    case TKey::Space:
      return VK_SPACE;
    case TKey::Left:
      return VK_LEFT;
    case TKey::Up:
      return VK_UP;
    case TKey::Right:
      return VK_RIGHT;
    case TKey::Down:
      return VK_DOWN;
    case TKey::F11:
      return VK_F11;
    case TKey::Q:
      return 'Q';
  }
  return 0;
}

FormWindow& WindowOf(const TForm& form) { return *FormWindow::OfForm(&form); }
HWND HandleOf(const TWinControl& control) { return win32::nativeWindowOf(control); }

class Win32Driver : public Driver {
 public:
  forms::Backend& Backend() override { return backend_; }

  void Shown(TForm& form) override {
    const HWND window = WindowOf(form).hwnd();
    if (!window) GTEST_SKIP() << "no window system to make windows on (Wine needs a display)";
    // The window manager activates the window in its own time.
    for (int i = 0; i < 200 && GetActiveWindow() != window; ++i) {
      Pump();
      Sleep(10);
    }
    Pump();
    ASSERT_TRUE(IsWindowVisible(window));
    ASSERT_EQ(GetActiveWindow(), window) << "the window was never activated";
  }

  void MousePress(TForm& form, TMouseButton button, TShiftState keys, int x, int y) override {
    buttons_ |= MkFlagOf(button);
    Mouse(form, MessageFor(MouseAction::Down, button), keys, x, y);
  }
  void MouseMove(TForm& form, TShiftState keys, int x, int y) override {
    Mouse(form, WM_MOUSEMOVE, keys, x, y);
  }
  void MouseRelease(TForm& form, TMouseButton button, TShiftState keys, int x, int y) override {
    buttons_ &= ~MkFlagOf(button);
    Mouse(form, MessageFor(MouseAction::Up, button), keys, x, y);
  }
  void DoubleClick(TForm& form, TMouseButton button, int x, int y) override {
    MousePress(form, button, {}, x, y);
    MouseRelease(form, button, {}, x, y);
    // Windows makes the second press a double click only for a window whose class asks.
    const HWND target = TargetAt(form, x, y);
    const bool classAsks = GetClassLongPtrW(target, GCL_STYLE) & CS_DBLCLKS;
    buttons_ |= MkFlagOf(button);
    Mouse(form, classAsks ? DoubleClickMessageFor(button) : MessageFor(MouseAction::Down, button),
          {}, x, y);
    MouseRelease(form, button, {}, x, y);
  }

  void Key(TWinControl& target, TKey key, TShiftState keys, bool repeat) override {
    HoldKeys(keys);
    const HWND hwnd = HandleOf(target);
    const WPARAM vk = VirtualKeyOf(key);
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(vk), 0)) << 16;
    // Bit 30: the key was down already; bits 30 and 31 on a release.
    PostMessageW(hwnd, WM_KEYDOWN, vk, 1 | scan | (repeat ? LPARAM{1} << 30 : 0));
    PostMessageW(hwnd, WM_KEYUP, vk, 1 | scan | (LPARAM{3} << 30));
    Pump();
    HoldKeys({});
  }

  // Pointer messages are posted as Windows sends them, so Wine, which has no touch of its own,
  // runs the touch rows too.
  std::optional<std::string> TouchUnavailable() override { return std::nullopt; }

  void Touch(TForm& form, const std::vector<Finger>& step) override {
    for (const Finger& f : step) {
      // A finger's messages go to the window it went down on, wherever it moves.
      if (f.phase == TouchPhase::Down) {
        if (fingers_.empty()) primary_ = f.id;
        fingers_[f.id] = TargetAt(form, f.x, f.y);
      }
      const auto finger = fingers_.find(f.id);
      if (finger == fingers_.end()) continue;
      POINT at = DevicePoint(form, f.x, f.y);
      ClientToScreen(WindowOf(form).hwnd(), &at);
      // The first finger down is the primary one while it stays.
      WORD flags = f.id == primary_ ? POINTER_MESSAGE_FLAG_PRIMARY : 0;
      UINT message = WM_POINTERUP;
      if (f.phase != TouchPhase::Up) {
        flags |= POINTER_MESSAGE_FLAG_INRANGE | POINTER_MESSAGE_FLAG_INCONTACT |
                 POINTER_MESSAGE_FLAG_FIRSTBUTTON;
        message = WM_POINTERUPDATE;
      }
      if (f.phase == TouchPhase::Down) {
        flags |= POINTER_MESSAGE_FLAG_NEW;
        message = WM_POINTERDOWN;
      }
      PostMessageW(finger->second, message, MAKEWPARAM(static_cast<WORD>(f.id), flags),
                   forms::win32::at(at.x, at.y));
      if (f.phase == TouchPhase::Up) {
        fingers_.erase(finger);
        if (f.id == primary_) primary_ = -1;
      }
    }
    Pump();
  }

  void TouchCancelled(TForm&) override {
    // Each finger's last message says the system took it over.
    for (const auto& [id, window] : fingers_)
      PostMessageW(window, WM_POINTERUP,
                   MAKEWPARAM(static_cast<WORD>(id), POINTER_MESSAGE_FLAG_CANCELED), 0);
    fingers_.clear();
    primary_ = -1;
    Pump();
  }

  void MouseMadeOfTouch(TForm& form, int x, int y) override {
    // Sent, not posted: the extra information the system marks such a mouse with is read back
    // while the message is handled, and a message taken from the queue would carry its own.
    const HWND target = TargetAt(form, x, y);
    POINT p = DevicePoint(form, x, y);
    MapWindowPoints(WindowOf(form).hwnd(), target, &p, 1);
    SetMessageExtraInfo(0xFF515780);
    SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, forms::win32::at(p.x, p.y));
    SendMessageW(target, WM_LBUTTONUP, 0, forms::win32::at(p.x, p.y));
    SetMessageExtraInfo(0);
    Pump();
  }

  void CaptureTakenAway(TForm&) override {
    // Another window of the thread takes the capture, as the desktop's own windows do.
    const HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    SetCapture(other);
    Pump();
    ReleaseCapture();
    DestroyWindow(other);
    buttons_ = 0;  // the release went to the other window
    Pump();
  }

  void CloseBox(TForm& form) override {
    PostMessageW(WindowOf(form).hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
  }

  std::optional<std::string> SessionEndUnavailable() override { return std::nullopt; }

  // What Windows sends every top-level window at a log-off: the question, then the answer.
  bool EndSession(TForm& form) override {
    const HWND hwnd = WindowOf(form).hwnd();
    const bool letEnd = SendMessageW(hwnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) != FALSE;
    SendMessageW(hwnd, WM_ENDSESSION, letEnd, ENDSESSION_LOGOFF);
    Pump();
    return letEnd;
  }

  void Click(TWinControl& control) override {
    const HWND hwnd = HandleOf(control);
    RECT r;
    GetClientRect(hwnd, &r);
    const LPARAM middle = forms::win32::at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PostMessageW(hwnd, WM_MOUSEMOVE, 0, middle);
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    PostMessageW(hwnd, WM_LBUTTONUP, 0, middle);
    Pump();
  }

  bool Enabled(const TWinControl& control) override {
    return IsWindowEnabled(HandleOf(control)) != FALSE;
  }
  bool Visible(const TWinControl& control) override {
    return IsWindowVisible(HandleOf(control)) != FALSE;
  }
  std::string Caption(const TWinControl& control) override {
    const HWND hwnd = HandleOf(control);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    std::string utf8 = win32::toUtf8(text);
    // Lines end in CR LF in a native text; the table speaks of lines.
    std::string lines;
    for (char c : utf8)
      if (c != '\r') lines += c;
    return lines;
  }
  bool Checked(const TRadioButton& radio) override {
    return SendMessageW(HandleOf(radio), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  bool Pressed(const TWinControl& control) override {
    return (SendMessageW(HandleOf(control), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  }
  TRect Box(const TWinControl& control) override {
    const FormWindow& window = WindowOf(*control.Form());
    RECT r;
    GetWindowRect(HandleOf(control), &r);
    MapWindowPoints(HWND_DESKTOP, window.hwnd(), reinterpret_cast<POINT*>(&r), 2);
    const POINT scroll = window.scrollOffset();
    const TRect device{r.left + scroll.x, r.top + scroll.y, r.right + scroll.x,
                       r.bottom + scroll.y};
    return window.scale().coveringLayout(device);
  }

  BarShown Bar(const TProgressBar& bar) override {
    const HWND hwnd = HandleOf(bar);
    PBRANGE range{};
    SendMessageW(hwnd, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    BarShown shown{
        range.iLow, range.iHigh, static_cast<int>(SendMessageW(hwnd, PBM_GETPOS, 0, 0)), {}, {}};
    // Painted into a bitmap of our own, as the control paints itself on the screen.
    RECT client;
    GetClientRect(hwnd, &client);
    HDC screen = GetDC(hwnd);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    const PaintedBar painted = ReadPaintedBar(
        client.right, client.bottom, [dc](int x, int y) { return GetPixel(dc, x, y); },
        BarColour(hwnd));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(hwnd, screen);
    const win32::Scale scale = WindowOf(*bar.Form()).scale();
    shown.filled = scale.coveringLayout(painted.filled);
    shown.inside = scale.coveringLayout(painted.inside);
    return shown;
  }

  TWinControl* Focused(TForm& form) override {
    const HWND focus = GetFocus();
    for (TWinControl* control : form.TabOrderList())
      if (focus && HandleOf(*control) == focus) return control;
    return nullptr;
  }

  TSize ClientSize(TForm& form) override {
    const FormWindow& window = WindowOf(form);
    RECT r;
    GetClientRect(window.hwnd(), &r);
    return {window.scale().toLayout(r.right), window.scale().toLayout(r.bottom)};
  }
  TRect Frame(TForm& form) override {
    RECT r;
    GetWindowRect(WindowOf(form).hwnd(), &r);
    return win32::toDesktopLayout(r);
  }
  void Settle(TForm&) override {
    // Windows applies a window's new place and size before the call that asked returns; what
    // it posts about them is delivered here.
    forms::win32::pump(backend_, 50);
  }

 private:
  // Delivers what was posted as the program's own loop would.
  void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
      if (msg.message != WM_QUIT) backend_.Dispatch(msg);
  }

  // Shift, Ctrl and Alt held from now on, and the buttons held, as the thread's key state:
  // what GetKeyState reads.
  void HoldKeys(TShiftState keys) {
    BYTE state[256];
    GetKeyboardState(state);
    const auto set = [&state](int vk, bool down) {
      state[vk] = static_cast<BYTE>(down ? 0x80 : 0);
    };
    set(VK_SHIFT, keys.contains(ssShift));
    set(VK_LSHIFT, keys.contains(ssShift));
    set(VK_CONTROL, keys.contains(ssCtrl));
    set(VK_LCONTROL, keys.contains(ssCtrl));
    set(VK_MENU, keys.contains(ssAlt));
    set(VK_LMENU, keys.contains(ssAlt));
    set(VK_LBUTTON, buttons_ & MK_LBUTTON);
    set(VK_RBUTTON, buttons_ & MK_RBUTTON);
    set(VK_MBUTTON, buttons_ & MK_MBUTTON);
    SetKeyboardState(state);
  }

  POINT DevicePoint(TForm& form, int x, int y) {
    const FormWindow& window = WindowOf(form);
    const POINT scroll = window.scrollOffset();
    return {window.scale().toDevice(x) - scroll.x, window.scale().toDevice(y) - scroll.y};
  }

  // The window a mouse message at a client point goes to: the one holding the capture, or
  // the innermost visible and enabled window under the point.
  HWND TargetAt(TForm& form, int x, int y) {
    if (HWND capture = GetCapture()) return capture;
    HWND target = WindowOf(form).hwnd();
    POINT p = DevicePoint(form, x, y);
    for (;;) {
      HWND child = ChildWindowFromPointEx(
          target, p, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
      if (!child || child == target) return target;
      MapWindowPoints(target, child, &p, 1);
      target = child;
    }
  }

  void Mouse(TForm& form, UINT message, TShiftState keys, int x, int y) {
    HoldKeys(keys);
    const HWND target = TargetAt(form, x, y);
    POINT p = DevicePoint(form, x, y);
    MapWindowPoints(WindowOf(form).hwnd(), target, &p, 1);
    WPARAM flags = buttons_;
    if (keys.contains(ssShift)) flags |= MK_SHIFT;
    if (keys.contains(ssCtrl)) flags |= MK_CONTROL;
    PostMessageW(target, message, flags, forms::win32::at(p.x, p.y));
    Pump();
    HoldKeys({});
  }

  // The colour a progress bar fills with.
  static COLORREF BarColour(HWND bar) {
    const LRESULT colour = SendMessageW(bar, PBM_GETBARCOLOR, 0, 0);
    return colour == static_cast<LRESULT>(CLR_DEFAULT) ? GetSysColor(COLOR_HIGHLIGHT)
                                                       : static_cast<COLORREF>(colour);
  }

  win32::Win32Backend backend_;
  WPARAM buttons_ = 0;           // the mouse buttons held
  std::map<int, HWND> fingers_;  // the fingers down, and the window each went down on
  int primary_ = -1;             // the finger that went down first, while it is down
};

Win32Driver* driver = nullptr;

}  // namespace

Driver& TheDriver() { return *driver; }

}  // namespace conformance

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  conformance::Win32Driver driver;
  conformance::driver = &driver;
  const int failed = RUN_ALL_TESTS();
  conformance::driver = nullptr;
  return failed;
}
