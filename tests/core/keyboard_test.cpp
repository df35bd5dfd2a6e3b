// Keys on a window: the default and cancel buttons, held keys, and a window blocked by a box.

#include <gtest/gtest.h>

#include "fixture.h"
#include "forms/button.h"

namespace forms::testing {
namespace {

// Members are initialised after the CoreFixture base, so `form` already exists when `ok` and
// `cancel` are built. `ok` takes tab order 0 and is the default button. `cancel` takes tab order 1
// and is the cancel button.
struct ButtonsForm : CoreFixture {
  TButton* ok = button("ok", 0);
  TButton* cancel = button("cancel", 1);
  std::vector<std::string> clicks;
  ButtonsForm() {
    ok->Default = true;
    cancel->Cancel = true;
    form->Show();
  }
  TButton* button(const char* name, int tabOrder) {
    auto* b = new TButton(form);
    b->Name = name;
    b->TabOrder = tabOrder;
    // Records the name of each button clicked, in order, so a test can check which button a key
    // pressed, or that it pressed none.
    b->OnClick = [this, b](TObject*) { clicks.push_back(b->Name); };
    b->SetParent(form);
    return b;
  }
};

TEST(Keys, EnterPressesTheFocusedOrElseTheDefaultButtonEscTheCancelOneAndHeldKeysPressOnce) {
  ButtonsForm f;
  ASSERT_EQ(f.form->ActiveControl(), f.ok);
  const struct {
    TKey key;
    bool repeat;
    const char* clicked;  // nullptr: nothing
  } steps[] = {
      {TKey::Enter, false, "ok"},   {TKey::Enter, true, nullptr},    {TKey::Space, false, "ok"},
      {TKey::Space, true, nullptr}, {TKey::Escape, false, "cancel"}, {TKey::Escape, true, nullptr},
      {TKey::Tab, false, nullptr},  {TKey::Enter, false, "cancel"},  // focused beats default
  };
  // Each step clears `clicks` first, so a held key is checked on its own. The Tab step moves the
  // focus from `ok` to `cancel`, which is why the final Enter clicks `cancel` and not the default
  // button.
  for (const auto& s : steps) {
    f.clicks.clear();
    f.form->KeyPressed(s.key, {}, s.repeat);
    EXPECT_EQ(f.clicks,
              s.clicked ? std::vector<std::string>{s.clicked} : std::vector<std::string>{});
  }
  // With the focused button gone, Enter falls back on the default one.
  f.cancel->Hide();
  EXPECT_EQ(f.form->ActiveControl(), nullptr);
  f.clicks.clear();
  f.form->KeyPressed(TKey::Enter, {});
  EXPECT_EQ(f.clicks, std::vector<std::string>{"ok"});
}

TEST(Keys, WithTheFocusTakenOffEveryControlKeysReachNoneUntilTabGivesOneIt) {
  ButtonsForm f;
  ASSERT_EQ(f.form->ActiveControl(), f.ok);
  // Clearing the focus also clears what the backend shows as focused. The first Tab then starts
  // from tab order 0, which is `ok`.
  f.form->FocusControl(nullptr);
  EXPECT_EQ(f.form->ActiveControl(), nullptr);
  EXPECT_EQ(f.backend.focusShown[f.form], nullptr);
  f.form->KeyPressed(TKey::Space, {});
  EXPECT_TRUE(f.clicks.empty());
  f.form->KeyPressed(TKey::Tab, {});
  EXPECT_EQ(f.form->ActiveControl(), f.ok);
}

TEST(Keys, AWindowBlockedByABoxTakesNoKey) {
  ButtonsForm f;
  // Runs while the box is up. Keys sent then must neither click nor move the focus. The Escape
  // after the box returns shows that keys work again.
  f.backend.onMessageBox = [&](const auto&) {
    for (TKey k : {TKey::Enter, TKey::Escape, TKey::Space, TKey::Tab}) f.form->KeyPressed(k, {});
  };
  f.app.MessageBox("ciao");
  EXPECT_TRUE(f.clicks.empty());
  EXPECT_EQ(f.form->ActiveControl(), f.ok);
  f.form->KeyPressed(TKey::Escape, {});
  EXPECT_EQ(f.clicks, std::vector<std::string>{"cancel"});
}

TEST(Keys, TabOrderTakesEachControlWithTheControlsInsideItAndSkipsWhatCannotFocus) {
  CoreFixture f;
  auto* outer = new TPanel(f.form);
  auto* first = new TButton(f.form);
  auto* inner = new TButton(f.form);
  auto* last = new TButton(f.form);
  outer->SetParent(f.form);
  // The casts give all three tuples the same type; without them the braced list would mix TForm*
  // and TPanel* and could not be deduced. `inner` sits inside `outer` (tab order 1), so the round
  // is first, inner, last, first.
  for (auto [b, name, order, parent] :
       {std::tuple{first, "first", 0, static_cast<TWinControl*>(f.form)},
        std::tuple{inner, "inner", 0, static_cast<TWinControl*>(outer)},
        std::tuple{last, "last", 2, static_cast<TWinControl*>(f.form)}}) {
    b->Name = name;
    b->TabOrder = order;
    b->SetParent(parent);
  }
  outer->TabOrder = 1;
  f.form->Show();
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    seen.push_back(f.form->ActiveControl()->Name);
    f.form->KeyPressed(TKey::Tab, {});
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "inner", "last", "first"}));
  // A hidden panel takes its controls out of the round, and the focus that was on one of them:
  // Tab then starts from the first.
  ASSERT_EQ(f.form->ActiveControl(), inner);
  outer->Hide();
  EXPECT_EQ(f.form->ActiveControl(), nullptr);
  seen.clear();
  for (int i = 0; i < 3; ++i) {
    f.form->KeyPressed(TKey::Tab, {});
    seen.push_back(f.form->ActiveControl()->Name);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "last", "first"}));
  // The focused control's panel disabled: the focus is gone.
  outer->Show();
  inner->SetFocus();
  ASSERT_EQ(f.form->ActiveControl(), inner);
  // Disabling the panel takes the focus off `inner`, and `inner` cannot take it back while its
  // panel stays disabled.
  outer->SetEnabled(false);
  EXPECT_EQ(f.form->ActiveControl(), nullptr);
  EXPECT_EQ(f.backend.focusShown[f.form], nullptr);
  inner->SetFocus();  // cannot take it
  EXPECT_EQ(f.form->ActiveControl(), nullptr);
}

}  // namespace
}  // namespace forms::testing
