#pragma once
// The plain message box: caption, message, one OK button; modal, laid out and placed as the
// layer says, in the platform's look.

#include <QDialog>
#include <QString>
#include <functional>

#include "forms/backend.h"

class QLabel;
class QPushButton;

namespace forms::qt {

class MessageBox : public QDialog {
 public:
  // `wrapWidth` 0: the message on one line; `place` gives the box's outer rectangle for its
  // outer size (none: where Qt puts it).
  MessageBox(const QString& title, const QString& text, int wrapWidth,
             std::function<TRect(TSize)> place = {});
  QLabel* message() const { return message_; }
  QPushButton* okButton() const { return ok_; }
  // The width of `text` on one line in the font a message box shows it in.
  static int textWidth(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* message_;
  QPushButton* ok_;
  std::function<TRect(TSize)> place_;
};

}  // namespace forms::qt
