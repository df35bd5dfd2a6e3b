// The main window's controls in creation order, which is also how the windowless ones stack.

#include "game/game_tables.h"
#include "game/layout.h"
#include "game/unit1.h"

namespace gomblo {

using forms::TAlignment;
using forms::TFont;
using Row = LayoutRow<TForm1>;

namespace {

const TFont kWindowFont{"MS Sans Serif", -11, false, forms::clWindowText};
const TFont kInstructionsFont{"Arial", -21, false, forms::clMaroon};
const TFont kViaFont{"MS Sans Serif", -16, true, forms::clWindowText};
const TFont kLevelCaptionFont{"Arial", -19, true, forms::clMaroon};

constexpr const char* kInstructions =
    "Metti ogni palloncino nel cestino del suo stesso colore. Se sbagli la barra del punteggio "
    "non aumenterà. Si potrà continuare a giocare fino a quando la barra del punteggio non arriva "
    "al massimo o sullo schermo ci sono meno di 12 palloncini.   Per iniziare premi il pulsante "
    "\"Via\".";

// A basket's and a balloon's box and picture come from the game's own tables, so a picture
// always stands exactly where the rules judge a drop or release a balloon.
Row basketRow(std::string_view name, TImage* TForm1::*field) {
  const ColouredBox& basket = kBaskets.at(basketIndex(name));
  return {.name = basket.name.data(),
          .field = field,
          .box = box(basket.left, basket.top, basket.width, basket.height),
          .picture = picturesOf(basket.colour).basket,
          .stretch = true};
}

// Balloons wait hidden and disabled until a round releases them.
Row balloonRow(std::string_view name, TImage* TForm1::*field, Row::MouseHandler down,
               Row::MoveHandler move, Row::MouseHandler up) {
  const ColouredBox& home = kBalloons.at(balloonIndex(name));
  return {.name = home.name.data(),
          .field = field,
          .box = box(home.left, home.top, home.width, home.height),
          .visible = false,
          .enabled = false,
          .picture = picturesOf(home.colour).balloon,
          .stretch = true,
          .onMouseDown = down,
          .onMouseMove = move,
          .onMouseUp = up};
}

#define BALLOON(b) \
  balloonRow(#b, &TForm1::b, &TForm1::b##MouseDown, &TForm1::b##MouseMove, &TForm1::b##MouseUp)
#define LEVEL(n, y)                                                                        \
  Row {                                                                                    \
    .name = "RadioButton" #n, .field = &TForm1::RadioButton##n, .parent = &TForm1::Panel1, \
    .box = box(8, y, 17, 17), .accessibleName = "Livello " #n, .checked = (n == 1),        \
    .tabOrder = n - 1, .onClick = &TForm1::Radio                                           \
  }

// Light-blue balloons are marked to stand out from what lies beneath; their picture is
// see-through anyway, so this shows no difference.
Row transparent(Row row) {
  row.transparent = true;
  return row;
}

const Row kLayout[] = {
    basketRow("cesazz", &TForm1::cesazz),
    basketRow("cesros", &TForm1::cesros),
    basketRow("cesgial", &TForm1::cesgial),
    basketRow("cesblu", &TForm1::cesblu),
    // rosso1 waits eight pixels left of its home; no one sees it there, because every
    // release moves a balloon home before showing it.
    [] {
      Row r = BALLOON(rosso1);
      r.box = box(48, r.box.top, r.box.width(), r.box.height());
      return r;
    }(),
    BALLOON(blu2),
    BALLOON(giallo3),
    transparent(BALLOON(azzurro1)),
    transparent(BALLOON(azzurro3)),
    BALLOON(rosso2),
    // The one balloon left enabled before the first round; every round disables it first.
    [] {
      Row r = BALLOON(giallo1);
      r.enabled = true;
      return r;
    }(),
    BALLOON(blu3),
    BALLOON(rosso3),
    BALLOON(giallo2),
    BALLOON(blu1),
    transparent(BALLOON(azzurro2)),
    {.name = "Label1",
     .field = &TForm1::Label1,
     .box = box(88, 104, 401, 177),
     .caption = kInstructions,
     .font = kInstructionsFont,
     .alignment = TAlignment::taCenter,
     .wordWrap = true},
    {.name = "Panel2",
     .field = &TForm1::Panel2,
     .box = box(552, 8, 89, 473),
     .color = forms::clMoneyGreen,
     .tabOrder = 3},
    {.name = "via",
     .field = &TForm1::via,
     .box = box(560, 448, 73, 25),
     .caption = "Via",
     .font = kViaFont,
     .tabOrder = 0,
     .onClick = &TForm1::viaClick},
    {.name = "ProgressBar",
     .field = &TForm1::ProgressBar,
     .box = box(560, 16, 23, 417),
     .accessibleName = "Punteggio",
     .range = {kScoreMin, kScoreMax},
     .orientation = forms::TProgressBarOrientation::pbVertical,
     .tabOrder = 1},
    {.name = "Panel1", .field = &TForm1::Panel1, .box = box(600, 192, 33, 241), .tabOrder = 2},
    LEVEL(1, 208),
    LEVEL(2, 176),
    LEVEL(3, 144),
    LEVEL(4, 112),
    LEVEL(5, 80),
    LEVEL(6, 40),
    LEVEL(7, 8),
    {.name = "StaticText1",
     .field = &TForm1::StaticText1,
     .box = box(592, 24, 41, 161),
     .accessibleName = "Livello",
     .font = kLevelCaptionFont,
     .alignment = TAlignment::taCenter,
     .color = forms::clMoneyGreen,
     .tabOrder = 4},
    {.name = "Timer", .field = &TForm1::Timer, .enabled = false, .onTimer = &TForm1::TimerTimer},
};

#undef BALLOON
#undef LEVEL

}  // namespace

void TForm1::buildLayout() {
  Name = "Form1";
  SetCaption("Quilbora");
  SetBounds(263, 131, 656, 524);
  Position = forms::TPosition::poDesktopCenter;
  Color = forms::clBtnFace;
  Font = kWindowFont;
  AutoScroll = true;
  OnCreate = [this](TObject* s) { FormCreate(s); };
  buildFromLayout(*this, kLayout);
}

}  // namespace gomblo
