// The floor for start-up and memory: a bare Qt Widgets program that opens one window of
// the main window's client size, in the same style, with nothing in it.
// With --text it also shows the main window's three texts in its three fonts, as plain labels:
// the floor of a window that draws that text, which must read the font configuration and
// load each face and size.

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QWidget>
#include <cstring>

#include "first_paint_qt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gomblo::reportFirstPaintWhenAsked();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QWidget window;
  window.resize(648, 497);
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    const auto label = [&window](const char* text, int pixels, bool bold, QRect box) {
      auto* l = new QLabel(QString::fromUtf8(text), &window);
      QFont font(QStringLiteral("Liberation Sans"));
      font.setPixelSize(pixels);
      font.setBold(bold);
      l->setFont(font);
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      l->setGeometry(box);
    };
    label(
        "Metti ogni palloncino nel cestino del suo stesso colore. Se sbagli la barra del "
        "punteggio non aumenterà. Si potrà continuare a giocare fino a quando la barra del "
        "punteggio non arriva al massimo o sullo schermo ci sono meno di 12 palloncini.   Per "
        "iniziare premi il pulsante \"Via\".",
        21, false, QRect(88, 104, 401, 177));
    label("L\nI\nV\nE\nL\nL\nO", 19, true, QRect(592, 24, 41, 161));
    label("Via", 16, true, QRect(560, 448, 73, 25));
  }
  window.show();
  return QApplication::exec();
}
