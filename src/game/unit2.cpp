/*
 * The winner dialog: a window centred on the desktop, laid out from a table of rows holding a
 * stretched trophy picture, a red title and one button.
 */
#include "game/unit2.h"

#include "art/pictures.h"
#include "game/layout.h"

namespace gomblo {

namespace {

using Row = LayoutRow<TForm2>;

const Row kLayout[] = {
    {.name = "Image1",
     .field = &TForm2::Image1,
     .box = box(120, 56, 169, 209),
     .picture = &art::kTrophy,
     .stretch = true},
    {.name = "Label1",
     .field = &TForm2::Label1,
     .box = box(64, 8, 265, 37),
     .caption = kWinnerTitle,
     .font = forms::TFont{"Arial", -32, true, forms::clRed},
     .alignment = forms::taCenter,
     .autoSize = true},
    {.name = "BitBtn1", .field = &TForm2::BitBtn1, .box = box(160, 272, 75, 25), .tabOrder = 0},
};

}  // namespace

TForm2::TForm2(forms::TComponent* Owner) : TForm(Owner) {
  Name = "Form2";
  SetCaption(kWinnerCaption);
  SetBounds(380, 186, 395, 355);
  Position = forms::TPosition::poDesktopCenter;
  Font = forms::TFont{};
  buildFromLayout(*this, kLayout);
  // Must follow buildFromLayout, since the button reached through BitBtn1 is made from the BitBtn1
  // row.
  BitBtn1->SetKind(forms::TBitBtnKind::bkOK);
}

}  // namespace gomblo
