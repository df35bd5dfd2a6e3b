#pragma once
// The program's icon as Qt shows it on windows and message boxes.

#include <QIcon>
#include <QImage>

#include "forms/picture.h"

namespace forms::qt {

// The 32 x 32 image in its 16 colours, see-through where its mask says so.
QImage iconImage(const TIcon& icon);

// Keeps the icon the program handed over, for windows to show once they are painted.
void setApplicationIcon(const TIcon& icon);
// That icon: the 32 x 32 image, and its drawing at the other sizes a window manager shows,
// with the same hard edges. Built once. Null before the program hands one over.
QIcon applicationIcon();

}  // namespace forms::qt
