#pragma once
// The game's built-in pictures and its icon, as data for the component layer.

#include "forms/picture.h"

namespace art {

extern const forms::TPicture kRedBalloon;
extern const forms::TPicture kYellowBalloon;
extern const forms::TPicture kLightBlueBalloon;
extern const forms::TPicture kBlueBalloon;

// One drawing in four colour sets.
extern const forms::TPicture kLightBlueBasket;
extern const forms::TPicture kRedBasket;
extern const forms::TPicture kYellowBasket;
extern const forms::TPicture kBlueBasket;

// The winner's trophy.
extern const forms::TPicture kTrophy;

// Three balloons: the program's icon on its windows and on the desktop.
extern const forms::TIcon kApplicationIcon;

}  // namespace art
