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
    gw_control_create(handle(&control_), kind, handle(control_.Parent()));
  }
  ~ElementPeer() override { gw_control_destroy(handle(&control_)); }

  void Sync() override {
    const TRect box = control_.ShownBounds();
    const TFont font = control_.ShownFont();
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
  // The OK kind's check mark, filled at the size it is shown at.
  void State() override {
    const auto* bitBtn = dynamic_cast<const TBitBtn*>(&button_);
    const TPicture* glyph = bitBtn ? bitBtn->Glyph : nullptr;
    const TSize shown = glyph ? TSize{button_.ShownLength(bitBtn->GlyphSize().width),
                                      button_.ShownLength(bitBtn->GlyphSize().height)}
                              : TSize{};
    if (glyph == shownGlyph_ && shown == shownSize_) return;
    shownGlyph_ = glyph;
    shownSize_ = shown;
    gw_control_glyph(handle(&button_), glyph ? PagePicture(*glyph, shown) : 0, shown.width,
                     shown.height);
  }

 private:
  TButton& button_;
  const TPicture* shownGlyph_ = nullptr;
  TSize shownSize_;
};

class RadioElement : public ElementPeer {
 public:
  explicit RadioElement(TRadioButton& r) : ElementPeer(r, "radio"), radio_(r) {}
  std::string Text() const override { return radio_.Caption; }
  void State() override { gw_control_state(handle(&radio_), radio_.Checked(), 0, 0, 0, 0, 0, 0); }

 private:
  TRadioButton& radio_;
};

class StaticTextElement : public ElementPeer {
 public:
  explicit StaticTextElement(TStaticText& t) : ElementPeer(t, "static"), text_(t) {}
  std::string Text() const override { return text_.DisplayText(); }
  void State() override {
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

std::unique_ptr<ControlPeer> CreateElementPeer(TWinControl& control) {
  std::unique_ptr<ControlPeer> peer;
  if (auto* c = dynamic_cast<TButton*>(&control))
    peer = std::make_unique<ButtonElement>(*c);
  else if (auto* c = dynamic_cast<TRadioButton*>(&control))
    peer = std::make_unique<RadioElement>(*c);
  else if (auto* c = dynamic_cast<TStaticText*>(&control))
    peer = std::make_unique<StaticTextElement>(*c);
  else if (auto* c = dynamic_cast<TProgressBar*>(&control))
    peer = std::make_unique<ProgressBarElement>(*c);
  else if (auto* c = dynamic_cast<TPanel*>(&control))
    peer = std::make_unique<PanelElement>(*c);
  if (peer) peer->Sync();
  return peer;
}

}  // namespace forms::web
