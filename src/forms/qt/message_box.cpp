#include "forms/qt/message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms::qt {

MessageBox::MessageBox(const QString& title, const QString& text, int wrapWidth,
                       std::function<TRect(TSize)> place)
    : message_(new QLabel(text)),
      ok_(new QPushButton(QStringLiteral("OK"))),
      place_(std::move(place)) {
  setWindowTitle(title);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  message_->setTextFormat(Qt::PlainText);
  if (wrapWidth > 0) {
    message_->setWordWrap(true);
    message_->setFixedWidth(wrapWidth);
  }
  ok_->setDefault(true);                                        // Enter
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);  // Esc rejects, which also closes

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 10);
  layout->setSpacing(14);
  layout->addWidget(message_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

int MessageBox::textWidth(const QString& text) {
  // The message's label takes the application's font for labels, as in any box.
  return QFontMetrics(QApplication::font("QLabel")).horizontalAdvance(text);
}

void MessageBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (place_) {
    const QSize outer = frameGeometry().size();
    const TRect r = place_({outer.width(), outer.height()});
    move(r.left, r.top);
  }
  ok_->setFocus();
  // Screen readers read a box that pops up at once, as they do any alert.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace forms::qt
