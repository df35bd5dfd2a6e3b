// Every text the player reads, compared with copies written out here, apart from the code's.

#include "game/unit2.h"
#include "game_fixture.h"

namespace gomblo::testing {
namespace {

using TextsTest = GameTest;

TEST_F(TextsTest, TheMainWindowShowsItsTextsExactly) {
  // 280 characters in one line: two accented letters, three spaces before "Per", and the
  // quotes round Via belong to the text.
  const std::string instructions =
      "Metti ogni palloncino nel cestino del suo stesso colore. Se sbagli la barra del "
      "punteggio non aumenter\u00e0. Si potr\u00e0 continuare a giocare fino a quando la barra "
      "del punteggio non arriva al massimo o sullo schermo ci sono meno di 12 palloncini.   "
      "Per iniziare premi il pulsante \"Via\".";
  std::size_t characters = 0;
  for (const char c : instructions) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  ASSERT_EQ(characters, 280u);
  EXPECT_EQ(f->Label1->Caption(), instructions);
  EXPECT_EQ(f->Caption(), "Quilbora");
  EXPECT_EQ(f->via->Caption, "Via");
  EXPECT_EQ(f->StaticText1->Caption(), "L\rI\rV\rE\rL\rL\rO");
}

TEST_F(TextsTest, TheWinnerDialogShowsItsTextsExactly) {
  auto* dialog = new TForm2(f);
  EXPECT_EQ(dialog->Caption(), "Vincitore");
  EXPECT_EQ(dialog->Label1->Caption(), "Sei il vincitore!");
}

}  // namespace
}  // namespace gomblo::testing
