#pragma once
// A progress bar's widget: the filled part the layer gives, painted in a sunken well. Qt's
// progress bar underneath gives screen readers its role, range and value.

#include <QProgressBar>

#include "forms/progress_bar.h"

namespace forms::qt {

class ProgressBarWidget : public QProgressBar {
 public:
  explicit ProgressBarWidget(const TProgressBar& bar, QWidget* parent)
      : QProgressBar(parent), bar_(bar) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TProgressBar& bar_;
};

}  // namespace forms::qt
