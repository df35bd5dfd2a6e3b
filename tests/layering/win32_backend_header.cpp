#include "forms/win32/win32_backend.h"
