#include "forms/qt/qt_backend.h"
