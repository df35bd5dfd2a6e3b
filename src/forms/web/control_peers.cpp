/*
 * Gives each windowed control an element on the page, identified by the control's address.
 * ElementPeer creates and removes the element. On every Sync it pushes what all kinds share, then
 * calls State for what only its kind carries. The Create functions build elements through Made,
 * which syncs each one at once.
 */
#include "forms/web/control_peers.h"

#include "forms/button.h"
#include "forms/panel.h"
#include "forms/progress_bar.h"
#include "forms/radio_button.h"
#include "forms/static_text.h"
#include "forms/web/canvas_painter.h"
#include "forms/web/page.h"
#include "forms/web/text.h"

namespace forms::web {

namespace {

std::uintptr_t handle(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// What every control's element shares: place, flags, text, name and font. `kind` is the
// element the page makes (library_gomblo.js); `State` pushes what only that kind has.
class ElementPeer : public ControlPeer {
 public:
  ElementPeer(TWinControl& control, const char* kind) : control_(control) {
    // The element is placed under the parent's element, found by the parent's address.
    gw_control_create(handle(&control_), kind, handle(control_.Parent()));
  }
  ~ElementPeer() override { gw_control_destroy(handle(&control_)); }

  void Sync() override {
    const TRect box = control_.ShownBounds();
    const TFont font = control_.ShownFont();
    // Place and font size are the shown ones, while the text colour comes from EffectiveFont.
    gw_control_sync(handle(&control_), box.left, box.top, box.width(), box.height(),
                    control_.Visible(), control_.Enabled(), Text().c_str(),
                    control_.AccessibleName.c_str(), font.pixelSize(), font.Bold,
                    Rgb(control_.EffectiveFont().Color), Rgb(control_.Color));
    State();
  }
  void ShowPressed(bool pressed) override { gw_control_pressed(handle(&control_), pressed); }

 protected:
  virtual std::string Text() const { return {}; }
  virtual void State() {}
  TWinControl& control_;
};

class ButtonElement : public ElementPeer {
 public:
  explicit ButtonElement(TButton& b) : ElementPeer(b, "button"), button_(b) {}
  std::string Text() const override { return button_.Caption; }
  // A glyph button's check mark, filled at the size it is shown at, and its caption, where
  // TBitBtn::ShownLayout puts them.
  void State() override {
    const auto* bitBtn = dynamic_cast<const TBitBtn*>(&button_);
    // Plain buttons, and glyph buttons without a glyph, have nothing beyond the caption.
    if (!bitBtn || !bitBtn->Glyph) return;
    const TRect box = button_.ShownBounds();
    const TFont font = button_.ShownFont();
    const int captionWidth = gw_text_width(button_.Caption.c_str(), font.pixelSize(), font.Bold);
    // The layout is taken in the button's own coordinates, from 0,0 to its shown size, and is
    // given pressed_, which ShowPressed keeps.
    const TBitBtnLayout layout =
        bitBtn->ShownLayout({0, 0, box.width(), box.height()}, captionWidth, pressed_);
    const TSize shown{layout.glyph.width(), layout.glyph.height()};
    // PagePicture fills the glyph at the layout's size only the first time that size is asked for.
    gw_control_glyph(handle(&button_), PagePicture(*bitBtn->Glyph, shown), layout.glyph.left,
                     layout.glyph.top, shown.width, shown.height, layout.caption.left,
                     layout.caption.top, layout.caption.width(), layout.caption.height());
  }
  void ShowPressed(bool pressed) override {
    // The pressed state is stored before State runs, so the new glyph layout uses it.
    pressed_ = pressed;
    ElementPeer::ShowPressed(pressed);
    State();
  }

 private:
  TButton& button_;
  bool pressed_ = false;
};

class RadioElement : public ElementPeer {
 public:
  explicit RadioElement(TRadioButton& r) : ElementPeer(r, "radio"), radio_(r) {}
  std::string Text() const override { return radio_.Caption; }
  // The checked flag is the only state a radio element sends; the other six numbers are zero.
  void State() override { gw_control_state(handle(&radio_), radio_.Checked(), 0, 0, 0, 0, 0, 0); }

 private:
  TRadioButton& radio_;
};

class StaticTextElement : public ElementPeer {
 public:
  explicit StaticTextElement(TStaticText& t) : ElementPeer(t, "static"), text_(t) {}
  std::string Text() const override { return text_.DisplayText(); }
  void State() override {
    // These are the same codes as the painter's alignment: 0 left, 1 centre, 2 right.
    const int align = text_.Alignment == TAlignment::taCenter         ? 1
                      : text_.Alignment == TAlignment::taRightJustify ? 2
                                                                      : 0;
    gw_control_state(handle(&text_), align, 0, 0, 0, 0, 0, 0);
  }

 private:
  TStaticText& text_;
};

class ProgressBarElement : public ElementPeer {
 public:
  explicit ProgressBarElement(TProgressBar& b) : ElementPeer(b, "bar"), bar_(b) {}
  void State() override {
    // A sunken well of one pixel, and in it the part the layer fills.
    const TRect shown = bar_.ShownBounds();
    // The fill is asked for inside the well, one pixel in on each side: a bar shown 100 by 20 asks
    // within {1, 1, 99, 19}.
    const TRect filled = bar_.FilledRect({1, 1, shown.width() - 1, shown.height() - 1});
    gw_control_state(handle(&bar_), filled.left, filled.top, filled.width(), filled.height(),
                     bar_.Position(), bar_.Min(), bar_.Max());
  }

 private:
  TProgressBar& bar_;
};

class PanelElement : public ElementPeer {
 public:
  explicit PanelElement(TPanel& p) : ElementPeer(p, "panel"), panel_(p) {}
  void State() override {
    gw_control_state(handle(&panel_), panel_.ShownLength(panel_.BevelWidth), 0, 0, 0, 0, 0, 0);
  }

 private:
  TPanel& panel_;
};

}  // namespace

namespace {
template <class Element, class Control>
std::unique_ptr<ControlPeer> Made(Control& control) {
  auto peer = std::make_unique<Element>(control);
  // Sync runs once the element is fully built, so the kind's own Text and State overrides are
  // called. From ElementPeer's constructor, only its empty versions would run.
  peer->Sync();
  return peer;
}
}  // namespace

std::unique_ptr<ControlPeer> CreateButtonElement(TButton& b) { return Made<ButtonElement>(b); }
std::unique_ptr<ControlPeer> CreateRadioElement(TRadioButton& r) { return Made<RadioElement>(r); }
std::unique_ptr<ControlPeer> CreateStaticTextElement(TStaticText& t) {
  return Made<StaticTextElement>(t);
}
std::unique_ptr<ControlPeer> CreateProgressBarElement(TProgressBar& b) {
  return Made<ProgressBarElement>(b);
}
std::unique_ptr<ControlPeer> CreatePanelElement(TPanel& p) { return Made<PanelElement>(p); }

}  // namespace forms::web
