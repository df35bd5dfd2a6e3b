// Which installed face shows each font the windows name.

#include "forms/font_faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace forms {
namespace {

TEST(FontFaces, TheNamedFaceFirstThenAFaceWithArialsWidthsThenTheNameForTheFontSystem) {
  struct Case {
    const char* name;
    std::vector<std::string> installed;
    const char* shown;
  } const cases[] = {
      {"Arial", {"Arimo", "Liberation Sans", "Arial"}, "Arial"},
      {"Arial", {"Arimo", "Liberation Sans"}, "Liberation Sans"},
      {"Arial", {"Arimo", "DejaVu Sans"}, "Arimo"},
      {"Arial", {"DejaVu Sans", "MS Sans Serif"}, "Arial"},
      {"MS Sans Serif",
       {"Liberation Sans", "Microsoft Sans Serif", "MS Sans Serif"},
       "MS Sans Serif"},
      {"MS Sans Serif", {"Liberation Sans", "Microsoft Sans Serif"}, "Microsoft Sans Serif"},
      {"MS Sans Serif", {"Arimo", "Liberation Sans"}, "Liberation Sans"},
      {"MS Sans Serif", {"Arial"}, "MS Sans Serif"},
      // Names are matched as font systems match them, without regard to case.
      {"ms sans serif", {"Liberation Sans"}, "Liberation Sans"},
      // A face the table does not know is asked for as it is.
      {"Comic Neue", {"Liberation Sans", "Arial"}, "Comic Neue"},
  };
  for (const Case& c : cases) {
    const auto installed = [&c](std::string_view face) {
      return std::find(c.installed.begin(), c.installed.end(), face) != c.installed.end();
    };
    EXPECT_EQ(ChooseFace(c.name, installed), c.shown)
        << c.name << " with " << c.installed.size() << " faces";
  }
}

}  // namespace
}  // namespace forms
