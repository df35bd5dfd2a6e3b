#include "forms/win32/win32_backend.h"

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>

#include "forms/form.h"
#include "forms/timer.h"
#include "forms/win32/control_peers.h"
#include "forms/win32/form_window.h"
#include "forms/win32/input.h"
#include "forms/win32/message_box.h"
#include "forms/win32/screens.h"
#include "forms/win32/text.h"

namespace forms::win32 {

namespace {

// A context for measuring text as the windows will draw it: in the font made for the primary
// monitor's resolution, where they are placed. Sizes go back to layout pixels rounded up, so
// that a box measured for a text always holds it.
class MeasuringContext {
 public:
  MeasuringContext(FontCache& fonts, const TFont& font)
      : scale_(desktopScale()),
        dc_(CreateCompatibleDC(nullptr)),
        old_(SelectObject(dc_, fonts.get(font, scale_.dpi()))) {}
  ~MeasuringContext() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  MeasuringContext(const MeasuringContext&) = delete;
  MeasuringContext& operator=(const MeasuringContext&) = delete;
  HDC dc() const { return dc_; }
  const Scale& scale() const { return scale_; }

 private:
  Scale scale_;
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace

// Window timers on a message-only window, one id per TTimer.
class Win32Backend::Timers {
 public:
  Timers() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassExW(&wc);
    hwnd_ = CreateWindowExW(0, kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                            nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~Timers() {
    DestroyWindow(hwnd_);
    UnregisterClassW(kClass, GetModuleHandleW(nullptr));
  }
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  class Peer : public TimerPeer {
   public:
    Peer(Timers& timers, TTimer& timer) : timers_(timers), id_(++timers.lastId_) {
      timers_.running_[id_] = &timer;
    }
    ~Peer() override {
      Stop();
      timers_.running_.erase(id_);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    // The same id again replaces the running wait: the next tick is a full interval away.
    void Start(int intervalMs) override {
      SetTimer(timers_.hwnd_, id_, static_cast<UINT>(intervalMs), nullptr);
    }
    // Also takes back a tick that is already due but not yet delivered.
    void Stop() override { KillTimer(timers_.hwnd_, id_); }

   private:
    Timers& timers_;
    UINT_PTR id_;
  };

 private:
  static constexpr wchar_t kClass[] = L"Gomblo.Timers";
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
      auto* self = reinterpret_cast<Timers*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
      if (self) {
        const auto it = self->running_.find(static_cast<UINT_PTR>(wParam));
        if (it != self->running_.end()) it->second->Fire();
      }
      return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  HWND hwnd_ = nullptr;
  UINT_PTR lastId_ = 0;
  std::map<UINT_PTR, TTimer*> running_;
};

Win32Backend::Win32Backend() : timers_(std::make_unique<Timers>()) {
  // Screen readers' services are COM objects, used from this thread only.
  comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS;
  InitCommonControlsEx(&controls);
  icons_.Apply(appWindow_.hwnd(), static_cast<int>(GetDpiForWindow(appWindow_.hwnd())));
  // Closing the program from its task-bar button is the main window's close box.
  appWindow_.onClose = [this] {
    for (FormWindow* window : windows_)
      if (window->form().IsMainForm()) {
        window->form().CloseRequested();
        return;
      }
  };
  // Its task-bar menu's minimise is the program's too: the layer says whether it may.
  appWindow_.mayMinimise = [this] {
    return windows_.empty() || windows_.front()->form().MinimiseAllowed();
  };
}

Win32Backend::~Win32Backend() {
  timers_.reset();
  if (comStarted_) CoUninitialize();
}

std::unique_ptr<FormPeer> Win32Backend::CreateFormPeer(TForm& form) {
  return std::make_unique<FormWindow>(*this, form);
}

std::unique_ptr<ControlPeer> Win32Backend::CreateButtonPeer(TButton& button) {
  return createButtonPeer(*this, button);
}

std::unique_ptr<ControlPeer> Win32Backend::CreateRadioButtonPeer(TRadioButton& radio) {
  return createRadioButtonPeer(*this, radio);
}

std::unique_ptr<ControlPeer> Win32Backend::CreateStaticTextPeer(TStaticText& text) {
  return createStaticTextPeer(*this, text);
}

std::unique_ptr<ControlPeer> Win32Backend::CreateProgressBarPeer(TProgressBar& bar) {
  return createProgressBarPeer(*this, bar);
}

std::unique_ptr<ControlPeer> Win32Backend::CreatePanelPeer(TPanel& panel) {
  return createPanelPeer(*this, panel);
}

std::unique_ptr<TimerPeer> Win32Backend::CreateTimerPeer(TTimer& timer) {
  return std::make_unique<Timers::Peer>(*timers_, timer);
}

void Win32Backend::SetApplicationTitle(std::string_view title) { appWindow_.SetTitle(title); }

HWND Win32Backend::mainWindow() const {
  for (const FormWindow* window : windows_)
    if (window->form().IsMainForm()) return window->hwnd();
  return nullptr;
}

void Win32Backend::windowMade(FormWindow& window) { windows_.push_back(&window); }

void Win32Backend::windowGone(FormWindow& window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
}

void Win32Backend::FollowCaptures() {
  // A copy: following a capture may run a handler that makes or frees a form.
  const std::vector<FormWindow*> windows = windows_;
  for (FormWindow* window : windows) window->FollowCapture();
}

void Win32Backend::SetApplicationIcon(const TIcon& icon) {
  icons_.Set(icon);
  icons_.Apply(appWindow_.hwnd(), static_cast<int>(GetDpiForWindow(appWindow_.hwnd())));
  for (const FormWindow* window : windows_) icons_.Apply(window->hwnd(), window->scale().dpi());
}

void Win32Backend::MessageBox(const MessageBoxLayout& box) {
  // The layer has ended every drag; the box's own loop must get the mouse.
  FollowCaptures();
  HWND owner = mainWindow();
  showMessageBox(owner && IsWindowVisible(owner) ? owner : nullptr, box);
}

int Win32Backend::MessageTextWidth(std::string_view text) { return messageTextWidth(toWide(text)); }

void Win32Backend::Beep(std::string_view /*description*/) {
  // The desktop's default sound, played without waiting for it. Its description has nowhere
  // to go: Windows keeps no list of the sounds a program plays, nor a caption for one.
  MessageBeep(MB_OK);
}

TSize Win32Backend::MeasureText(const TFont& font, std::string_view text) {
  const MeasuringContext measure(fonts_, font);
  const std::wstring wide = toWide(text);
  SIZE size{};
  GetTextExtentPoint32W(measure.dc(), wide.c_str(), static_cast<int>(wide.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(measure.dc(), &metrics);
  return {measure.scale().lengthToLayout(size.cx),
          measure.scale().lengthToLayout(metrics.tmHeight)};
}

int Win32Backend::WrappedTextHeight(const TFont& font, std::string_view text, int width) {
  const MeasuringContext measure(fonts_, font);
  const std::wstring wide = toWide(text);
  RECT box{0, 0, measure.scale().lengthToDevice(width), 0};
  DrawTextW(measure.dc(), wide.c_str(), static_cast<int>(wide.size()), &box,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  return measure.scale().lengthToLayout(box.bottom - box.top);
}

TRect Win32Backend::PrimaryScreen() { return toDesktopLayout(workArea(primaryMonitor())); }

std::vector<TRect> Win32Backend::Monitors() {
  // Whole monitors: a full-screen window covers the task bar's place too.
  std::vector<TRect> out;
  for (HMONITOR monitor : monitors()) out.push_back(toDesktopLayout(monitorRect(monitor)));
  return out;
}

void Win32Backend::Run() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) Dispatch(msg);
}

void Win32Backend::Quit() { PostQuitMessage(0); }

void Win32Backend::Dispatch(const MSG& msg) {
  if (RouteKey(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

bool Win32Backend::RouteKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) return false;
  const std::optional<TKey> key = toKey(msg.wParam);
  if (!key) return false;
  FormWindow* window = FormWindow::Of(msg.hwnd);
  if (!window) return false;  // a message box's own keys
  // The form decides what the key does; no native control sees it, not even its release.
  if (msg.message == WM_KEYDOWN) {
    window->ShowFocusCues();
    // Bit 30: the key was already down, so this is its automatic repetition.
    const bool repeat = (msg.lParam & (LPARAM{1} << 30)) != 0;
    window->form().KeyPressed(*key, heldKeys(), repeat);
  }
  return true;
}

}  // namespace forms::win32
