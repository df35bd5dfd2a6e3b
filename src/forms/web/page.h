#pragma once
// The page's side of the backend: the functions library_gomblo.js gives the C++ side. Handles
// are the C++ peers' addresses, which the page hands back with every report.

#include <cstdint>

extern "C" {
// --- Windows and controls (DOM elements).
void gw_form_create(std::uintptr_t form);
void gw_form_sync(std::uintptr_t form, const char* caption, std::uint32_t colour, int left, int top,
                  int width, int height, int fullScreen);
void gw_form_show(std::uintptr_t form, int shown, int modal);
void gw_form_destroy(std::uintptr_t form);
void gw_form_invalidate(std::uintptr_t form);
void gw_form_focus(std::uintptr_t form, std::uintptr_t control);
void gw_form_texts_begin(std::uintptr_t form);
void gw_form_text(std::uintptr_t form, const char* text, int left, int top, int width, int height);
void gw_form_capture(std::uintptr_t form, int held);
void gw_title(const char* title);

// kind: "button", "radio", "static", "bar", "panel"; parent: a form or a panel.
void gw_control_create(std::uintptr_t control, const char* kind, std::uintptr_t parent);
void gw_control_sync(std::uintptr_t control, int left, int top, int width, int height, int visible,
                     int enabled, const char* text, const char* accessibleName, int fontPx,
                     int bold, std::uint32_t textColour, std::uint32_t face);
// Radio: checked; static text: alignment (0 left, 1 centre, 2 right); panel: bevel width;
// bar: the filled part as left, top, width, height and the value, min and max.
void gw_control_state(std::uintptr_t control, int a, int b, int c, int d, int e, int f, int g);
void gw_control_pressed(std::uintptr_t control, int pressed);
// A glyph button's picture (one the page keeps, gw_picture_store) and caption, each at its box
// in the button.
void gw_control_glyph(std::uintptr_t control, int key, int left, int top, int width, int height,
                      int captionLeft, int captionTop, int captionWidth, int captionHeight);
void gw_control_destroy(std::uintptr_t control);

// --- Painting, in window pixels (CSS pixels); the page scales to device pixels itself.
double gw_ratio();
// Begins and ends a repaint of `form` within the dirty rectangle; every call between is clipped
// to it.
void gw_paint_begin(std::uintptr_t form, int left, int top, int right, int bottom);
void gw_paint_end();
void gw_paint_clip(int left, int top, int right, int bottom);
void gw_paint_rect(int left, int top, int right, int bottom, std::uint32_t rgb);
// A picture rendered at device pixels, kept under `key`; drawn with its device corner at the
// window pixel (left, top) scaled.
int gw_picture_known(int key);
void gw_picture_store(int key, int width, int height, const std::uint8_t* rgba);
void gw_picture_draw(int key, int left, int top);
void gw_paint_text(const char* text, int fontPx, int bold, std::uint32_t rgb, int align, int wrap,
                   int left, int top, int right, int bottom);

// --- Measures.
int gw_text_width(const char* text, int fontPx, int bold);
int gw_text_height(int fontPx, int bold);
int gw_wrapped_height(const char* text, int fontPx, int bold, int width);
int gw_box_text_width(const char* text);
int gw_viewport_width();
int gw_viewport_height();

// --- Timers.
int gw_timer_start(std::uintptr_t timer, int ms);
void gw_timer_stop(int id);

// --- The message box and modal waits.
// Builds the box and returns its outer size as width * 65536 + height.
int gw_box_open(const char* title, const char* text, int wrapWidth);
void gw_box_place(int left, int top);
void gw_box_close();
// Suspends the calling C++ code (Asyncify) until gw_wake; the page goes on meanwhile.
void gw_wait();
void gw_wake();

void gw_beep();

// --- The page itself.
// The address's query (location.search), in memory the caller frees with std::free.
char* gw_address_query();
// From now on the page asks the browser for full screen at the child's first gesture.
void gw_ask_full_screen();
// The program ended: the page leaves the browser's full screen and shows its end.
void gw_quit();
}
