#include "forms/win32/form_window.h"

#include <algorithm>
#include <vector>

#include "forms/placement.h"
#include "forms/win32/accessibility.h"
#include "forms/win32/app_window.h"
#include "forms/win32/desktop.h"
#include "forms/win32/gdi_painter.h"
#include "forms/win32/input.h"
#include "forms/win32/screens.h"
#include "forms/win32/text.h"

namespace forms::win32 {

namespace {

constexpr wchar_t kFormClass[] = L"Gomblo.Form";
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL;
// Press and hold with a finger means nothing here: the desktop shows no ring for it.
constexpr wchar_t kTabletProperty[] = L"MicrosoftTabletPenServiceProperty";
constexpr ULONG_PTR kDisablePressAndHold = 0x00000001;

}  // namespace

FormWindow* FormWindow::OfForm(const TForm* form) {
  return form ? dynamic_cast<FormWindow*>(form->Peer()) : nullptr;
}

FormWindow::FormWindow(Desktop& backend, TForm& form) : backend_(backend), form_(form) {
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    wc.lpszClassName = kFormClass;
    return RegisterClassExW(&wc) != 0;
  }();
  (void)registered;
  // The main window belongs to the program's task-bar window; every other form to the main
  // window, above which it then always stays.
  HWND main = form_.IsMainForm() ? nullptr : backend_.mainWindow();
  HWND owner = main ? main : backend_.appWindow().hwnd();
  hwnd_ =
      CreateWindowExW(0, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), this);
  scale_ = Scale(static_cast<int>(GetDpiForWindow(hwnd_)));
  SetPropW(hwnd_, kTabletProperty, reinterpret_cast<HANDLE>(kDisablePressAndHold));
  backend_.icons().Apply(hwnd_, scale_.dpi());
  UpdateScrollBars();
  FormWindow::Sync();
  backend_.windowMade(*this);
}

FormWindow::~FormWindow() {
  backend_.windowGone(*this);
  if (!hwnd_) return;
  // Nothing that arrives while the window goes reaches this object any more.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  RemovePropW(hwnd_, kTabletProperty);
  DestroyWindow(hwnd_);
}

FormWindow* FormWindow::Of(HWND hwnd) {
  HWND root = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
  if (!root) return nullptr;
  wchar_t name[32] = {};
  GetClassNameW(root, name, 32);
  if (lstrcmpW(name, kFormClass) != 0) return nullptr;
  return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

void FormWindow::Sync() {
  const std::wstring caption = toWide(form_.Caption());
  SetWindowTextW(hwnd_, caption.c_str());
  // In full screen the monitor holds the window's place and size.
  if (fullScreen_) return;
  if (const TRect box = form_.OuterBox(); box != appliedBounds_) {
    appliedBounds_ = box;
    ApplyBounds();
  }
}

void FormWindow::ApplyBounds() {
  // The layer's box is in 96-dpi pixels of the primary monitor, where it places windows.
  const RECT targetRect = toDesktopDevice(appliedBounds_);
  const TRect target{targetRect.left, targetRect.top, targetRect.right, targetRect.bottom};
  HMONITOR monitor = MonitorFromRect(&targetRect, MONITOR_DEFAULTTOPRIMARY);
  const int dpi = monitorDpi(monitor);
  const Scale there(dpi);
  // The client area keeps the size the layer gives it; the desktop's frame goes around it,
  // where the layer places a frame of its size on the layer's box.
  const TSize client = form_.WindowClientSize();
  RECT outer{0, 0, there.toDevice(client.width), there.toDevice(client.height)};
  AdjustWindowRectExForDpi(&outer, kFormStyle & ~(WS_HSCROLL | WS_VSCROLL), FALSE, 0,
                           static_cast<UINT>(dpi));
  const RECT work = workArea(monitor);
  const TRect place = PlaceFrame(target, {outer.right - outer.left, outer.bottom - outer.top},
                                 {work.left, work.top, work.right, work.bottom});
  if (dpi != scale_.dpi()) {
    scale_ = there;
    SyncChildren();
  }
  SetWindowPos(hwnd_, nullptr, place.left, place.top, place.width(), place.height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SyncChildren() {
  for (TWinControl* control : form_.TabOrderList())
    if (ControlPeer* peer = control->Peer()) peer->Sync();
}

void FormWindow::Invalidate(const TRect& clientRect) {
  const TRect d = scale_.toDevice(clientRect);
  const RECT r{d.left - scroll_.x, d.top - scroll_.y, d.right - scroll_.x, d.bottom - scroll_.y};
  InvalidateRect(hwnd_, &r, FALSE);
}

void FormWindow::ExtentChanged() { UpdateScrollBars(); }

void FormWindow::UpdateScrollBars() {
  // Decided on the whole client area, as if no bar were shown: a bar that narrows the area
  // must not keep itself (or the other one) there once nothing reaches past the edge. In full
  // screen the layer's extent is nothing: no bar.
  ++scrollDepth_;
  const TSize extent = form_.AutoScroll ? form_.ScrollExtent() : TSize{};
  const int extentWidth = scale_.toDevice(extent.width);
  const int extentHeight = scale_.toDevice(extent.height);
  RECT client;
  GetClientRect(hwnd_, &client);
  const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
  const int vbar = GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(scale_.dpi()));
  const int hbar = GetSystemMetricsForDpi(SM_CYHSCROLL, static_cast<UINT>(scale_.dpi()));
  const int fullWidth = client.right + ((style & WS_VSCROLL) ? vbar : 0);
  const int fullHeight = client.bottom + ((style & WS_HSCROLL) ? hbar : 0);
  bool horizontal = extentWidth > fullWidth, vertical = extentHeight > fullHeight;
  // One bar narrows the area and may bring the other.
  if (horizontal && !vertical) vertical = extentHeight > fullHeight - hbar;
  if (vertical && !horizontal) horizontal = extentWidth > fullWidth - vbar;
  const auto set = [this](int bar, bool shown, int extent, int page) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    // A page larger than the range takes the bar away.
    info.nMax = shown ? extent - 1 : 0;
    info.nPage = static_cast<UINT>(shown ? std::max(page, 1) : 1);
    SetScrollInfo(hwnd_, bar, &info, TRUE);
  };
  set(SB_HORZ, horizontal, extentWidth, fullWidth - (vertical ? vbar : 0));
  set(SB_VERT, vertical, extentHeight, fullHeight - (horizontal ? hbar : 0));
  --scrollDepth_;
  SCROLLINFO pos{};
  pos.cbSize = sizeof pos;
  pos.fMask = SIF_POS;
  GetScrollInfo(hwnd_, SB_HORZ, &pos);
  const int x = pos.nPos;
  GetScrollInfo(hwnd_, SB_VERT, &pos);
  ScrollTo({x, pos.nPos});
}

void FormWindow::ScrollTo(POINT offset) {
  if (offset.x == scroll_.x && offset.y == scroll_.y) return;
  // Scrolling moves what is shown, never a control's place in the layout.
  scroll_ = offset;
  SyncChildren();
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void FormWindow::Scrolled(int bar, WORD request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(hwnd_, bar, &info);
  int pos = info.nPos;
  const int line = scale_.toDevice(form_.ScrollLine());
  switch (request) {
    case SB_LINEUP:
      pos -= line;
      break;
    case SB_LINEDOWN:
      pos += line;
      break;
    case SB_PAGEUP:
      pos -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      pos += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      pos = info.nTrackPos;
      break;
    case SB_TOP:
      pos = info.nMin;
      break;
    case SB_BOTTOM:
      pos = info.nMax;
      break;
    default:
      return;
  }
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(hwnd_, bar, &info, TRUE);
  GetScrollInfo(hwnd_, bar, &info);
  ScrollTo(bar == SB_HORZ ? POINT{info.nPos, scroll_.y} : POINT{scroll_.x, info.nPos});
}

void FormWindow::SetFullScreen(const TRect& monitor) {
  if (monitor.empty()) {
    LeaveFullScreen();
    return;
  }
  // The whole of the monitor the layer chose: its own rectangle, so that no rounding of the
  // layer's pixels leaves a row of it uncovered.
  const RECT chosen = toDesktopDevice(monitor);
  const RECT covered = monitorRect(MonitorFromRect(&chosen, MONITOR_DEFAULTTONEAREST));
  if (!fullScreen_) {
    // Kept as they are, maximised or not, to be given back exactly on leaving.
    placement_.length = sizeof placement_;
    GetWindowPlacement(hwnd_, &placement_);
    style_ = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    fullScreen_ = true;
  }
  CoverMonitor(covered);
}

void FormWindow::CoverMonitor(const RECT& monitor) {
  // No frame, caption bar or scroll bar; not maximised either, or the desktop would size it to
  // the work area. Shown or hidden and enabled or not as it is now.
  const LONG_PTR now = GetWindowLongPtrW(hwnd_, GWL_STYLE);
  SetWindowLongPtrW(hwnd_, GWL_STYLE,
                    WS_POPUP | WS_CLIPCHILDREN | (now & (WS_VISIBLE | WS_DISABLED)));
  UpdateScrollBars();
  SetWindowPos(hwnd_, HWND_TOP, monitor.left, monitor.top, monitor.right - monitor.left,
               monitor.bottom - monitor.top, SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void FormWindow::LeaveFullScreen() {
  if (!fullScreen_) return;
  fullScreen_ = false;
  // The styles it had, without the maximised flag (the placement maximises it again, size and
  // all) and the scroll bars (the layer's extent brings them back as needed).
  const LONG_PTR now = GetWindowLongPtrW(hwnd_, GWL_STYLE);
  SetWindowLongPtrW(
      hwnd_, GWL_STYLE,
      (style_ & ~(WS_VISIBLE | WS_DISABLED | WS_MAXIMIZE | WS_MINIMIZE | WS_HSCROLL | WS_VSCROLL)) |
          (now & (WS_VISIBLE | WS_DISABLED)));
  WINDOWPLACEMENT placement = placement_;
  // A hidden window stays hidden: the placement would show it.
  if (!(now & WS_VISIBLE)) placement.showCmd = SW_HIDE;
  SetWindowPlacement(hwnd_, &placement);
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER |
                   SWP_FRAMECHANGED);
  ReportClientSize();
}

TRect FormWindow::Frame() const {
  // A minimised window is nowhere on the desktop.
  if (IsIconic(hwnd_)) return {};
  RECT r;
  GetWindowRect(hwnd_, &r);
  return toDesktopLayout(r);
}

void FormWindow::ReportClientSize() {
  RECT client;
  GetClientRect(hwnd_, &client);
  // The window pixels that lie whole in the device pixels the window system gave.
  const TSize size{scale_.toLayout(client.right), scale_.toLayout(client.bottom)};
  if (size == reportedClient_) return;
  reportedClient_ = size;
  form_.ClientResized(size.width, size.height);
}

void FormWindow::Show() {
  if (!shownOnce_) {
    shownOnce_ = true;
    AccessibleChanged(form_);
  }
  if (form_.IsMainForm()) backend_.appWindow().ShowButton();
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  ApplyFocus();
  UpdateWindow(hwnd_);
}

void FormWindow::Hide() {
  const bool wasActive = GetActiveWindow() == hwnd_;
  ShowWindow(hwnd_, SW_HIDE);
  // The window that was active before a modal show is active again after it.
  if (wasActive && activeBefore_ && IsWindow(activeBefore_) && IsWindowEnabled(activeBefore_))
    SetActiveWindow(activeBefore_);
  activeBefore_ = nullptr;
}

void FormWindow::ShowFocus(TWinControl* control) {
  focus_ = control ? nativeWindowOf(*control) : nullptr;
  if (GetActiveWindow() == hwnd_) ApplyFocus();
}

void FormWindow::ApplyFocus() {
  // The focus is set only on a window that is active: setting it would activate the window.
  if (GetActiveWindow() != hwnd_) return;
  HWND target = focus_ && IsWindowVisible(focus_) && IsWindowEnabled(focus_) ? focus_ : hwnd_;
  if (GetFocus() != target) SetFocus(target);
}

void FormWindow::ShowFocusCues() {
  SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void FormWindow::AccessibleChanged(const TControl&) {
  // The painted texts that are shown, in creation order, one a line: what a screen reader
  // reads of the client area beyond its native controls.
  std::string said;
  for (const TGraphicControl* control : form_.PaintOrder()) {
    const std::string text = control->AccessibleText();
    if (text.empty()) continue;
    if (!said.empty()) said += '\n';
    said += text;
  }
  std::wstring description = toWide(said);
  if (description == description_) return;
  description_ = std::move(description);
  setAccessibleDescription(hwnd_, description_);
}

void FormWindow::RunModal() {
  // Every other window of the program takes no input while this one is up.
  std::vector<HWND> disabled;
  for (const FormWindow* window : backend_.windows()) {
    if (window == this || !IsWindowEnabled(window->hwnd())) continue;
    EnableWindow(window->hwnd(), FALSE);
    disabled.push_back(window->hwnd());
  }
  activeBefore_ = GetActiveWindow();
  modalDone_ = false;
  Show();
  backend_.runUntil([this] { return modalDone_; });
  // Enabled again before this window hides, so that the desktop activates one of them.
  for (HWND window : disabled)
    if (IsWindow(window)) EnableWindow(window, TRUE);
}

void FormWindow::EndModal() {
  modalDone_ = true;
  PostMessageW(hwnd_, WM_NULL, 0, 0);  // wakes the loop that waits for it
}

void FormWindow::FollowCapture() {
  const bool wanted = form_.HasCapture() && IsWindowVisible(hwnd_);
  if (wanted && GetCapture() != hwnd_) {
    SetCapture(hwnd_);
  } else if (!wanted && GetCapture() == hwnd_) {
    releasingCapture_ = true;
    ReleaseCapture();
    releasingCapture_ = false;
  }
}

void FormWindow::Mouse(UINT message, WPARAM wParam, LPARAM lParam) {
  const std::optional<MouseMessage> m = toMouseMessage(message);
  if (!m) return;
  const POINT at = pointOf(lParam);
  TShiftState shift = toShiftState(GET_KEYSTATE_WPARAM(wParam), GetKeyState(VK_MENU) < 0);
  if (m->doubleClick) shift = shift | TShiftState(ssDouble);
  form_.DispatchMouse(
      m->action, m->button, shift, scale_.toLayout(at.x + scroll_.x),
      scale_.toLayout(at.y + scroll_.y),
      madeOfTouch(GetMessageExtraInfo()) ? MouseOrigin::Touch : MouseOrigin::Pointer);
  FollowCapture();
}

void FormWindow::Pointer(UINT message, WPARAM wParam, LPARAM lParam) {
  const std::optional<TouchPhase> phase = toTouchPhase(message);
  if (message == WM_POINTERCAPTURECHANGED || (phase && IS_POINTER_CANCELED_WPARAM(wParam))) {
    form_.TouchCancelled();
    return;
  }
  if (!phase) return;
  // A pointer message places the finger on the screen, in device pixels.
  POINT p = pointOf(lParam);
  ScreenToClient(hwnd_, &p);
  form_.DispatchTouch(GET_POINTERID_WPARAM(wParam), *phase, heldKeys(),
                      scale_.toLayout(p.x + scroll_.x), scale_.toLayout(p.y + scroll_.y));
}

void FormWindow::Paint() {
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(hwnd_, &ps);
  const RECT& r = ps.rcPaint;
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width > 0 && height > 0) {
    // Drawn whole into a buffer and copied in one go: a dragged balloon never flickers.
    HDC buffer = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(buffer, bitmap);
    SetViewportOrgEx(buffer, -r.left, -r.top, nullptr);
    const TRect dirty = scale_.coveringLayout(
        {r.left + scroll_.x, r.top + scroll_.y, r.right + scroll_.x, r.bottom + scroll_.y});
    {
      GdiPainter painter(buffer, scale_, {-scroll_.x, -scroll_.y}, backend_.fonts());
      form_.Paint(painter, dirty);
    }
    SetViewportOrgEx(buffer, 0, 0, nullptr);
    BitBlt(screen, r.left, r.top, width, height, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
  }
  EndPaint(hwnd_, &ps);
  if (!painted_) {
    painted_ = true;
    if (backend_.afterFirstPaint && form_.IsMainForm()) backend_.afterFirstPaint(hwnd_);
  }
}

void FormWindow::DpiChanged(int dpi, const RECT* suggested) {
  scale_ = Scale(dpi);
  backend_.icons().Apply(hwnd_, dpi);
  // In full screen the window keeps covering its monitor, whatever size is suggested.
  if (suggested && !fullScreen_)
    SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  // The same device pixels are other window pixels now.
  ReportClientSize();
  // Scrolled device pixels mean another place at the new scale: back to the corner.
  scroll_ = {0, 0};
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS;
  SetScrollInfo(hwnd_, SB_HORZ, &info, FALSE);
  SetScrollInfo(hwnd_, SB_VERT, &info, FALSE);
  SyncChildren();
  UpdateScrollBars();
  InvalidateRect(hwnd_, nullptr, FALSE);
}

LRESULT CALLBACK FormWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    // Title bar, menus and scroll bars follow the monitor's resolution too.
    EnableNonClientDpiScaling(hwnd);
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (childNotification(message, wParam, lParam, result)) return result;
  if (toMouseMessage(message)) {
    Mouse(message, wParam, lParam);
    return 0;
  }
  // Fingers and pens come as pointer messages (the program leaves EnableMouseInPointer off, so
  // the mouse never does); taken here, the system makes no mouse of them.
  if (toTouchPhase(message) || message == WM_POINTERCAPTURECHANGED) {
    Pointer(message, wParam, lParam);
    return 0;
  }
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers everything
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CLOSE:
      // The layer decides: the main window ends the program (unless the game is locked), a
      // modal one ends its show.
      form_.CloseRequested();
      return 0;
    case WM_QUERYENDSESSION:
      // A log-off or a shutdown is never held up, locked or not.
      return TRUE;
    case WM_ENDSESSION:
      // Windows ends the process soon after this returns: the layer ends the loop first.
      if (wParam) form_.SessionEnding();
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        if (form_.MinimiseAllowed()) backend_.appWindow().Minimise();
        return 0;
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) {
        ApplyFocus();
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      // The desktop took the mouse away in the middle of a press: the layer ends it.
      if (!releasingCapture_ && reinterpret_cast<HWND>(lParam) != hwnd_) form_.CaptureLost();
      return 0;
    case WM_SIZE:
      if (scrollDepth_ == 0) UpdateScrollBars();
      ReportClientSize();
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (lParam == 0) Scrolled(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
      return 0;
    case WM_DPICHANGED:
      DpiChanged(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace forms::win32
