#include "forms/win32/control_peers.h"

#include <commctrl.h>

#include <vector>

#include "forms/button.h"
#include "forms/panel.h"
#include "forms/progress_bar.h"
#include "forms/radio_button.h"
#include "forms/static_text.h"
#include "forms/win32/accessibility.h"
#include "forms/win32/desktop.h"
#include "forms/win32/form_window.h"
#include "forms/win32/gdi_painter.h"
#include "forms/win32/input.h"
#include "forms/win32/text.h"

namespace forms::win32 {

namespace {

constexpr wchar_t kPanelClass[] = L"Gomblo.Panel";

FormWindow* formWindowOf(const TControl& control) { return FormWindow::OfForm(control.Form()); }

Scale scaleOf(const TControl& control) {
  const FormWindow* window = formWindowOf(control);
  return window ? window->scale() : Scale();
}

void setTextIfChanged(HWND hwnd, const std::wstring& text) {
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring now(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(hwnd, now.data(), length + 1);
  now.resize(static_cast<std::size_t>(length));
  if (now != text) SetWindowTextW(hwnd, text.c_str());
}

void setStyleBits(HWND hwnd, LONG_PTR mask, LONG_PTR bits) {
  const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  const LONG_PTR wanted = (style & ~mask) | bits;
  if (wanted == style) return;
  SetWindowLongPtrW(hwnd, GWL_STYLE, wanted);
  InvalidateRect(hwnd, nullptr, TRUE);
}

class ButtonPeer : public ChildWindow {
 public:
  ButtonPeer(Desktop& backend, TButton& button) : ChildWindow(backend, button) {
    Create(L"BUTTON", BS_PUSHBUTTON);
  }
  void Command(WORD code) override {
    if (code == BN_CLICKED) button().Click();
  }
  void ShowPressed(bool pressed) override { SendMessageW(hwnd_, BM_SETSTATE, pressed, 0); }
  bool DrawItem(const DRAWITEMSTRUCT& item) override;

 protected:
  void SyncOwn() override {
    setTextIfChanged(hwnd_, toWide(button().Caption));
    // A button with a glyph draws itself; a plain one is the system's own.
    LONG_PTR type = button().Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (glyph()) type = BS_OWNERDRAW;
    if ((GetWindowLongPtrW(hwnd_, GWL_STYLE) & BS_TYPEMASK) != type)
      SendMessageW(hwnd_, BM_SETSTYLE, static_cast<WPARAM>(type), TRUE);
  }

 private:
  TButton& button() const { return static_cast<TButton&>(control_); }
  const TPicture* glyph() const {
    const auto* bitBtn = dynamic_cast<const TBitBtn*>(&control_);
    return bitBtn ? bitBtn->Glyph : nullptr;
  }
};

bool ButtonPeer::DrawItem(const DRAWITEMSTRUCT& item) {
  if (!glyph()) return false;
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool pushed = item.itemState & ODS_SELECTED;
  const bool disabled = item.itemState & ODS_DISABLED;
  const bool focused = item.itemState & ODS_FOCUS;
  // The classic default button: a black frame around the raised face.
  if (button().Default || focused) {
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&r, -1, -1);
  }
  DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

  const Scale scale = scaleOf(control_);
  const std::wstring caption = toWide(button().Caption);
  HGDIOBJ oldFont = SelectObject(dc, backend_.fonts().get(control_.ShownFont(), scale.dpi()));
  SIZE text{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  // The layer lays the glyph and the caption out in the form's window pixels, where the button
  // is shown; each edge becomes a device pixel as the button's own edges do, and goes into the
  // button's client area from its corner.
  const TRect shown = control_.ShownFormRect();
  const TRect corner = scale.toDevice(shown);
  const TBitBtnLayout layout = static_cast<const TBitBtn&>(control_).ShownLayout(
      shown, scale.lengthToLayout(text.cx), pushed);
  {
    const TMappedPicture mapped(*glyph(), {layout.glyph.width(), layout.glyph.height()});
    TPolygonFill fill = mapped.At(layout.glyph.left, layout.glyph.top);
    // Disabled, the glyph is one flat grey, as the system greys a disabled button's text.
    std::vector<TFilledShape> greyed;
    if (disabled) {
      const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
      for (TFilledShape shape : fill.shapes) {
        shape.colour = TColor(GetRValue(grey), GetGValue(grey), GetBValue(grey));
        greyed.push_back(shape);
      }
      fill.shapes = greyed;
    }
    GdiPainter painter(dc, scale, {-corner.left, -corner.top}, backend_.fonts());
    painter.SetClip(layout.glyph);
    painter.FillPolygons(fill);
  }

  const TRect textBox = scale.toDevice(layout.caption);
  RECT textRect{textBox.left - corner.left, textBox.top - corner.top, textBox.right - corner.left,
                textBox.bottom - corner.top};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc,
               disabled ? GetSysColor(COLOR_GRAYTEXT) : toColorRef(control_.EffectiveFont().Color));
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textRect,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  SelectObject(dc, oldFont);

  if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT f = r;
    InflateRect(&f, -3, -3);
    DrawFocusRect(dc, &f);
  }
  return true;
}

class RadioPeer : public ChildWindow {
 public:
  RadioPeer(Desktop& backend, TRadioButton& radio) : ChildWindow(backend, radio) {
    // Never checks itself: the layer decides which button of the group is checked.
    Create(L"BUTTON", BS_RADIOBUTTON);
  }
  void Command(WORD code) override {
    if (code == BN_CLICKED) radio().Click();
  }
  void ShowPressed(bool pressed) override { SendMessageW(hwnd_, BM_SETSTATE, pressed, 0); }

 protected:
  void SyncOwn() override {
    setTextIfChanged(hwnd_, toWide(radio().Caption));
    SendMessageW(hwnd_, BM_SETCHECK, radio().Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    if (const int side = indicatorSide(); side != shownSide_) {
      shownSide_ = side;
      InvalidateRect(hwnd_, nullptr, FALSE);
    }
  }
  // The system draws the round indicator at its own size whatever the button's box; in a
  // zoomed window it grows with the box, for a small finger to hit: drawn here then, as the
  // system draws it, at the size the layer shows. The button stays the system's radio button,
  // which screen readers read as one.
  bool Intercept(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (!scaled()) return false;
    if (PaintedHere(message, wParam)) return true;
    switch (message) {
      // The system paints these changes at once, outside WM_PAINT: painted over straight away.
      case BM_SETCHECK:
      case BM_SETSTATE:
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
      case WM_ENABLE:
      case WM_UPDATEUISTATE: {
        DefSubclassProc(hwnd_, message, wParam, lParam);
        if (IsWindowVisible(hwnd_)) {
          HDC dc = GetDC(hwnd_);
          PaintClient(dc);
          ReleaseDC(hwnd_, dc);
        }
        return true;
      }
      default:
        return false;
    }
  }

 private:
  // The classic indicator's side at the layout's scale.
  static constexpr int kIndicator = 13;
  TRadioButton& radio() const { return static_cast<TRadioButton&>(control_); }
  int indicatorSide() const { return control_.ShownLength(kIndicator); }
  bool scaled() const { return indicatorSide() != kIndicator; }
  void PaintClient(HDC dc) override {
    RECT r;
    GetClientRect(hwnd_, &r);
    // The colours the parent gives a radio button, as for the system's own painting.
    auto* back = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(hwnd_), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(hwnd_)));
    FillRect(dc, &r, back ? back : GetSysColorBrush(COLOR_BTNFACE));
    const int side = scaleOf(control_).lengthToDevice(indicatorSide());
    RECT indicator{r.left, r.top + (r.bottom - r.top - side) / 2, r.left + side, 0};
    indicator.bottom = indicator.top + side;
    const auto state = SendMessageW(hwnd_, BM_GETSTATE, 0, 0);
    const bool enabled = IsWindowEnabled(hwnd_);
    DrawFrameControl(dc, &indicator, DFC_BUTTON,
                     DFCS_BUTTONRADIO | (radio().Checked() ? DFCS_CHECKED : 0) |
                         ((state & BST_PUSHED) ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE));
    const std::wstring caption = toWide(radio().Caption);
    RECT text{indicator.right + side / 3, r.top, r.right, r.bottom};
    if (!caption.empty()) {
      HGDIOBJ oldFont =
          SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)));
      SetBkMode(dc, TRANSPARENT);
      if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      SelectObject(dc, oldFont);
    }
    // The keyboard's focus, when the keyboard is in use: round the caption, or round the
    // indicator of a button that has none.
    if (GetFocus() == hwnd_ && !(SendMessageW(hwnd_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
      RECT focus = caption.empty() ? indicator : text;
      if (caption.empty()) InflateRect(&focus, 1, 1);
      DrawFocusRect(dc, &focus);
    }
  }
  int shownSide_ = kIndicator;
};

class StaticTextPeer : public ChildWindow {
 public:
  StaticTextPeer(Desktop& backend, TStaticText& text) : ChildWindow(backend, text) {
    // SS_NOTIFY: the text takes its own clicks rather than passing them to what lies beneath.
    Create(L"STATIC", SS_NOTIFY | SS_NOPREFIX);
  }

 protected:
  void SyncOwn() override {
    LONG_PTR align = SS_LEFT;
    if (text().Alignment == taCenter) align = SS_CENTER;
    if (text().Alignment == taRightJustify) align = SS_RIGHT;
    setStyleBits(hwnd_, SS_TYPEMASK, align);
    setTextIfChanged(hwnd_, withWindowsLineEnds(toWide(text().DisplayText())));
  }

 private:
  TStaticText& text() const { return static_cast<TStaticText&>(control_); }
};

class ProgressBarPeer : public ChildWindow {
 public:
  ProgressBarPeer(Desktop& backend, TProgressBar& bar) : ChildWindow(backend, bar) {
    Create(PROGRESS_CLASSW, PBS_SMOOTH);
  }

 protected:
  void SyncOwn() override {
    setStyleBits(hwnd_, PBS_VERTICAL,
                 bar().Orientation == TProgressBarOrientation::pbVertical ? PBS_VERTICAL : 0);
    // Screen readers read the score from the bar's range and position.
    SendMessageW(hwnd_, PBM_SETRANGE32, static_cast<WPARAM>(bar().Min()),
                 static_cast<LPARAM>(bar().Max()));
    SendMessageW(hwnd_, PBM_SETPOS, static_cast<WPARAM>(bar().Position()), 0);
    InvalidateRect(hwnd_, nullptr, FALSE);
  }
  // The native bar keeps the value for screen readers, but its fill is the system's own
  // reckoning: it is painted here with the part the layer gives.
  bool Intercept(UINT message, WPARAM wParam, LPARAM) override {
    return PaintedHere(message, wParam);
  }

 private:
  TProgressBar& bar() const { return static_cast<TProgressBar&>(control_); }
  void PaintClient(HDC dc) override {
    RECT r;
    GetClientRect(hwnd_, &r);
    // A sunken well, one pixel of frame, and the filled part in the highlight colour.
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    const TRect filled = bar().FilledRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
    if (filled.empty()) return;
    const RECT f{filled.left, filled.top, filled.right, filled.bottom};
    FillRect(dc, &f, GetSysColorBrush(COLOR_HIGHLIGHT));
  }
};

class PanelPeer : public ChildWindow {
 public:
  PanelPeer(Desktop& backend, TPanel& panel) : ChildWindow(backend, panel) {
    static const bool registered = [] {
      WNDCLASSEXW wc{};
      wc.cbSize = sizeof wc;
      wc.lpfnWndProc = Proc;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
      wc.lpszClassName = kPanelClass;
      return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
    Create(kPanelClass, WS_CLIPCHILDREN);
  }

 protected:
  void SyncOwn() override { InvalidateRect(hwnd_, nullptr, FALSE); }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (childNotification(message, wParam, lParam, result)) return result;
    switch (message) {
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        if (auto* self = static_cast<PanelPeer*>(Of(hwnd))) {
          self->Paint();
          return 0;
        }
        break;
      default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT r;
    GetClientRect(hwnd_, &r);
    FillRect(dc, &r, brushFor(toColorRef(control_.Color)));
    // A raised bevel, as wide as the layer shows it, at this resolution.
    const int bevel = scaleOf(control_).lengthToDevice(
        control_.ShownLength(static_cast<TPanel&>(control_).BevelWidth));
    for (int i = 0; i < bevel; ++i) {
      DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
      InflateRect(&r, -1, -1);
    }
    EndPaint(hwnd_, &ps);
  }
};

}  // namespace

ChildWindow::ChildWindow(Desktop& backend, TWinControl& control)
    : backend_(backend), control_(control) {}

ChildWindow::~ChildWindow() {
  // A panel's window takes its children's windows with it; theirs may be gone already.
  if (hwnd_ && IsWindow(hwnd_)) {
    clearAccessibleName(hwnd_);
    DestroyWindow(hwnd_);
  }
}

ChildWindow* ChildWindow::Of(HWND hwnd) {
  return static_cast<ChildWindow*>(ChildNotifications::Of(hwnd));
}

void ChildWindow::Create(const wchar_t* windowClass, DWORD style) {
  HWND parent = nativeWindowOf(*control_.Parent());
  hwnd_ = CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                          parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return;
  Attach(hwnd_);
  SetWindowSubclass(hwnd_, Subclass, 1, reinterpret_cast<DWORD_PTR>(this));
  // Stacked in creation order: each control above the ones made before it.
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ChildWindow::Sync() {
  if (!hwnd_) return;
  const FormWindow* window = formWindowOf(control_);
  const Scale scale = window ? window->scale() : Scale();
  // Every edge from the form's corner, where the layer shows it, so the control touches what
  // it touches in the layout.
  const TRect box = scale.toDevice(control_.ShownFormRect());
  POINT origin{0, 0};
  if (const TWinControl* parent = control_.Parent(); parent && parent != control_.Form()) {
    const TRect p = scale.toDevice(parent->ShownFormRect());
    origin = {p.left, p.top};
  } else if (window) {
    origin = {window->scrollOffset().x, window->scrollOffset().y};
  }
  SetWindowPos(hwnd_, nullptr, box.left - origin.x, box.top - origin.y, box.width(), box.height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  EnableWindow(hwnd_, control_.Enabled());
  if (HFONT font = backend_.fonts().get(control_.ShownFont(), scale.dpi()); font != font_) {
    font_ = font;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  if (std::wstring name = toWide(control_.AccessibleName); name != name_) {
    name_ = std::move(name);
    setAccessibleName(hwnd_, name_);
  }
  SyncOwn();
  ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
}

bool ChildWindow::PaintedHere(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return true;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      PaintClient(dc);
      EndPaint(hwnd_, &ps);
      return true;
    }
    case WM_PRINTCLIENT:
      PaintClient(reinterpret_cast<HDC>(wParam));
      return true;
    default:
      return false;
  }
}

HBRUSH ChildWindow::Colours(HDC dc) {
  SetTextColor(dc, toColorRef(control_.EffectiveFont().Color));
  const COLORREF back = toColorRef(control_.Color);
  SetBkColor(dc, back);
  return brushFor(back);
}

LRESULT CALLBACK ChildWindow::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR data) {
  auto* self = reinterpret_cast<ChildWindow*>(data);
  switch (message) {
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, Subclass, id);
      Detach(hwnd);
      self->hwnd_ = nullptr;
      break;
    case WM_POINTERDOWN:
    case WM_POINTERUPDATE:
    case WM_POINTERUP:
    case WM_POINTERCAPTURECHANGED:
      // A native control takes no touch of its own: the layer decides what a finger on it
      // does (a tap on a button shows it pressed and clicks it).
      if (FormWindow* window = formWindowOf(self->control_))
        window->Pointer(message, wParam, lParam);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (madeOfTouch(GetMessageExtraInfo())) return 0;
      // A press asks the layer for the focus; the control's own procedure takes it anyway,
      // so afterwards the focus goes back to wherever the layer put it.
      self->control_.SetFocus();
      const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
      if (FormWindow* window = formWindowOf(self->control_)) window->ApplyFocus();
      return result;
    }
    default:
      // Nor a mouse the system made of a touch.
      if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && madeOfTouch(GetMessageExtraInfo()))
        return 0;
      if (self->Intercept(message, wParam, lParam)) return 0;
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

namespace {

template <class Peer, class Control>
std::unique_ptr<ControlPeer> made(Desktop& backend, Control& control) {
  if (!control.Parent() || !nativeWindowOf(*control.Parent())) return nullptr;
  auto peer = std::make_unique<Peer>(backend, control);
  peer->Sync();
  return peer;
}

}  // namespace

std::unique_ptr<ControlPeer> createButtonPeer(Desktop& backend, TButton& button) {
  return made<ButtonPeer>(backend, button);
}

std::unique_ptr<ControlPeer> createRadioButtonPeer(Desktop& backend, TRadioButton& radio) {
  return made<RadioPeer>(backend, radio);
}

std::unique_ptr<ControlPeer> createStaticTextPeer(Desktop& backend, TStaticText& text) {
  return made<StaticTextPeer>(backend, text);
}

std::unique_ptr<ControlPeer> createProgressBarPeer(Desktop& backend, TProgressBar& bar) {
  return made<ProgressBarPeer>(backend, bar);
}

std::unique_ptr<ControlPeer> createPanelPeer(Desktop& backend, TPanel& panel) {
  return made<PanelPeer>(backend, panel);
}

}  // namespace forms::win32
