#include "forms/qt/progress_bar_widget.h"

#include <qdrawutil.h>

#include <QPainter>

#include "forms/qt/translate.h"

namespace forms::qt {

void ProgressBarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A sunken well, one pixel of frame, and the fill in the highlight colour.
  qDrawShadePanel(&painter, rect(), palette(), true, 1, &palette().brush(QPalette::Button));
  const TRect inside = fromQRect(rect().adjusted(1, 1, -1, -1));
  painter.fillRect(toQRect(bar_.FilledRect(inside)), palette().color(QPalette::Highlight));
}

}  // namespace forms::qt
