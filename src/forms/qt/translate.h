#pragma once
// Pure translations between the component layer's values and Qt's.

#include <QColor>
#include <QEventPoint>
#include <QFont>
#include <QMouseEvent>
#include <QRect>
#include <QString>
#include <optional>
#include <string_view>

#include "forms/graphics.h"
#include "forms/types.h"

namespace forms::qt {

QColor toQColor(const TColor& c);
QFont toQFont(const TFont& f);
QString toQString(std::string_view s);
inline QRect toQRect(const TRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }
Qt::Alignment toQAlignment(TAlignment a);

inline TRect fromQRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

std::optional<TMouseButton> toMouseButton(Qt::MouseButton b);
// What a finger did, if it did anything (a finger that stayed where it was did not).
std::optional<TouchPhase> toTouchPhase(QEventPoint::State state);
// The layer's key for a Qt key code, if it is one the windows react to.
std::optional<TKey> toKey(int qtKey);
// The keys and buttons held, from Qt's modifiers and button state.
TShiftState toShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

}  // namespace forms::qt
