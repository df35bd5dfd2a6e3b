#include "game/unit1.h"
