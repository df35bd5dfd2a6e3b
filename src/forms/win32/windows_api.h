#pragma once
// windows.h without the macros that would rename the layer's own functions wherever it is
// seen (Backend::MessageBox, Painter::DrawText): the Win32 functions are called by their
// wide names, MessageBoxW and DrawTextW.

#include <windows.h>

#undef MessageBox
#undef DrawText
