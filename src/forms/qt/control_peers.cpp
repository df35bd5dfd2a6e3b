#include "forms/qt/control_peers.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <type_traits>

#include "forms/button.h"
#include "forms/panel.h"
#include "forms/progress_bar.h"
#include "forms/qt/form_window.h"
#include "forms/qt/native.h"
#include "forms/qt/picture_fill.h"
#include "forms/qt/progress_bar_widget.h"
#include "forms/qt/translate.h"
#include "forms/radio_button.h"
#include "forms/static_text.h"

namespace forms::qt {

namespace {

QWidget* hostFor(const TWinControl& control) {
  auto* parentPeer = dynamic_cast<NativePeer*>(control.Parent()->Peer());
  return parentPeer ? parentPeer->childHost() : nullptr;
}

// What every windowed control shares: place, flags, font and background.
template <class Control, class Widget>
class WidgetPeer : public ControlPeer, public NativePeer {
 public:
  WidgetPeer(Control& control, Widget* widget) : control_(control), widget_(widget) {
    // The form decides where the focus goes; Qt only shows it and hands every key over.
    widget_->setFocusPolicy(Qt::NoFocus);
    if (auto* window = dynamic_cast<FormWindow*>(widget_->window())) window->routeKeysOf(widget_);
  }
  ~WidgetPeer() override { delete widget_.data(); }  // unless its parent took it already

  void Sync() override {
    if (!widget_) return;
    widget_->setGeometry(toQRect(control_.ShownBounds()));
    widget_->setEnabled(control_.Enabled());
    widget_->setFont(toQFont(control_.ShownFont()));
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, toQColor(control_.Color));
    // Text keeps the style's grey while the control is disabled.
    const QColor text = toQColor(control_.EffectiveFont().Color);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::WindowText, text);
      palette.setColor(group, QPalette::ButtonText, text);
    }
    widget_->setPalette(palette);
    // Only a change is announced to screen readers.
    if (const QString name = toQString(control_.AccessibleName); widget_->accessibleName() != name)
      widget_->setAccessibleName(name);
    SyncOwn();
    widget_->setVisible(control_.Visible());
  }
  void ShowPressed(bool pressed) override {
    if constexpr (std::is_base_of_v<QAbstractButton, Widget>)
      if (widget_) widget_->setDown(pressed);
  }
  QWidget* childHost() override { return widget_; }
  QWidget* shown() override { return widget_; }

 protected:
  virtual void SyncOwn() {}
  Control& control_;
  QPointer<Widget> widget_;
};

class PanelPeer : public WidgetPeer<TPanel, PanelFrame> {
 public:
  explicit PanelPeer(TPanel& panel) : WidgetPeer(panel, new PanelFrame(hostFor(panel))) {
    widget_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    widget_->setAutoFillBackground(true);
  }
  void SyncOwn() override { widget_->setLineWidth(control_.ShownLength(control_.BevelWidth)); }
};

// A push button. With a glyph (a TBitBtn's) it shows the glyph and the caption where the
// layer lays them out (TBitBtn::ShownLayout), over the style's own button: its panel, pressed,
// default and focus looks; without one it is the style's own button, caption and all.
class LayerButton : public QPushButton {
 public:
  LayerButton(const TButton& button, QWidget* parent) : QPushButton(parent), button_(button) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    const auto* bitBtn = dynamic_cast<const TBitBtn*>(&button_);
    if (!bitBtn || !bitBtn->Glyph) {
      QPushButton::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the button with nothing on it; the caption stays the widget's text, which
    // screen readers read.
    const QString caption = option.text;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const TBitBtnLayout layout = bitBtn->ShownLayout(
        {0, 0, width(), height()}, fontMetrics().horizontalAdvance(caption), isDown());
    if (!layout.glyph.empty()) {
      const TMappedPicture mapped(*bitBtn->Glyph, {layout.glyph.width(), layout.glyph.height()});
      QPixmap glyph =
          QPixmap::fromImage(pictureImage(mapped.At(0, 0), painter.device()->devicePixelRatioF()));
      // Disabled, the style greys the glyph as it would an icon's.
      if (!isEnabled()) glyph = style()->generatedIconPixmap(QIcon::Disabled, glyph, &option);
      painter.drawPixmap(layout.glyph.left, layout.glyph.top, glyph);
    }
    // As the style draws a button's caption: its colour, greyed while disabled.
    style()->drawItemText(&painter, toQRect(layout.caption),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, option.palette,
                          isEnabled(), caption, QPalette::ButtonText);
  }

 private:
  const TButton& button_;
};

class ButtonPeer : public WidgetPeer<TButton, LayerButton> {
 public:
  explicit ButtonPeer(TButton& button)
      : WidgetPeer(button, new LayerButton(button, hostFor(button))) {
    widget_->setAutoDefault(false);
    QObject::connect(widget_, &QPushButton::pressed, [&button] { button.SetFocus(); });
    QObject::connect(widget_, &QPushButton::clicked, [&button] { button.Click(); });
  }
  void SyncOwn() override {
    widget_->setText(toQString(control_.Caption));
    // A glyph that came, went or changed size is drawn anew.
    widget_->update();
  }
};

// The application's style with a radio button's round indicator at the size the layer shows
// it: the style's own drawing under a scaled painter, so it is as sharp as at its own size.
class ScaledIndicatorStyle : public QProxyStyle {
 public:
  ScaledIndicatorStyle(int side, int shownSide)
      : QProxyStyle(QApplication::style()->name()), side_(side), shown_(shownSide) {}
  int shownSide() const { return shown_; }
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
      return shown_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_IndicatorRadioButton || !button || side_ <= 0) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    QStyleOptionButton own = *button;
    own.rect = QRect(0, 0, side_, side_);
    painter->save();
    painter->translate(option->rect.topLeft());
    painter->scale(qreal(shown_) / side_, qreal(shown_) / side_);
    baseStyle()->drawPrimitive(element, &own, painter, widget);
    painter->restore();
  }

 private:
  int side_, shown_;
};

// A radio button that never checks itself: a click only asks the layer, which decides which
// button of the group is checked and has every one show it.
class LayerRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {}
};

class RadioPeer : public WidgetPeer<TRadioButton, LayerRadioButton> {
 public:
  explicit RadioPeer(TRadioButton& radio)
      : WidgetPeer(radio, new LayerRadioButton(hostFor(radio))) {
    QObject::connect(widget_, &QRadioButton::pressed, [&radio] { radio.SetFocus(); });
    QObject::connect(widget_, &QRadioButton::clicked, [&radio] { radio.Click(); });
    // A screen reader's or switch access's Toggle checks the widget without a click: that too
    // only asks the layer, and the widget goes back to what the layer decided.
    QObject::connect(widget_, &QRadioButton::toggled, [this, &radio](bool checked) {
      if (checked == radio.Checked()) return;
      if (checked) radio.Click();
      Sync();
    });
  }
  void SyncOwn() override {
    const QSignalBlocker quiet(widget_);
    widget_->setText(toQString(control_.Caption));
    // Qt keeps the one checked button of a group checked, so that it reads as a radio button;
    // the layer may leave none checked, and is shown as it is.
    if (!control_.Checked() && widget_->isChecked()) {
      widget_->setAutoExclusive(false);
      widget_->setChecked(false);
      widget_->setAutoExclusive(true);
    }
    widget_->setChecked(control_.Checked());
    SyncIndicator();
  }

 private:
  // A scaled window scales the indicator with the button's box; otherwise it is the style's.
  void SyncIndicator() {
    const int side = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    const int shown = control_.ShownLength(side);
    if (scaled_ ? scaled_->shownSide() == shown : shown == side) return;
    ScaledIndicatorStyle* old = scaled_;
    scaled_ = shown == side ? nullptr : new ScaledIndicatorStyle(side, shown);
    if (scaled_) scaled_->setParent(widget_);  // goes with the widget
    widget_->setStyle(scaled_);
    delete old;
  }
  QPointer<ScaledIndicatorStyle> scaled_;
};

class StaticTextPeer : public WidgetPeer<TStaticText, QLabel> {
 public:
  explicit StaticTextPeer(TStaticText& text) : WidgetPeer(text, new QLabel(hostFor(text))) {
    widget_->setTextFormat(Qt::PlainText);
    widget_->setAutoFillBackground(true);
  }
  void SyncOwn() override {
    widget_->setAlignment(toQAlignment(control_.Alignment) | Qt::AlignTop);
    widget_->setText(toQString(control_.DisplayText()));
  }
};

class ProgressBarPeer : public WidgetPeer<TProgressBar, ProgressBarWidget> {
 public:
  explicit ProgressBarPeer(TProgressBar& bar)
      : WidgetPeer(bar, new ProgressBarWidget(bar, hostFor(bar))) {}
  void SyncOwn() override {
    // Screen readers read the score from the bar's range and value.
    widget_->setRange(control_.Min(), control_.Max());
    widget_->setValue(control_.Position());
    widget_->setOrientation(control_.Orientation == TProgressBarOrientation::pbVertical
                                ? Qt::Vertical
                                : Qt::Horizontal);
    widget_->update();
  }
};

template <class Peer, class Control>
std::unique_ptr<ControlPeer> made(Control& control) {
  if (!hostFor(control)) return nullptr;
  auto peer = std::make_unique<Peer>(control);
  peer->Sync();
  return peer;
}

}  // namespace

std::unique_ptr<ControlPeer> createButtonPeer(TButton& button) { return made<ButtonPeer>(button); }

std::unique_ptr<ControlPeer> createRadioButtonPeer(TRadioButton& radio) {
  return made<RadioPeer>(radio);
}

std::unique_ptr<ControlPeer> createStaticTextPeer(TStaticText& text) {
  return made<StaticTextPeer>(text);
}

std::unique_ptr<ControlPeer> createProgressBarPeer(TProgressBar& bar) {
  return made<ProgressBarPeer>(bar);
}

std::unique_ptr<ControlPeer> createPanelPeer(TPanel& panel) { return made<PanelPeer>(panel); }

}  // namespace forms::qt
