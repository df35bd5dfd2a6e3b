#include "forms/headless/headless_backend.h"
