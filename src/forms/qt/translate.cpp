/*
 * Converts the component layer's colours, fonts, text and alignment into Qt's values, and Qt's
 * mouse buttons, touch states, key codes and modifiers into the layer's. Most are plain switches
 * in which an unmatched input gives std::nullopt or a default. toQColor reads the application's
 * palette, and toQFont checks the installed fonts and keeps, for each font name, the face chosen
 * for it.
 */
#include "forms/qt/translate.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>

#include "forms/font_faces.h"

namespace forms::qt {

QColor toQColor(const TColor& c) {
  // System colours are read from the application's palette at the time of each call; None falls
  // through to the colour's own red, green and blue.
  switch (c.systemColor()) {
    case TColor::System::BtnFace:
      return QApplication::palette().color(QPalette::Button);
    case TColor::System::WindowText:
      return QApplication::palette().color(QPalette::WindowText);
    case TColor::System::None:
      break;
  }
  return QColor(c.red(), c.green(), c.blue());
}

QFont toQFont(const TFont& f) {
  // The face the layer chooses among those installed, asked for by its own name, so that Qt
  // does not search the system's fallbacks for a name that is not there. Decided once per
  // name: the game has four fonts and paints text often.
  static QHash<QString, QString> faces;
  const QString name = toQString(f.Name);
  auto face = faces.constFind(name);
  // The first call for a name lists the installed families and asks ChooseFace; later calls for
  // that name reuse the stored face, even if fonts are installed afterwards.
  if (face == faces.cend()) {
    const QStringList families = QFontDatabase::families();
    // A bitmap face cannot follow the window's scale: it counts as absent.
    const auto installed = [&families](std::string_view candidate) {
      const QString family = toQString(candidate);
      return families.contains(family, Qt::CaseInsensitive) &&
             QFontDatabase::isSmoothlyScalable(family);
    };
    face = faces.insert(name, toQString(ChooseFace(f.Name, installed)));
  }
  QFont font(*face);
  font.setPixelSize(f.pixelSize());
  font.setBold(f.Bold);
  return font;
}

QString toQString(std::string_view s) {
  // The bytes are read as UTF-8 with their length given, so the view needs no terminating null.
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

Qt::Alignment toQAlignment(TAlignment a) {
  switch (a) {
    case TAlignment::taLeftJustify:
      return Qt::AlignLeft;
    case TAlignment::taCenter:
      return Qt::AlignHCenter;
    case TAlignment::taRightJustify:
      return Qt::AlignRight;
  }
  // Reached only for a value outside the enum's three members.
  return Qt::AlignLeft;
}

std::optional<TMouseButton> toMouseButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return TMouseButton::mbLeft;
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      return std::nullopt;
  }
}

std::optional<TouchPhase> toTouchPhase(QEventPoint::State state) {
  switch (state) {
    case QEventPoint::Pressed:
      return TouchPhase::Down;
    case QEventPoint::Updated:
      return TouchPhase::Move;
    case QEventPoint::Released:
      return TouchPhase::Up;
    default:
      return std::nullopt;
  }
}

std::optional<TKey> toKey(int qtKey) {
  switch (qtKey) {
    // Shift+Tab arrives as Backtab; both give Tab, and Shift stays visible in the modifier state.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return TKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TKey::Enter;
    case Qt::Key_Escape:
      return TKey::Escape;
    case Qt::Key_Space:
      return TKey::Space;
    case Qt::Key_Left:
      return TKey::Left;
    case Qt::Key_Up:
      return TKey::Up;
    case Qt::Key_Right:
      return TKey::Right;
    case Qt::Key_Down:
      return TKey::Down;
    case Qt::Key_F11:
      return TKey::F11;
    case Qt::Key_Q:
      return TKey::Q;
    default:
      return std::nullopt;
  }
}

TShiftState toShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  // Each held modifier and button sets its own bit; for example, Shift with the left button down
  // gives ssShift | ssLeft.
  unsigned bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= ssShift;
  if (modifiers & Qt::AltModifier) bits |= ssAlt;
  if (modifiers & Qt::ControlModifier) bits |= ssCtrl;
  if (buttons & Qt::LeftButton) bits |= ssLeft;
  if (buttons & Qt::RightButton) bits |= ssRight;
  if (buttons & Qt::MiddleButton) bits |= ssMiddle;
  return TShiftState::fromBits(bits);
}

}  // namespace forms::qt
