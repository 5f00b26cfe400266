// User solid models: the model's name from the ToolID, where its file is looked for, and its solid
// on the lathe's turret and station as the tool sits there.
#include "addin/import/user_models.h"

#include <gtest/gtest.h>

#include "addin/import/tests/import_test_support.h"
#include "platform/file/path_text.h"

namespace addin {
namespace {

namespace fs = std::filesystem;
using testing::_variant_t;

// The name is the text after the first "#" with ".stl" appended, so "A#B#C" keeps its second "#".
// Without any "#" the whole ToolID is used, and a trailing "#" leaves just ".stl".
TEST(UserModelName, IsThePartAfterTheFirstHash) {
  EXPECT_EQ(mQuillmark::user_model_name(L"T#17"), L"17.stl");
  EXPECT_EQ(mQuillmark::user_model_name(L"A#B#C"), L"B#C.stl");
  EXPECT_EQ(mQuillmark::user_model_name(L"Boring bar 20"), L"Boring bar 20.stl");
  EXPECT_EQ(mQuillmark::user_model_name(L"Tool #"), L".stl");
}

// Every test runs on a new lathe document, because user models only live on lathe turrets.
class UserModels : public ::testing::Test, protected testing::import_environment {
 protected:
  UserModels() { host_.new_document(host::unit_metric, host::machine_lathe); }

  // Each turret's solids as "name@station" ("name@-" on none), turret 1 first.
  std::vector<std::vector<std::wstring>> solids() {
    std::vector<std::vector<std::wstring>> out;
    const auto turrets = host_.document()->LatheSetup()->Turrets();
    for (long t = 1; t <= turrets->Count(); ++t) {
      out.emplace_back();
      const auto list = turrets->Item(_variant_t::of_i4(t))->Solids();
      for (long s = 1; s <= list->Count(); ++s) {
        const auto solid = list->Item(_variant_t::of_i4(s));
        // A solid that sits on no station has a null Station(), which is shown as "-".
        const auto station = solid->Station();
        out.back().push_back(solid->Name() + L"@" + (station ? std::to_wstring(station->Number()) : L"-"));
      }
    }
    return out;
  }
  // Positions are 1-based, in the order the turret's Solids list holds them.
  com_ptr<host::ISolid> solid(long turret, long position) {
    return host_.document()
        ->LatheSetup()
        ->Turrets()
        ->Item(_variant_t::of_i4(turret))
        ->Solids()
        ->Item(_variant_t::of_i4(position));
  }
  using layout = std::vector<std::vector<std::wstring>>;
};

// Names that climb out of the folder with either "/" or "\" separators are refused. A missing file
// and a missing folder both answer with nothing and open no message box. Only an unset
// QMEspritUserModelsPath opens a box, exactly one, with that text.
TEST_F(UserModels, TheModelIsLookedForInTheUserModelsFolderOnly) {
  put_model(L"17.stl");
  EXPECT_EQ(mQuillmark::existing_user_model(state_, L"17.stl"), models_folder_ / "17.stl");
  EXPECT_FALSE(mQuillmark::existing_user_model(state_, L"18.stl"));
  // A ToolID never names a file outside the folder.
  testing::write_bytes(host_.folder() / "outside.stl", "solid\n");
  EXPECT_FALSE(mQuillmark::existing_user_model(state_, L"../outside.stl"));
  EXPECT_FALSE(mQuillmark::existing_user_model(state_, L"..\\outside.stl"));
  EXPECT_TRUE(boxes_.requests().empty());
  fs::remove_all(models_folder_);
  EXPECT_FALSE(mQuillmark::existing_user_model(state_, L"17.stl")) << "a folder that is not there holds no model";
  EXPECT_TRUE(boxes_.requests().empty());

  platform::process::test_support::environment_variable unset("QMEspritUserModelsPath", std::nullopt);
  EXPECT_FALSE(mQuillmark::existing_user_model(state_, L"17.stl"));
  EXPECT_EQ(testing::texts_of(boxes_),
            std::vector<std::wstring>{L"Enviorementvariable :QMEspritUserModelsPath not set!"});
}

// The arguments after the name are the station and then the turret: station 3, turret 2 puts the
// solid on turret 2. The solid stores the model file's full path, gets the given colour, is
// visible and is not flagged unmounted.
TEST_F(UserModels, AttachingPutsTheModelsSolidOnTheToolsStation) {
  put_model(L"17.stl");
  mQuillmark::AttachUserModel(state_, L"17.stl", 3, 2);
  ASSERT_EQ(solids(), (layout{{}, {L"17.stl@3"}}));
  const auto made = solid(2, 1);
  EXPECT_EQ(made->ModelFile(), platform::file::path_to_text(models_folder_ / "17.stl"));
  EXPECT_EQ(made->Color(), host::rgb(186, 205, 201));
  EXPECT_TRUE(made->Visible());
  EXPECT_FALSE(made->Unmounted());

  // A second time the same solid moves; station 0 leaves it on no station, flagged apart.
  mQuillmark::AttachUserModel(state_, L"17.stl", 5, 2);
  EXPECT_EQ(solids(), (layout{{}, {L"17.stl@5"}}));
  mQuillmark::AttachUserModel(state_, L"17.stl", 0, 2);
  EXPECT_EQ(solids(), (layout{{}, {L"17.stl@5"}})) << "a station 0 does not exist, the solid stays where it sat";
  EXPECT_TRUE(solid(2, 1)->Unmounted());
}

// The solid leaves turret 1 entirely. Turret 2 ends up with the one moved solid, not a second
// copy.
TEST_F(UserModels, ASolidOnAnotherTurretMovesToTheToolsTurret) {
  put_model(L"17.stl");
  mQuillmark::AttachUserModel(state_, L"17.stl", 4, 1);
  mQuillmark::AttachUserModel(state_, L"17.stl", 6, 2);
  EXPECT_EQ(solids(), (layout{{}, {L"17.stl@6"}}));
}

// When 17.stl's file is gone, attaching removes its solid even though the call names turret 1 and
// the solid sits on turret 2. The 18.stl solid on turret 1 stays.
TEST_F(UserModels, WithoutItsFileTheModelComesOffItsStation) {
  put_model(L"17.stl");
  mQuillmark::AttachUserModel(state_, L"17.stl", 3, 1);
  mQuillmark::AttachUserModel(state_, L"17.stl", 3, 2);  // moves to turret 2
  put_model(L"18.stl");
  mQuillmark::AttachUserModel(state_, L"18.stl", 3, 1);
  fs::remove(models_folder_ / "17.stl");
  mQuillmark::AttachUserModel(state_, L"17.stl", 3, 1);
  EXPECT_EQ(solids(), (layout{{L"18.stl@3"}, {}}));
}

// A solid is removed only when its station matches. Station 0 matches the solid that sits on no
// station, so "18.stl" goes on the second pass, while "17.stl" survives station 4.
TEST_F(UserModels, DetachingRemovesOnlyTheSolidOnThatStation) {
  put_model(L"17.stl");
  put_model(L"18.stl");
  mQuillmark::AttachUserModel(state_, L"17.stl", 3, 1);
  mQuillmark::AttachUserModel(state_, L"18.stl", 0, 2);
  mQuillmark::DetachUserModel(state_, L"17.stl", 4, 1);
  mQuillmark::DetachUserModel(state_, L"18.stl", 3, 1);
  EXPECT_EQ(solids(), (layout{{L"17.stl@3"}, {L"18.stl@-"}}));
  mQuillmark::DetachUserModel(state_, L"18.stl", 0, 1);  // the turret number plays no part
  mQuillmark::DetachUserModel(state_, L"17.stl", 3, 2);
  EXPECT_EQ(solids(), (layout{{}, {}}));
}

// On a milling document no solid is made and no message box opens. The empty layout means there is
// not even an empty turret list.
TEST_F(UserModels, NothingHappensOffALathe) {
  put_model(L"17.stl");
  host_.new_document(host::unit_metric, host::machine_mill);
  mQuillmark::AttachUserModel(state_, L"17.stl", 3, 1);
  EXPECT_EQ(solids(), (layout{}));
  EXPECT_TRUE(boxes_.requests().empty());
}

}  // namespace
}  // namespace addin
