#include "forms/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <map>
#include <vector>

#include "forms/form.h"
#include "forms/label.h"
#include "forms/qt/control_peers.h"
#include "forms/qt/form_window.h"
#include "forms/qt/message_box.h"
#include "forms/qt/translate.h"

namespace forms::qt {

namespace {

// The windowless controls a screen reader meets on a form: those with something to say,
// in creation order, shown or not (a hidden one reads as invisible, as a hidden widget does).
std::vector<const TControl*> windowlessOf(const TForm& form) {
  std::vector<const TControl*> out;
  for (const TControl* c : form.WindowlessControls())
    if (!c->AccessibleText().empty()) out.push_back(c);
  return out;
}

// A windowless control as a screen reader sees it: a text (or picture) with a name, lying on
// the canvas that paints it.
class WindowlessAccessible : public QAccessibleInterface {
 public:
  WindowlessAccessible(Canvas* canvas, const TControl* control)
      : canvas_(canvas), control_(control), announcedName_(toQString(control->AccessibleText())) {}

  const TControl* control() const { return control_; }
  // Whether the name differs from the one screen readers last heard; remembers it.
  bool nameChanged() {
    const QString name = text(QAccessible::Name);
    if (name == announcedName_) return false;
    announcedName_ = name;
    return true;
  }

  // Only pointers are compared: the control may be gone.
  bool isValid() const override {
    if (!canvas_) return false;
    const auto& controls = canvas_->form().Controls();
    return std::find(controls.begin(), controls.end(), control_) != controls.end();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return toQString(control_->AccessibleText());
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = toQRect(control_->ShownPaintRect());
    return QRect(canvas_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override {
    return dynamic_cast<const TLabel*>(control_) ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.readOnly = true;
    if (!control_->Visible() || !canvas_->isVisible()) s.invisible = true;
    if (!control_->Enabled()) s.disabled = true;
    return s;
  }

 private:
  QPointer<Canvas> canvas_;
  const TControl* control_;
  QString announcedName_;
};

// The canvas with the windowless controls it paints as its children, before the native
// widgets that lie on top of them.
class CanvasAccessible : public QAccessibleWidget {
 public:
  explicit CanvasAccessible(Canvas* canvas)
      : QAccessibleWidget(canvas, QAccessible::Client), canvas_(canvas) {}
  ~CanvasAccessible() override {
    for (const auto& [control, id] : ids_)
      if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
  }

  // The interface of `control`, or none when the canvas does not show it to screen readers.
  WindowlessAccessible* interfaceFor(const TControl* control) const {
    if (!canvas_) return nullptr;
    const auto list = windowlessOf(canvas_->form());
    if (std::find(list.begin(), list.end(), control) == list.end()) return nullptr;
    auto it = ids_.find(control);
    if (it != ids_.end())
      if (auto* iface =
              static_cast<WindowlessAccessible*>(QAccessible::accessibleInterface(it->second)))
        return iface;
    auto* iface = new WindowlessAccessible(canvas_, control);
    ids_[control] = QAccessible::registerAccessibleInterface(iface);
    return iface;
  }

  int childCount() const override { return windowlessCount() + QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || !canvas_) return nullptr;
    const auto list = windowlessOf(canvas_->form());
    if (index < static_cast<int>(list.size())) return interfaceFor(list[index]);
    return QAccessibleWidget::child(index - static_cast<int>(list.size()));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!canvas_) return -1;
    if (auto* windowless = dynamic_cast<const WindowlessAccessible*>(child)) {
      const auto list = windowlessOf(canvas_->form());
      const auto it = std::find(list.begin(), list.end(), windowless->control());
      return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
    const int i = QAccessibleWidget::indexOfChild(child);
    return i < 0 ? -1 : i + windowlessCount();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The native widgets lie above everything the canvas paints; of the painted controls
    // the last one painted is on top.
    for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
      QAccessibleInterface* c = QAccessibleWidget::child(i);
      if (c && !c->state().invisible && c->rect().contains(x, y)) return c;
    }
    if (!canvas_) return nullptr;
    const auto list = windowlessOf(canvas_->form());
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      QAccessibleInterface* c = interfaceFor(*it);
      if (c && !c->state().invisible && c->rect().contains(x, y)) return c;
    }
    return nullptr;
  }

 private:
  int windowlessCount() const {
    return canvas_ ? static_cast<int>(windowlessOf(canvas_->form()).size()) : 0;
  }
  QPointer<Canvas> canvas_;
  mutable std::map<const TControl*, QAccessible::Id> ids_;
};

// The message box is an alert: a screen reader reads its caption and its message at once.
class AlertAccessible : public QAccessibleWidget {
 public:
  explicit AlertAccessible(MessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description)
      return static_cast<const MessageBox*>(widget())->message()->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
  // Tried before Qt's own, which would see a plain widget and a plain dialog.
  if (auto* canvas = dynamic_cast<Canvas*>(object)) return new CanvasAccessible(canvas);
  // A form's window is a window to screen readers, not a plain pane.
  if (auto* window = dynamic_cast<FormWindow*>(object))
    return new QAccessibleWidget(window, QAccessible::Window);
  // A panel groups controls; to Qt it would be a frame, which screen readers take for a window.
  if (auto* panel = dynamic_cast<PanelFrame*>(object))
    return new QAccessibleWidget(panel, QAccessible::Grouping);
  if (auto* box = dynamic_cast<MessageBox*>(object)) return new AlertAccessible(box);
  return nullptr;
}

// Screen readers that keep what they read hear of a windowless control shown, hidden or renamed
// (only when one is listening).
void windowlessAccessibleChanged(Canvas& canvas, const TControl& control) {
  if (!QAccessible::isActive()) return;
  auto* canvasIface =
      dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(&canvas));
  WindowlessAccessible* iface = canvasIface ? canvasIface->interfaceFor(&control) : nullptr;
  if (!iface) return;
  QAccessibleEvent shown(iface,
                         control.Visible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&shown);
  if (iface->nameChanged()) {
    QAccessibleEvent named(iface, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  }
}

}  // namespace

void installAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(accessibleFactory);
  setAccessibleChangeHandler(windowlessAccessibleChanged);
}

}  // namespace forms::qt
