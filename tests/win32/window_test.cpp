// The backend's real windows under the layer: keys from native controls, the mouse capture,
// a change of resolution, the modal message box and the window timers.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "art/pictures.h"
#include "forms/application.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/progress_bar.h"
#include "forms/radio_button.h"
#include "forms/static_text.h"
#include "forms/timer.h"
#include "forms/win32/control_peers.h"
#include "forms/win32/form_window.h"
#include "forms/win32/message_box.h"
#include "forms/win32/text.h"
#include "forms/win32/win32_backend.h"
#include "forms/win32/windows_api.h"
// windows.h first: commctrl.h needs its types.
#include <commctrl.h>
#include <oleacc.h>

#include "canvas.h"
#include "icon_pixels.h"
#include "message_loop.h"
#include "modal_watch.h"

namespace forms::win32 {
namespace {

class TestForm : public TForm {
 public:
  explicit TestForm(TComponent* owner) : TForm(owner) {
    SetBounds(0, 0, 328, 247);  // a client area of 320 x 220
    SetCaption("Città");
  }
};

class Win32Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    app.SetTitle("Gomblo");
    app.CreateForm(form);
    // Wine makes windows only on a display (DISPLAY); without one there is nothing to test.
    if (!formWindow()) GTEST_SKIP() << "no window system to make windows on";
  }
  HWND formWindow() const { return static_cast<FormWindow*>(form->Peer())->hwnd(); }
  // The message as the loop would hand it over.
  void dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG msg{hwnd, message, wParam, lParam, GetTickCount(), {0, 0}};
    backend.Dispatch(msg);
  }
  void pump(DWORD ms) { win32::pump(backend, ms); }
  // A windowless control that writes down what reaches it.
  TImage* recordingImage(TRect box) {
    auto* image = new TImage(form);
    image->SetBounds(box.left, box.top, box.width(), box.height());
    image->OnMouseDown = [this](TObject*, TMouseButton, TShiftState s, int x, int y) {
      events.push_back({"down", s, x, y});
    };
    image->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) {
      events.push_back({"move", s, x, y});
    };
    image->OnMouseUp = [this](TObject*, TMouseButton, TShiftState s, int x, int y) {
      events.push_back({"up", s, x, y});
    };
    image->SetParent(form);
    return image;
  }

  struct Event {
    std::string what;
    TShiftState shift;
    int x, y;
  };
  std::vector<Event> events;
  Win32Backend backend;
  TApplication app{backend};
  TestForm* form = nullptr;
};

TEST_F(Win32Windows, KeysOnANativeButtonGoToTheFormAndTheButtonNeverActsOnItsOwn) {
  int clicks[2] = {0, 0};
  TButton* buttons[2];
  for (int i = 0; i < 2; ++i) {
    buttons[i] = new TButton(form);
    buttons[i]->SetBounds(10, 10 + 30 * i, 80, 25);
    buttons[i]->TabOrder = i;
    buttons[i]->OnClick = [&clicks, i](TObject*) { ++clicks[i]; };
    buttons[i]->SetParent(form);
  }
  form->Show();
  ASSERT_EQ(form->ActiveControl(), buttons[0]);
  const HWND first = nativeWindowOf(*buttons[0]), second = nativeWindowOf(*buttons[1]);

  dispatch(first, WM_KEYDOWN, VK_TAB, 0x000F0001);
  dispatch(first, WM_KEYUP, VK_TAB, 0xC00F0001);
  EXPECT_EQ(form->ActiveControl(), buttons[1]);
  EXPECT_EQ(GetFocus(), second);

  // Space presses the focused button once: the layer's press, not also the native one's.
  dispatch(second, WM_KEYDOWN, VK_SPACE, 0x00390001);
  EXPECT_FALSE(SendMessageW(second, BM_GETSTATE, 0, 0) & BST_PUSHED) << "the native button saw it";
  dispatch(second, WM_KEYDOWN, VK_SPACE, 0x40390001);  // held: the repetition
  dispatch(second, WM_KEYUP, VK_SPACE, 0xC0390001);
  pump(50);
  EXPECT_EQ(clicks[1], 1);
  EXPECT_EQ(clicks[0], 0);
}

TEST_F(Win32Windows, APressOnANativeButtonFocusesItThroughTheLayerAndClicksOnce) {
  auto* button = new TButton(form);
  button->SetBounds(10, 40, 80, 25);
  int clicks = 0;
  button->OnClick = [&clicks](TObject*) { ++clicks; };
  button->SetParent(form);
  form->Show();
  form->FocusControl(nullptr);
  const HWND native = nativeWindowOf(*button);
  SendMessageW(native, WM_LBUTTONDOWN, MK_LBUTTON, at(5, 5));
  EXPECT_EQ(form->ActiveControl(), button);
  SendMessageW(native, WM_LBUTTONUP, 0, at(5, 5));
  pump(50);
  EXPECT_EQ(clicks, 1);
}

// The icon comes after the main window is made, as it may: that window and the program's
// task-bar button take it too, in the sizes the desktop shows.
TEST_F(Win32Windows, TheIconHandedOverShowsOnTheWindowsAndTheTaskBarButton) {
  app.SetIcon(art::kApplicationIcon);
  for (HWND hwnd : {formWindow(), backend.appWindow().hwnd()}) {
    const UINT dpi = GetDpiForWindow(hwnd);
    for (const auto& [which, metric] :
         {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
      const IconPixels shown =
          readIcon(reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, which, 0)));
      ASSERT_EQ(shown.side, GetSystemMetricsForDpi(metric, dpi));
      if (shown.side != TIcon::kSide) continue;
      for (int y = 0; y < TIcon::kSide; ++y)
        for (int x = 0; x < TIcon::kSide; ++x)
          ASSERT_EQ(shown.seeThrough(x, y), art::kApplicationIcon.SeeThrough(x, y))
              << x << ", " << y;
    }
  }
}

TEST_F(Win32Windows, NativeTextsAreUtf16WithTheirLineBreaks) {
  auto* text = new TStaticText(form);
  text->SetBounds(200, 10, 40, 160);
  text->SetCaption("L\rI\rV\rE");
  text->SetParent(form);
  auto* button = new TButton(form);
  button->Caption = "Sì, più";
  button->SetBounds(10, 10, 80, 25);
  button->SetParent(form);
  EXPECT_EQ(windowText(nativeWindowOf(*text)), L"L\r\nI\r\nV\r\nE");
  EXPECT_EQ(windowText(nativeWindowOf(*button)), L"S\u00EC, pi\u00F9");
  EXPECT_EQ(windowText(formWindow()), L"Citt\u00E0");
}

TEST_F(Win32Windows, APressKeepsTheMouseOutsideTheWindowUntilTheLeftButtonIsReleased) {
  recordingImage({20, 20, 70, 70});
  form->Show();
  const HWND window = formWindow();
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at(30, 35));
  EXPECT_EQ(GetCapture(), window);
  // Left of and below the window, with Shift held.
  SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, at(-40, 600));
  SendMessageW(window, WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, at(-40, 600));
  EXPECT_EQ(GetCapture(), window) << "only the left button's release ends the capture";
  SendMessageW(window, WM_LBUTTONUP, MK_RBUTTON, at(-41, 601));
  EXPECT_EQ(GetCapture(), nullptr);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].what, "down");
  EXPECT_EQ(events[0].x, 10);
  EXPECT_EQ(events[0].y, 15);
  EXPECT_EQ(events[1].what, "move");
  EXPECT_EQ(events[1].shift, ssLeft | ssShift);
  EXPECT_EQ(events[1].x, -60);
  EXPECT_EQ(events[1].y, 580);
  EXPECT_EQ(events[2].shift, ssLeft | ssRight);
  EXPECT_EQ(events[3].what, "up");
  EXPECT_EQ(events[3].x, -61);
  EXPECT_FALSE(form->HasCapture());
}

TEST_F(Win32Windows, AtAnotherResolutionPlacesAndThePointerScale) {
  recordingImage({20, 20, 70, 70});
  auto* button = new TButton(form);
  button->SetBounds(10, 90, 80, 25);
  button->SetParent(form);
  form->Show();
  const HWND window = formWindow();
  RECT suggested;
  GetWindowRect(window, &suggested);
  suggested.right = suggested.left + 500;
  suggested.bottom = suggested.top + 380;
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

  RECT r;
  GetWindowRect(nativeWindowOf(*button), &r);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 15);
  EXPECT_EQ(r.top, 135);
  EXPECT_EQ(r.right, 135);
  EXPECT_EQ(r.bottom, 173);
  // Device (45, 45) lies in layout pixel (30, 30), 10 from the image's corner.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at(45, 45));
  SendMessageW(window, WM_LBUTTONUP, 0, at(45, 45));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].x, 10);
  EXPECT_EQ(events[0].y, 10);
}

// The score bar shows the part the layer gives, however the native bar would reckon it, and
// still holds the range and position a screen reader reads.
TEST_F(Win32Windows, TheScoreBarFillsThePartTheLayerGivesAndKeepsItsValue) {
  auto* bar = new TProgressBar(form);
  bar->Orientation = TProgressBarOrientation::pbVertical;
  bar->SetBounds(10, 10, 23, 200);
  bar->SetRange(0, 1000);
  bar->SetParent(form);
  const HWND native = nativeWindowOf(*bar);
  for (const int position : {0, 40, 333, 999, 1000}) {
    SCOPED_TRACE(position);
    bar->SetPosition(position);
    EXPECT_EQ(SendMessageW(native, PBM_GETPOS, 0, 0), position);
    EXPECT_EQ(SendMessageW(native, PBM_GETRANGE, FALSE, 0), 1000);
    Canvas canvas(23, 200);
    SendMessageW(native, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    const TRect filled = bar->FilledRect({1, 1, 22, 199});
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    for (int y = 1; y < 199; ++y)
      ASSERT_EQ(canvas.at(11, y) == highlight, y >= filled.top && y < filled.bottom) << y;
  }
}

// An OK button draws its glyph where the layer lays it out beside the caption, and one window
// pixel further right and down while it is held.
TEST_F(Win32Windows, AGlyphButtonDrawsItsGlyphWhereTheLayerLaysItOut) {
  auto* ok = new TBitBtn(form);
  ok->SetBounds(120, 100, 75, 25);
  ok->SetParent(form);
  ok->SetKind(TBitBtnKind::bkOK);
  form->Show();
  const HWND native = nativeWindowOf(*ok);
  const Scale scale = static_cast<FormWindow*>(form->Peer())->scale();
  const TRect shown = ok->ShownFormRect();
  const TRect corner = scale.toDevice(shown);
  RECT client;
  GetClientRect(native, &client);
  // The caption as the backend measures it, in the button's font at the window's resolution.
  const int captionWidth = backend.MeasureText(ok->ShownFont(), "OK").width;
  TRect glyph[2], drawn[2];
  for (const bool pressed : {false, true}) {
    SCOPED_TRACE(pressed ? "pressed" : "up");
    SendMessageW(native, BM_SETSTATE, pressed, 0);
    Canvas canvas(client.right, client.bottom);
    SendMessageW(native, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    // The layer's box for the glyph, in the button's device pixels.
    const TRect box = scale.toDevice(ok->ShownLayout(shown, captionWidth, pressed).glyph);
    glyph[pressed] = {box.left - corner.left, box.top - corner.top, box.right - corner.left,
                      box.bottom - corner.top};
    // Where the check's two greens were drawn.
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x)
        if (const COLORREF c = canvas.at(x, y); c == RGB(0, 0x64, 0) || c == RGB(0, 0xB4, 0))
          drawn[pressed] = drawn[pressed].united({x, y, x + 1, y + 1});
    EXPECT_EQ(drawn[pressed].intersected(glyph[pressed]), drawn[pressed]);
    // The check is about as wide as its box (and less tall).
    EXPECT_GE(drawn[pressed].width(), glyph[pressed].width() - 4);
  }
  const int right = glyph[1].left - glyph[0].left, down = glyph[1].top - glyph[0].top;
  EXPECT_GT(right, 0);
  EXPECT_GT(down, 0);
  EXPECT_EQ(drawn[1], (TRect{drawn[0].left + right, drawn[0].top + down, drawn[0].right + right,
                             drawn[0].bottom + down}));
  SendMessageW(native, BM_SETSTATE, FALSE, 0);
}

// What a screen reader asks of a window's client area: its name, or its description.
std::wstring accessibleText(HWND hwnd, bool description) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&object))))
    return L"(no accessible object)";
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (description)
    object->get_accDescription(self, &text);
  else
    object->get_accName(self, &text);
  std::wstring said = text ? text : L"";
  SysFreeString(text);
  object->Release();
  return said;
}

// Whether this system keeps the names a program gives its windows for screen readers. Wine's
// annotation service takes none (E_NOTIMPL), and Wine runs no screen reader to ask.
bool systemKeepsAccessibleNames(HWND hwnd) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services))))
    return false;
  const HRESULT kept = services->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT),
                                                CHILDID_SELF, PROPID_ACC_HELP, L"probe");
  if (SUCCEEDED(kept))
    services->ClearHwndProps(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &PROPID_ACC_HELP,
                             1);
  services->Release();
  return SUCCEEDED(kept);
}

// A level button has no caption of its own: a screen reader reads the name the layout gives
// it, and the painted texts, which have no window, as the client area's description.
TEST_F(Win32Windows, ScreenReadersReadTheLayoutsNamesAndThePaintedTexts) {
  if (!systemKeepsAccessibleNames(formWindow()))
    GTEST_SKIP() << "this system keeps no accessible names for windows (Wine's service is a stub)";
  auto* level = new TRadioButton(form);
  level->SetBounds(10, 10, 20, 20);
  level->AccessibleName = "Livello 1";
  level->SetParent(form);
  auto* label = new TLabel(form);
  label->SetBounds(40, 10, 100, 20);
  label->SetCaption("Perché vinci");
  label->SetParent(form);
  form->Show();
  pump(50);
  EXPECT_EQ(accessibleText(nativeWindowOf(*level), false), L"Livello 1");
  EXPECT_EQ(accessibleText(formWindow(), true), L"Perch\u00E9 vinci");
}

TEST_F(Win32Windows, TheMessageBoxIsOwnedByTheMainWindowAndEndsTheDrag) {
  recordingImage({20, 20, 70, 70});
  form->Show();
  SendMessageW(formWindow(), WM_LBUTTONDOWN, MK_LBUTTON, at(30, 35));
  ASSERT_EQ(GetCapture(), formWindow());
  watchForModal();
  app.MessageBox("Se sbagli la barra del punteggio non aumenterà");

  ASSERT_TRUE(seenWindow.seen);
  EXPECT_EQ(seenWindow.owner, formWindow());
  EXPECT_FALSE(seenWindow.ownerEnabled);
  EXPECT_EQ(seenWindow.title, L"Gomblo");
  EXPECT_EQ(seenWindow.text, L"Se sbagli la barra del punteggio non aumenter\u00E0");
  EXPECT_NE(seenWindow.capture, formWindow()) << "the box's own loop gets the mouse";
  // The held control was let go before the box came up.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].what, "up");
  EXPECT_TRUE(IsWindowEnabled(formWindow()));
}

// The box as laid out: its message broken into lines within the wrap width, measured in the
// box's font, and the box where the layout puts it for the outer size it was asked with.
TEST_F(Win32Windows, TheMessageBoxWrapsAtTheLayoutsWidthAndGoesWhereItsPlaceSays) {
  const std::string text =
      "Hai superato il livello in cui ti trovi, se vuoi puoi aumentare il livello di una "
      "posizione e riprovare";
  MessageBoxLayout layout;
  layout.title = "Gomblo";
  layout.text = text;
  layout.wrapWidth = 180;
  TSize askedWith{};
  layout.place = [&askedWith](TSize outer) {
    askedWith = outer;
    return TRect{37, 29, 37 + outer.width, 29 + outer.height};
  };
  watchForModal();
  backend.MessageBox(layout);

  ASSERT_TRUE(seenWindow.seen);
  // At 96 dpi layout and device pixels are one.
  EXPECT_EQ(seenWindow.rect.left, 37);
  EXPECT_EQ(seenWindow.rect.top, 29);
  EXPECT_EQ(askedWith.width, seenWindow.rect.right - seenWindow.rect.left);
  EXPECT_EQ(askedWith.height, seenWindow.rect.bottom - seenWindow.rect.top);
  // The lines, joined again at the breaks, are the message; each fits, and the next word
  // would not have.
  std::vector<std::wstring> lines{L""};
  for (wchar_t c : seenWindow.text) {
    if (c == L'\r') continue;
    if (c == L'\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  ASSERT_GT(lines.size(), 2u);
  std::wstring joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    joined += (i ? L" " : L"") + lines[i];
    EXPECT_LE(messageTextWidth(lines[i]), 180) << i;
    if (i + 1 < lines.size()) {
      const std::wstring longer = lines[i] + L" " + lines[i + 1].substr(0, lines[i + 1].find(L' '));
      EXPECT_GT(messageTextWidth(longer), 180) << i;
    }
  }
  EXPECT_EQ(joined, toWide(text));
}

TEST_F(Win32Windows, AStoppedTimerTakesBackATickAlreadyDue) {
  auto* timer = new TTimer(form);
  int ticks = 0;
  timer->OnTimer = [&ticks](TObject*) { ++ticks; };
  timer->SetInterval(20);
  pump(120);
  EXPECT_GE(ticks, 2);
  const int before = ticks;
  Sleep(60);  // a tick falls due meanwhile, and waits in the queue
  timer->SetEnabled(false);
  pump(100);
  EXPECT_EQ(ticks, before);
}

}  // namespace
}  // namespace forms::win32
