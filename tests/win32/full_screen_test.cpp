// Full screen on the backend's real windows, with the messages Windows sends: the window
// covers its monitor and comes back exactly as it was, a drag through the scaled scene scores
// where the layer's rounding says, a held balloon stays held across F11, and what opens over it
// is centred on its monitor. Run on the 1920 x 1080 screen scripts/windows gives the tests,
// the game is scaled by 1080 / 497, about 2.17.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "art/pictures.h"
#include "canvas.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/win32/control_peers.h"
#include "forms/win32/fonts.h"
#include "forms/win32/form_window.h"
#include "forms/win32/screens.h"
#include "forms/win32/win32_backend.h"
#include "forms/win32/windows_api.h"
#include "game/gomblo.h"
#include "game/unit1.h"
#include "message_loop.h"
#include "modal_watch.h"

namespace forms::win32 {
namespace {

using gomblo::Form1;

LPARAM at(POINT p) { return win32::at(p.x, p.y); }

TSize sizeOf(const RECT& r) { return {r.right - r.left, r.bottom - r.top}; }
POINT centreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Everything that makes a top-level window what it is on the desktop.
struct WindowShape {
  WINDOWPLACEMENT placement{};
  RECT rect{}, client{};
  LONG_PTR style = 0;
  explicit WindowShape(HWND hwnd) {
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd, &placement);
    GetWindowRect(hwnd, &rect);
    GetClientRect(hwnd, &client);
    style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  }
};

void expectSame(const WindowShape& a, const WindowShape& b) {
  EXPECT_EQ(a.placement.showCmd, b.placement.showCmd);
  EXPECT_EQ(a.placement.flags, b.placement.flags);
  EXPECT_TRUE(EqualRect(&a.placement.rcNormalPosition, &b.placement.rcNormalPosition));
  EXPECT_EQ(a.placement.ptMaxPosition.x, b.placement.ptMaxPosition.x);
  EXPECT_EQ(a.placement.ptMaxPosition.y, b.placement.ptMaxPosition.y);
  EXPECT_TRUE(EqualRect(&a.rect, &b.rect));
  EXPECT_TRUE(EqualRect(&a.client, &b.client));
  EXPECT_EQ(a.style, b.style);
}

// The backend, the application, and a key or a mouse message as Windows delivers them.
class Win32Session : public ::testing::Test {
 protected:
  FormWindow* peerOf(const TForm& form) const { return static_cast<FormWindow*>(form.Peer()); }
  void key(HWND window, WPARAM virtualKey) {
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
      const MSG msg{window,         message,
                    virtualKey,     message == WM_KEYUP ? LPARAM{0xC0000001} : 1,
                    GetTickCount(), {0, 0}};
      backend.Dispatch(msg);
    }
  }
  // The first device pixel of window pixel (x, y) of `form`'s client area.
  POINT device(const TForm& form, int x, int y) const {
    const Scale scale = peerOf(form)->scale();
    return {scale.toDevice(x), scale.toDevice(y)};
  }
  void pump(DWORD ms) { win32::pump(backend, ms); }

  Win32Backend backend;
  TApplication app{backend};
  RECT monitor = monitorRect(primaryMonitor());
};

class Win32FullScreen : public Win32Session {
 protected:
  void SetUp() override {
    gomblo::CreateGame(app);
    // Wine makes windows only on a display (DISPLAY); without one there is nothing to test.
    if (!peerOf(*Form1)->hwnd()) GTEST_SKIP() << "no window system to make windows on";
  }
  HWND window() const { return peerOf(*Form1)->hwnd(); }
  void show() {
    Form1->Show();
    pump(50);
  }
  void f11() { key(window(), VK_F11); }
  // A mouse message at window pixel `p` of the main window.
  void mouse(UINT message, WPARAM keys, POINT p) {
    SendMessageW(window(), message, keys, at(device(*Form1, p.x, p.y)));
  }
  // The first and the last window pixel of layout pixel (x, y).
  POINT first(int x, int y) const { return {zoom().ToWindowX(x), zoom().ToWindowY(y)}; }
  POINT last(int x, int y) const {
    return {zoom().ToWindowX(x + 1) - 1, zoom().ToWindowY(y + 1) - 1};
  }
  const TZoom& zoom() const { return Form1->Zoom(); }
  // rosso1 out at its home, (56, 16), in a running round.
  void releaseRosso1() {
    if (Form1->via->Enabled()) Form1->via->Click();
    Form1->drawStartIndex = [] { return 1; };
    Form1->TimerTimer(Form1);
    ASSERT_TRUE(Form1->rosso1->Visible());
  }
  bool covers() const {
    const WindowShape now(window());
    return EqualRect(&now.rect, &monitor) && sizeOf(now.client) == sizeOf(monitor);
  }
};

TEST_F(Win32FullScreen, F11CoversTheMonitorAndGivesTheWindowBackExactlyMaximisedOrNot) {
  show();
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "as laid out");
    if (maximised) {
      ShowWindow(window(), SW_MAXIMIZE);
      pump(50);
      ASSERT_TRUE(IsZoomed(window()));
    }
    const WindowShape before(window());
    f11();
    ASSERT_TRUE(Form1->FullScreen());
    const WindowShape full(window());
    EXPECT_TRUE(covers());
    EXPECT_EQ(full.style &
                  (WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZE | WS_HSCROLL | WS_VSCROLL),
              WS_POPUP);
    const Scale scale = peerOf(*Form1)->scale();
    const TSize shown{scale.toLayout(full.client.right), scale.toLayout(full.client.bottom)};
    EXPECT_EQ(zoom(), TZoom::Fit({648, 497}, shown));
    // The native controls stand scaled where the scene puts them, their texts at the scaled
    // size.
    const HWND via = nativeWindowOf(*Form1->via);
    RECT box;
    GetWindowRect(via, &box);
    MapWindowPoints(HWND_DESKTOP, window(), reinterpret_cast<POINT*>(&box), 2);
    const TRect expected = scale.toDevice(Form1->via->ShownFormRect());
    EXPECT_EQ((TRect{box.left, box.top, box.right, box.bottom}), expected);
    EXPECT_GT(expected.width(), 73 * 2);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(via, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -scale.lengthToDevice(Form1->via->ShownFont().pixelSize()));
    EXPECT_LT(font.lfHeight, -16 * 2);

    // Esc is the boxes' key, never the way out.
    key(window(), VK_ESCAPE);
    EXPECT_TRUE(covers());

    f11();
    EXPECT_FALSE(Form1->FullScreen());
    EXPECT_TRUE(zoom().IsIdentity());
    expectSame(WindowShape(window()), before);
    EXPECT_EQ(IsZoomed(window()) != FALSE, maximised);
  }
}

TEST_F(Win32FullScreen, AskedBeforeTheFirstShowItFirstShowsFullScreenThenLeavesToItsCentredPlace) {
  Form1->SetFullScreen(true);
  show();
  EXPECT_TRUE(covers());
  f11();
  const WindowShape windowed(window());
  EXPECT_EQ(sizeOf(windowed.client), (TSize{648, 497}));
  // Centred on the primary monitor's work area, as a first show places it.
  const POINT centre = centreOf(windowed.rect), work = centreOf(workArea(primaryMonitor()));
  EXPECT_NEAR(centre.x, work.x, 1);
  EXPECT_NEAR(centre.y, work.y, 1);
}

// The red basket takes drop points 160 < x < 257, 50 pixels right of the balloon's corner:
// Left 206 scores and 207 misses, 111 scores and 110 misses. With the balloon grabbed 5 pixels
// inside its corner, each pair is two neighbouring window pixels, the last of one layout pixel
// and the first of the next: only the layer's rounding tells them apart.
TEST_F(Win32FullScreen, ADragScoresInsideTheBasketAndMissesOnePixelPastItsEdge) {
  show();
  f11();
  ASSERT_FALSE(zoom().IsIdentity());
  RecordProperty("factor", std::to_string(zoom().Factor()));
  const struct Case {
    POINT pointer;
    int left, score;
  } cases[] = {{last(211, 375), 206, 40},
               {first(212, 375), 207, 0},
               {first(116, 375), 111, 40},
               {last(115, 375), 110, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    releaseRosso1();
    const int before = Form1->ProgressBar->Position();
    mouse(WM_LBUTTONDOWN, MK_LBUTTON, first(61, 21));
    EXPECT_EQ(GetCapture(), window());
    mouse(WM_MOUSEMOVE, MK_LBUTTON, c.pointer);
    EXPECT_EQ(Form1->rosso1->Left(), c.left);
    EXPECT_EQ(Form1->rosso1->Top(), 370);
    mouse(WM_LBUTTONUP, 0, c.pointer);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(Form1->rosso1->Visible());
    EXPECT_EQ(Form1->ProgressBar->Position() - before, c.score);
  }
}

// Held past the window's right edge, the balloon brings a scroll bar; full screen has none,
// and the balloon stays held while the window changes under it, both ways.
TEST_F(Win32FullScreen, F11WhileABalloonIsHeldKeepsItHeldAndFullScreenHasNoScrollBars) {
  show();
  releaseRosso1();
  const auto bars = [this] { return GetWindowLongPtrW(window(), GWL_STYLE) & WS_HSCROLL; };
  mouse(WM_LBUTTONDOWN, MK_LBUTTON, {61, 21});
  mouse(WM_MOUSEMOVE, MK_LBUTTON, {640, 200});
  ASSERT_EQ(Form1->rosso1->Left(), 635);
  EXPECT_TRUE(bars());

  f11();
  EXPECT_TRUE(covers());
  EXPECT_FALSE(bars());
  EXPECT_FALSE(GetWindowLongPtrW(window(), GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(Form1->CaptureHolder(), Form1->rosso1);
  EXPECT_EQ(GetCapture(), window());
  EXPECT_EQ(Form1->rosso1->Left(), 635);
  mouse(WM_MOUSEMOVE, MK_LBUTTON, first(705, 250));  // in the right margin
  EXPECT_EQ(Form1->rosso1->Left(), 700);
  EXPECT_FALSE(bars());

  f11();
  EXPECT_TRUE(bars()) << "the balloon still reaches past the edge";
  EXPECT_EQ(Form1->CaptureHolder(), Form1->rosso1);
  EXPECT_EQ(GetCapture(), window());
  mouse(WM_MOUSEMOVE, MK_LBUTTON, {211, 375});
  mouse(WM_LBUTTONUP, 0, {211, 375});
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
  EXPECT_FALSE(bars());
}

TEST_F(Win32FullScreen, TheBoxAndTheWinnerDialogComeUpCentredOnTheMonitorAboveIt) {
  show();
  f11();
  const POINT middle = centreOf(monitor);
  watchForModal();
  app.MessageBox("Non hai superato questo livello: prova ancora!");
  ASSERT_TRUE(seenWindow.seen);
  EXPECT_EQ(seenWindow.owner, window()) << "owned, so above the full-screen window";
  EXPECT_NEAR(centreOf(seenWindow.rect).x, middle.x, 1);
  EXPECT_NEAR(centreOf(seenWindow.rect).y, middle.y, 1);

  Form1->RadioButton7->Click();
  Form1->via->Click();
  Form1->ProgressBar->SetPosition(1000);
  watchForModal(L"Gomblo.Form", L"Vincitore");
  Form1->TimerTimer(Form1);
  ASSERT_TRUE(seenWindow.seen);
  EXPECT_EQ(seenWindow.owner, window());
  // Its 387 x 328 client area at the game's scale, the frame centred on the monitor.
  const TSize client = zoom().WithoutOffset().ToWindow(TSize{387, 328});
  const Scale scale = peerOf(*Form1)->scale();
  EXPECT_EQ(sizeOf(seenWindow.client),
            (TSize{scale.toDevice(client.width), scale.toDevice(client.height)}));
  EXPECT_NEAR(centreOf(seenWindow.rect).x, middle.x, 1);
  EXPECT_NEAR(centreOf(seenWindow.rect).y, middle.y, 1);
  EXPECT_TRUE(covers());
}

// At 150 % (144 dpi) a window pixel is one and a half device pixels, and the zoom doubles it:
// a balloon dragged across such a window must leave exactly what a full repaint shows, in the
// picture's own colours and the window's, nothing mixed of two and nothing left behind.
class Win32ScaledTwice : public Win32Session {
 protected:
  void SetUp() override {
    app.CreateForm(form);
    if (!peerOf(*form)->hwnd()) GTEST_SKIP() << "no window system to make windows on";
    // A client area half the monitor's size in 144-dpi pixels: full screen doubles it.
    const TSize monitorAt144{Scale(144).toLayout(monitor.right - monitor.left),
                             Scale(144).toLayout(monitor.bottom - monitor.top)};
    form->SetBounds(0, 0, monitorAt144.width / 2 + 8, monitorAt144.height / 2 + 27);
    balloon = new TImage(form);
    balloon->Picture = &art::kRedBalloon;
    balloon->Stretch = true;
    balloon->SetBounds(101, 77, 49, 65);
    balloon->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      grab = {x, y};
    };
    balloon->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) {
      if (s.contains(ssLeft))
        balloon->SetBounds(balloon->Left() + x - grab.x, balloon->Top() + y - grab.y, 49, 65);
    };
    balloon->SetParent(form);
    form->Show();
  }
  HWND window() const { return peerOf(*form)->hwnd(); }
  // The client area as the screen shows it now.
  std::vector<COLORREF> shot() {
    UpdateWindow(window());
    RECT client;
    GetClientRect(window(), &client);
    Canvas canvas(client.right, client.bottom);
    HDC dc = GetDC(window());
    BitBlt(canvas.dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window(), dc);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x) pixels.push_back(canvas.at(x, y));
    return pixels;
  }
  void mouse(UINT message, WPARAM keys, int layoutX, int layoutY) {
    const TZoom& z = form->Zoom();
    SendMessageW(window(), message, keys,
                 at(device(*form, z.ToWindowX(layoutX), z.ToWindowY(layoutY))));
    UpdateWindow(window());
  }

  TForm* form = nullptr;
  TImage* balloon = nullptr;
  POINT grab{};
};

TEST_F(Win32ScaledTwice, ADraggedBalloonLeavesNoStrayPixelAndNoMixedColour) {
  RECT now;
  GetWindowRect(window(), &now);
  SendMessageW(window(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&now));
  form->SetFullScreen(true);
  pump(50);
  ASSERT_EQ(peerOf(*form)->scale().dpi(), 144);
  ASSERT_EQ(form->Zoom().Numerator(), 2);
  ASSERT_EQ(form->Zoom().Denominator(), 1);

  // Odd steps, so that edges fall between device pixels both ways.
  mouse(WM_LBUTTONDOWN, MK_LBUTTON, 111, 87);
  for (const auto& [x, y] : {std::pair{114, 90}, {137, 113}, {170, 131}, {171, 160}, {233, 203}})
    mouse(WM_MOUSEMOVE, MK_LBUTTON, x, y);
  mouse(WM_LBUTTONUP, 0, 233, 203);
  ASSERT_EQ(balloon->Left(), 223);
  const std::vector<COLORREF> dragged = shot();
  InvalidateRect(window(), nullptr, FALSE);
  const std::vector<COLORREF> repainted = shot();
  ASSERT_EQ(dragged.size(), repainted.size());
  int stray = 0;
  for (std::size_t i = 0; i < dragged.size(); ++i) stray += dragged[i] != repainted[i];
  EXPECT_EQ(stray, 0) << "pixels the drag left that a full repaint does not show";

  std::set<COLORREF> allowed{toColorRef(clBtnFace)};
  for (const TColor& c : art::kRedBalloon.palette) allowed.insert(toColorRef(c));
  int foreign = 0, red = 0;
  for (const COLORREF c : dragged) {
    foreign += !allowed.count(c);
    red += c != toColorRef(clBtnFace);
  }
  EXPECT_EQ(foreign, 0);
  // Where it now stands, at three device pixels per layout pixel.
  EXPECT_GT(red, 49 * 65 * 9 / 3);
  EXPECT_LT(red, 49 * 65 * 9);
}

}  // namespace
}  // namespace forms::win32
