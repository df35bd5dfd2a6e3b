// The game sees its own headers and the component layer's.
#include "forms/form.h"
#include "game/unit1.h"
