// The main window's presenter through a recording view: what it shows of the header, which machine
// and material it picks, quiet mode, the material's description, and saving the list's header.
#include "makelist/core/text_file.h"
#include "makelist/tests/makelist_fixture.h"

namespace makelist::testing {
namespace {

// Fixture for presenter tests that use a recording view. The constructor opens the front end with
// a fixed header, and each test changes state_.header and then calls open(). That header is list
// 4711, which is not one of the two stored lists, so a save makes a new list and not an overwrite.
class MainPresenter : public makelist_test {
 protected:
  MainPresenter() {
    // The engine gets the workgroup as its system database before the front end is opened. That
    // way the front end opens under that workgroup.
    platform::dao::DBEngine engine;
    engine.PutSystemDB(files_.workgroup);
    state_.database = engine.OpenDatabase(files_.front_end);
    // The window's labels come from these lines. "List name:" and "Material:" in the first test
    // are read from the shipped English file.
    state_.language.assign(read_ansi_lines(shipped("QM-MakeList.Eng.res")));
    // The version info joins this label to the program name: "QM-MakeList 3.5". The caption keeps
    // only "QM-MakeList " with its trailing space.
    state_.version_label = L"3.5";
    // Quiet mode FALSE keeps the presenter from pressing OK by itself, so a test decides how the
    // window ends.
    state_.header = {.list_ident = L"4711",
                     .description = L"Housing",
                     .material_code = L"1.7225",
                     .machine_name = L"DMU 50",
                     .machine_number = L"1",
                     .user = L"maria",
                     .nc_program = L"O4711",
                     .quiet_mode = L"FALSE"};
  }

  // A fresh view on each call keeps one loop round's texts and entries out of the next. attach
  // must come before activate, because activate fills the attached view.
  main_presenter& open() {
    view_ = recording_main_view();
    presenter_.attach(view_);
    presenter_.activate();
    return presenter_;
  }

  program_state state_;
  // state_ is declared before presenter_, so it is built first and the reference the presenter
  // gets is valid. The first callback returns a fixed number. The second returns the login name,
  // which is shown when the file names no user.
  main_presenter presenter_{state_, [] { return 45400.5; }, [] { return std::wstring(L"login"); }};
  recording_main_view view_;
};

// The machine entries start with "(no machine)" and leave out "Lathe 1998", which takes no lists.
// The material description's two parts are joined by "\r". end() is still empty because nothing
// has ended the window.
TEST_F(MainPresenter, ShowsTheHeaderWithItsLabelsAndLists) {
  open();
  EXPECT_EQ(view_.labels[window_field::ident], L"List name:");
  EXPECT_EQ(view_.labels[window_field::material], L"Material:");
  EXPECT_EQ(view_.entries[window_field::machine],
            (std::vector<std::wstring>{L"(no machine)", L"DMU 50", L"Index G200"}));
  EXPECT_EQ(view_.entries[window_field::material],
            (std::vector<std::wstring>{L"1.0503", L"1.4301", L"1.7225", L"3.3547"}));
  EXPECT_EQ(view_.texts[window_field::ident], L"4711");
  EXPECT_EQ(view_.texts[window_field::machine], L"DMU 50");
  EXPECT_EQ(view_.texts[window_field::material], L"1.7225");
  EXPECT_EQ(view_.texts[window_field::description], L"Housing");
  EXPECT_EQ(view_.texts[window_field::user], L"maria");
  EXPECT_EQ(view_.texts[window_field::nc_program], L"O4711");
  EXPECT_EQ(view_.material_info, L"Alloyed steel\rhardened and tempered");
  EXPECT_EQ(view_.caption, L"QM-MakeList ");
  EXPECT_EQ(view_.version_info, L"QM-MakeList 3.5");
  EXPECT_FALSE(presenter_.end());
  EXPECT_TRUE(boxes_.requests().empty());
}

// The machine is chosen by number first, then by a case-sensitive name match, then as the first
// real entry. For example, number 2 with name "DMU 50" shows "Index G200". "index g200" matches no
// name, so "DMU 50" is shown.
TEST_F(MainPresenter, TheFilesMachineByNumberElseByNameElseTheFirstByName) {
  struct test_case {
    std::wstring number, name, shown;
  };
  const test_case cases[] = {
      {L"2", L"DMU 50", L"Index G200"},  // the number wins over another machine's name
      {L"", L"Index G200", L"Index G200"},
      {L"", L"index g200", L"DMU 50"},  // names compare with regard to case
      {L"3", L"", L"DMU 50"},           // a machine that takes no lists is not offered
      {L"", L"", L"DMU 50"},
  };
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.number + L"/" + c.name);
    state_.header.machine_number = c.number;
    state_.header.machine_name = c.name;
    open();
    EXPECT_EQ(view_.texts[window_field::machine], c.shown);
  }
}

// The user field falls back to the second constructor callback when the file names no user.
TEST_F(MainPresenter, WithoutUserInTheFileTheWindowsUserIsShown) {
  state_.header.user.clear();
  open();
  EXPECT_EQ(view_.texts[window_field::user], L"login");
}

// A new ident in each round means a save always adds a list, so the count goes up by exactly one
// for each save. Only the upper-case "TRUE" with every field filled presses OK. An unknown
// material code leaves its field empty, and that blocks the save.
TEST_F(MainPresenter, QuietModeTruePressesOkOnlyWithEveryFieldFilled) {
  struct test_case {
    std::wstring quiet_mode, material;
    bool saved;
  };
  const test_case cases[] = {
      {L"TRUE", L"1.7225", true},
      {L"TRUE", L"X9", false},      // no such material class: its field stays empty
      {L"true", L"1.7225", false},  // only the upper-case word presses OK
      {L"FALSE", L"1.7225", false},
  };
  int ident = 4711;
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.quiet_mode + L"/" + c.material);
    state_.header.list_ident = std::to_wstring(ident++);
    state_.header.quiet_mode = c.quiet_mode;
    state_.header.material_code = c.material;
    const int lists = list_count();
    open();
    EXPECT_EQ(presenter_.end() == window_end::saved, c.saved);
    EXPECT_EQ(view_.closed, c.saved);
    // This is called in every round, but the count shows that a list is added only after a save.
    commit_list_write(state_);
    EXPECT_EQ(list_count(), lists + (c.saved ? 1 : 0));
  }
}

// Changing the code updates both the shown description and state_.header.material_code. A code
// that matches no class gives "\r", which is two empty parts joined.
TEST_F(MainPresenter, TheMaterialsDescriptionFollowsItsCode) {
  open();
  view_.texts[window_field::material] = L"1.4301";
  presenter_.on_material_changed();
  EXPECT_EQ(view_.material_info, L"Stainless steel\rannealed");
  EXPECT_EQ(state_.header.material_code, L"1.4301");
  view_.texts[window_field::material] = L"1.4301\" OR \"x\"=\"x";
  presenter_.on_material_changed();
  EXPECT_EQ(view_.material_info, L"\r");
}

// OK turns the chosen names into numbers in the header: "Index G200" becomes machine 2, and
// material "3.3547" becomes class 4. The write stays pending, and it reaches the database only in
// commit_list_write.
TEST_F(MainPresenter, OkSavesTheHeaderInAnOpenTransaction) {
  open();
  view_.texts[window_field::machine] = L"Index G200";
  view_.texts[window_field::material] = L"3.3547";
  view_.texts[window_field::description] = L"Changed in the window";
  presenter_.on_ok();
  EXPECT_EQ(presenter_.end(), window_end::saved);
  EXPECT_EQ(state_.header.machine_number, L"2");  // the tool lines follow the chosen machine
  EXPECT_EQ(state_.header.material_code, L"4");
  ASSERT_TRUE(state_.pending_write);
  commit_list_write(state_);
  EXPECT_EQ(header_value(L"4711", L"MachineNr"), L"2");
  EXPECT_EQ(header_value(L"4711", L"MatClassNr"), L"4");
  EXPECT_EQ(header_value(L"4711", L"Descript"), L"Changed in the window");
  EXPECT_EQ(header_value(L"4711", L"Who"), L"maria");
}

// With list 1001 and quiet mode APPEND, only a stored empty text ('') takes the window's
// description. A stored NULL stays NULL, and "Kept" stays.
TEST_F(MainPresenter, AnExistingListTakesTheWindowsDescriptionOnlyWhenItsOwnIsEmpty) {
  struct test_case {
    const wchar_t* stored;  // SQL value of the stored description
    std::wstring after;
  };
  const test_case cases[] = {{L"''", L"From the window"}, {L"NULL", L"NULL"}, {L"'Kept'", L"Kept"}};
  state_.header.list_ident = L"1001";
  state_.header.quiet_mode = L"APPEND";
  for (const test_case& c : cases) {
    SCOPED_TRACE(c.stored);
    execute(std::wstring(L"UPDATE ToolLists SET Descript = ") + c.stored + L" WHERE Nr = 1");
    open();
    view_.texts[window_field::description] = L"From the window";
    presenter_.on_ok();
    commit_list_write(state_);
    EXPECT_EQ(header_value(L"1001", L"Descript"), c.after);
  }
}

// Zero, negative, mixed, fractional, empty and blank idents are each refused. The program ends
// with the box, nothing is left pending, and the two stored lists are unchanged.
TEST_F(MainPresenter, ANewListNeedsAWholeNumberAboveZero) {
  for (const wchar_t* ident : {L"0", L"-3", L"12abc", L"1.5", L"", L" "}) {
    SCOPED_TRACE(ident);
    open();
    view_.texts[window_field::ident] = ident;
    presenter_.on_ok();
    EXPECT_EQ(presenter_.end(), window_end::program_ends);
    EXPECT_EQ(boxes_.requests().back().text,
              L"A new tool list needs a whole number above 0 as its name. Nothing was saved.");
    EXPECT_EQ(boxes_.requests().back().caption, L"QM-MakeList ");
    EXPECT_FALSE(state_.pending_write);
    EXPECT_EQ(state_.outcome, run_outcome::refused);
  }
  EXPECT_EQ(list_count(), 2);
}

// Cancel ends the program with the outcome cancelled and no box. After that, open() attaches the
// same presenter to a new view. Closing the database before OK makes the save fail: a DAO error
// box is shown and the outcome is failed.
TEST_F(MainPresenter, CancelAndAFailedSaveEndTheProgram) {
  open();
  presenter_.on_cancel();
  EXPECT_EQ(presenter_.end(), window_end::program_ends);
  EXPECT_TRUE(boxes_.requests().empty());
  EXPECT_EQ(state_.outcome, run_outcome::cancelled);

  open();
  state_.database->Close();
  presenter_.on_ok();
  EXPECT_EQ(presenter_.end(), window_end::program_ends);
  ASSERT_EQ(boxes_.requests().size(), 1u);
  EXPECT_EQ(boxes_.requests()[0].text, L"Error:\rError Nr. 3420\rObject invalid or no longer set.");
  EXPECT_EQ(list_count(), 2);
  EXPECT_EQ(state_.outcome, run_outcome::failed);
}

}  // namespace
}  // namespace makelist::testing
