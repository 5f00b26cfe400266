// Reading DXF texts and files: the entities and layers read case by case, line ends, numbers
// that overflow or are none, and files opened again or unreadable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/temp_folder.h"
#include "shapeload/dxf/dxf_file.h"
#include "shapeload/dxf/dxf_reader.h"
#include "shapeload/dxf/tests/dxf_text.h"
#include "shapeload/dxf/tests/test_support.h"

namespace shapeload {
namespace {

using testing::describe_entities;
using testing::describe_layers;
using testing::expect_dxf_error;
using testing::join_lines;
using text_lines = std::vector<std::string>;

// A TABLES section with the layers CUT (colour 7) and SHANK (colour -8), as the shape generator
// writes it: group codes padded to three characters.
// clang-format off
const text_lines tables = {"  0", "SECTION", "  2", "TABLES",   "  0", "TABLE",     "  2", "LAYER", " 70", "2",
                       "  0", "LAYER",   "  2", "CUT",      " 62", "     7",    " 70", "     0",
                       "  0", "LAYER",   "  2", "SHANK",    " 62", "    -8",    " 70", "     0",
                       "  0", "ENDTAB",  "  0", "ENDSEC"};
// clang-format on

text_lines concat(std::initializer_list<text_lines> parts) {
  text_lines all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

text_lines Entities(const text_lines& body) {
  // Codes are unpadded and no EOF follows, so read_dxf_text reports such a text as not complete.
  return concat({{"0", "SECTION", "2", "ENTITIES"}, body, {"0", "ENDSEC"}});
}

struct read {
  std::string layers;
  std::string entities;
};

// Fresh collections for each text; the completeness result is dropped here.
read read_text(const std::string& text) {
  DxfLayers layers;
  DxfEntities entities;
  read_dxf_text(text, layers, entities);
  return {describe_layers(layers), describe_entities(entities)};
}

struct reader_case {
  const char* name;
  text_lines lines;
  const char* layers;
  const char* entities;
};

// What the reader makes of one text, case by case.
// clang-format off
const reader_case reader_cases[] = {
    {"shape generator layout",
     concat({{"  0", "SECTION", "  2", "HEADER", "  9", "$EXTMIN", " 10", "-500", "  0", "ENDSEC"}, tables,
             {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "5", "21 A", "100", "AcDbEntity", "8", "CUT", "100",
              "AcDbLine", "62", " 2 ", "6", "CONTINUOUS", "10", "-40.000000", "20", "12.000000", "30", "0.00000000",
              "11", "-40.000000", "21", ".000000", "31", "0.00000000", "0", "ARC", "5", "21 B", "8", "SHANK", "10",
              "1.500000", "20", "-.250000", "30", "0.00000000", "40", "2.000000", "210", "0.00000000", "220",
              "0.00000000", "230", "1.00000000", "100", "AcDbArc", "50", "90.000000", "51", "180.000000", "0",
              "ENDSEC", "  0", "SECTION", "  2", "OBJECTS", "  0", "DICTIONARY", "  2", "STANDARD", "  0", "ENDSEC",
              "  0", "EOF"}}),
     "CUT 7 0; SHANK -8 0", "LINE[CUT] -40,12,0 -40,0,0; ARC[SHANK] 1.5,-0.25,0 r2 90..180"},
    {"keywords in lower case",
     {"0", "section", "2", "entities", "0", "line", "10", "1", "11", "2", "0", "endsec", "0", "eof"}, "",
     "LINE[-] 1,0,0 2,0,0"},
    {"padded codes and blank-padded layer names", concat({{"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2",
                                                          "LAYER", "  0", "LAYER", "  2", "  CUT  ", " 62", " 3 ",
                                                          "  0", "ENDTAB", "  0", "ENDSEC"},
                                                         Entities({" 0 ", "POINT", "  8", "cut", " 10", "4"})}),
     "CUT 3 0", "POINT[CUT] 4,0,0"},
    {"arc with a negative radius before its angles", Entities({"0", "ARC", "40", "-5", "50", "30", "51", "120"}), "",
     "ARC[-] 0,0,0 r5 210..300"},
    {"arc angle before the negative radius", Entities({"0", "ARC", "50", "30", "40", "-5", "51", "120"}), "",
     "ARC[-] 0,0,0 r5 30..300"},
    {"the negative radius mark ends with its arc",
     Entities({"0", "ARC", "40", "-5", "0", "ARC", "50", "30", "51", "120", "40", "1"}), "",
     "ARC[-] 0,0,0 r5 0..0; ARC[-] 0,0,0 r1 30..120"},
    {"circle with a negative radius", Entities({"0", "CIRCLE", "40", "-5", "50", "30", "10", "1"}), "",
     "CIRCLE[-] 1,0,0 r5"},
    {"elevation and normal", Entities({"0", "CIRCLE", "38", "7", "210", "0", "220", "1", "230", "0"}), "",
     "CIRCLE[-] 0,0,7 r0 n0,1,0"},
    {"a point keeps its defaults for groups it does not have",
     Entities({"0", "POINT", "10", "1", "20", "2", "30", "3", "11", "9", "21", "9", "31", "9", "38", "9", "40", "9",
               "50", "9"}),
     "", "POINT[-] 1,2,3"},
    {"unknown entities add nothing and change no neighbour",
     Entities({"0", "LINE", "10", "1", "0", "TEXT", "10", "5", "11", "5", "8", "CUT", "0", "LWPOLYLINE", "10", "6",
               "0", "LINE", "11", "2"}),
     "", "LINE[-] 1,0,0 0,0,0; LINE[-] 0,0,0 2,0,0"},
    {"a layer not in the table", concat({tables, Entities({"0", "LINE", "8", "NOCUT"})}), "CUT 7 0; SHANK -8 0",
     "LINE[-] 0,0,0 0,0,0"},
    {"entities before the tables have no layer", concat({Entities({"0", "LINE", "8", "CUT"}), tables}),
     "CUT 7 0; SHANK -8 0", "LINE[-] 0,0,0 0,0,0"},
    {"a decimal comma ends the number", Entities({"0", "LINE", "10", "12,5"}), "", "LINE[-] 12,0,0 0,0,0"},
    {"a blank code line shifts every later pair by one line",
     Entities({"0", "LINE", "", "10", "1", "20", "2", "0", "LINE", "11", "5"}), "",
     "LINE[-] 0,0,0 0,0,0"},  // "10 1" becomes "1 20" and "2 0"; the second LINE is never seen
    {"a non-numeric colour or flags value is ignored, a numeric one rounds",
     {"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "A", "62", "red", "70", "2.5", "0",
      "ENDTAB", "0", "ENDSEC"},
     "A 0 2", ""},
    {"groups before the first layer entry are ignored",
     {"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "13", "2", "X", "0", "LAYER", "0", "ENDTAB"},
     " 0 0", ""},
    {"a layer table without ENDTAB swallows the rest of the file",
     concat({{"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "CUT", "0", "ENDSEC"},
             Entities({"0", "LINE", "8", "CUT"})}),
     "ENTITIES 0 0", ""},
    {"the LTYPE table is skipped and other tables pass at section level",
     {"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LTYPE", "0", "LTYPE", "2", "LAYER", "0", "ENDTAB", "0",
      "TABLE", "2", "STYLE", "0", "STYLE", "2", "LAYER", "0", "ENDTAB", "0", "ENDSEC"},
     "", ""},
    {"a header without ENDSEC passes over the rest",
     concat({{"0", "SECTION", "2", "HEADER", "9", "$X"}, Entities({"0", "LINE"})}), "", ""},
    {"entities inside BLOCKS are not read",
     concat({{"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "0", "LINE", "10", "9", "0", "ENDBLK", "0", "ENDSEC"},
             Entities({"0", "POINT"})}),
     "", "POINT[-] 0,0,0"},
    {"an unknown section keeps the name expected",
     {"0", "SECTION", "2", "CLASSES", "0", "CLASS", "2", "ENTITIES", "0", "POINT", "10", "3", "0", "ENDSEC"}, "",
     "POINT[-] 3,0,0"},
    {"EOF ends the read", concat({{"0", "EOF"}, Entities({"0", "POINT"})}), "", ""},
    {"a file that ends inside a section keeps what was read",
     {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "10", "1", "11"}, "", "LINE[-] 1,0,0 0,0,0"},
    {"a non-numeric code skips its pair", Entities({"0", "POINT", "x", "10", "10", "4"}), "", "POINT[-] 4,0,0"},
};
// clang-format on

TEST(DxfReader, Cases) {
  for (const auto& c : reader_cases) {
    SCOPED_TRACE(c.name);
    // Each case is joined with join_lines' default separator. The test further down checks the
    // same cases with "\r\n" and with "\n".
    const read read = read_text(join_lines(c.lines));
    EXPECT_EQ(read.layers, c.layers);
    EXPECT_EQ(read.entities, c.entities);
  }
}

TEST(DxfReader, TellsWhetherTheTextEndedAtItsEof) {
  const struct {
    const char* what;
    text_lines lines;
    // True only when an EOF group ended the read. The group is matched without regard to case, and
    // nothing after it is read.
    bool complete;
  } cases[] = {
      {"closing EOF", concat({Entities({"0", "POINT"}), {"0", "EOF"}}), true},
      {"EOF in lower case, text after it", {"0", "eof", "0", "SECTION"}, true},
      {"no EOF", Entities({"0", "POINT"}), false},
      {"cut short inside a section", {"0", "SECTION", "2", "ENTITIES", "0", "LINE", "10"}, false},
      {"empty", {}, false},
  };
  for (const auto& c : cases) {
    DxfLayers layers;
    DxfEntities entities;
    // An empty text and a text cut short both give false, and no error is raised.
    EXPECT_EQ(read_dxf_text(join_lines(c.lines), layers, entities), c.complete) << c.what;
  }
}

// When a text holds no CR LF at all, a lone line feed must end a line just as CR LF does, so every
// case must give the same layers and entities.
TEST(DxfReader, LineFeedOnlyTextReadsLikeCrLf) {
  for (const auto& c : reader_cases) {
    SCOPED_TRACE(c.name);
    const read crlf = read_text(join_lines(c.lines, "\r\n"));
    const read lf = read_text(join_lines(c.lines, "\n"));
    EXPECT_EQ(lf.layers, crlf.layers);
    EXPECT_EQ(lf.entities, crlf.entities);
  }
}

TEST(DxfReader, LoneLineFeedsInACrLfTextBreakTheirPairs) {
  // "10\n1" is one line: its pair ("10\n1", "20") is skipped, "2" becomes a code and "11" its value.
  const std::string text = "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n10\n1\r\n20\r\n2\r\n11\r\n5\r\n7\r\n";
  // After the skipped pair, "2" pairs with "11" and then "5" with "7". No coordinate group reaches
  // the LINE, so both of its ends stay at the origin.
  EXPECT_EQ(read_text(text).entities, "LINE[-] 0,0,0 0,0,0");
  // Read as LF-only text (no CR LF at all), the same lines are split at every line feed.
  const std::string lf_only = "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n20\n2\n11\n5\n";
  EXPECT_EQ(read_text(lf_only).entities, "LINE[-] 1,2,0 5,0,0");
}

TEST(DxfReader, EmptyAndSingleLineTextsYieldNothing) {
  // None of these texts holds a SECTION code/value pair, so both collections stay empty.
  for (const std::string text : {"", "0", "0\r\n", "\n", "SECTION"}) {
    const read read = read_text(text);
    EXPECT_EQ(read.layers, "");
    EXPECT_EQ(read.entities, "");
  }
}

TEST(DxfReader, OverflowingNumbersRaiseAndKeepWhatWasRead) {
  struct test_case {
    const char* name;
    text_lines lines;
    // Each value is too large for the type it is read into: the group code, a coordinate of 1e999,
    // or a colour of 3000000000. An overflow error is raised, and the entities already added stay.
    std::string entities;
  } cases[] = {
      {"group code", Entities({"0", "POINT", "10", "1", "99999999999", "x", "0", "POINT"}), "POINT[-] 1,0,0"},
      {"coordinate", Entities({"0", "POINT", "10", "1", "20", "1e999"}), "POINT[-] 1,0,0"},
      {"colour number",
       {"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "62", "3000000000"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DxfLayers layers;
    DxfEntities entities;
    // The error is expected from inside the read. The entities added before it stay in the
    // collection and are compared next.
    expect_dxf_error(platform::run_time_error::overflow, [&] { read_dxf_text(join_lines(c.lines), layers, entities); });
    EXPECT_EQ(describe_entities(entities), c.entities);
  }
}

// A value of an entity's geometry that is no number at all reads as 0 until the EOF, where the
// reading fails: the loader refuses the file instead of storing a distorted shape. A text cut short
// stays one that ended early.
TEST(DxfReader, AnEntityValueThatIsNoNumberRaisesAtTheEof) {
  struct test_case {
    const char* name;
    text_lines lines;
    std::string entities;
  } cases[] = {
      {"a coordinate \"nan\"", Entities({"0", "LINE", "10", "1", "20", "nan", "11", "5"}), "LINE[-] 1,0,0 5,0,0"},
      {"an end point \"-inf\"", Entities({"0", "LINE", "11", "-inf"}), "LINE[-] 0,0,0 0,0,0"},
      {"a coordinate that is a word", Entities({"0", "POINT", "30", "abc", "10", "2"}), "POINT[-] 2,0,0"},
      {"an empty elevation", Entities({"0", "CIRCLE", "38", "", "40", "3"}), "CIRCLE[-] 0,0,0 r3"},
      {"a radius \"NaN\"", Entities({"0", "ARC", "40", "NaN", "50", "10"}), "ARC[-] 0,0,0 r0 10..0"},
      {"an angle of a sign alone", Entities({"0", "ARC", "40", "-5", "50", "-"}), "ARC[-] 0,0,0 r5 180..0"},
      {"a direction that is a word", Entities({"0", "LINE", "230", "up"}), "LINE[-] 0,0,0 0,0,0 n0,0,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DxfLayers layers;
    DxfEntities entities;
    expect_dxf_error(platform::run_time_error::type_mismatch, [&] {
      // The EOF is appended so that the refusal, raised only when the read reaches it, is reached.
      read_dxf_text(join_lines(concat({c.lines, {"0", "EOF"}})), layers, entities);
    });
    // Each bad value has read as 0. In the sign-alone case that 0 follows the negative radius, and
    // like any later angle it gets 180 added, giving 180..0.
    EXPECT_EQ(describe_entities(entities), c.entities);
    DxfLayers cut_layers;
    DxfEntities cut_entities;
    // Without its EOF the same text raises nothing and reports only that it ended early.
    EXPECT_FALSE(read_dxf_text(join_lines(c.lines), cut_layers, cut_entities)) << "without its EOF";
  }
}

// Values of groups the entity does not use are not read, so they cannot overflow nor be refused.
TEST(DxfReader, UnusedGroupValuesAreNotConverted) {
  DxfLayers layers;
  DxfEntities entities;
  // POINT does not use groups 5, 40 or 11, and TEXT is not read at all. None of their overflowing
  // or "nan" values is converted, so the read completes with true.
  EXPECT_TRUE(read_dxf_text(join_lines(concat({Entities({"0", "POINT", "5", "9E999", "40", "1e999", "10", "2", "11",
                                                         "nan", "0", "TEXT", "10", "nan"}),
                                               {"0", "EOF"}})),
                            layers, entities));
  EXPECT_EQ(describe_entities(entities), "POINT[-] 2,0,0");
}

class DxfFileTest : public ::testing::Test {
 protected:
  // Binary mode writes each "\n" as it is, so a line-feed-only text stays line-feed-only on every
  // platform.
  std::filesystem::path write(const std::string& name, const std::string& text) {
    const auto path = folder_ / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  platform::test_support::temp_folder temporary_;
  // folder_ is initialised from temporary_, which works because temporary_ is declared first and
  // so constructed first.
  std::filesystem::path folder_ = temporary_.path();
};

TEST_F(DxfFileTest, OpenFileReadsAndASecondOpenReplacesTheContent) {
  DxfFile file;
  // Taken before any open, this pointer is compared with the collection after the second open.
  const auto entities = file.Entities();
  // OpenFile returns 0 on a successful read.
  EXPECT_EQ(file.OpenFile(write("a.dxf", join_lines(concat({tables, Entities({"0", "LINE", "8", "CUT"})})))), 0);
  EXPECT_EQ(describe_layers(*file.Layers()), "CUT 7 0; SHANK -8 0");
  EXPECT_EQ(describe_entities(*entities), "LINE[CUT] 0,0,0 0,0,0");

  // The second file has no TABLES section, and its lines end with line feeds only. Opening it
  // empties the layers and replaces the line with the point, in the same entity collection.
  EXPECT_EQ(file.OpenFile(write("b.dxf", join_lines(Entities({"0", "POINT"}), "\n"))), 0);
  EXPECT_EQ(file.Entities(), entities);  // the same collection object
  EXPECT_EQ(describe_layers(*file.Layers()), "");
  EXPECT_EQ(describe_entities(*entities), "POINT[-] 0,0,0");
}

TEST_F(DxfFileTest, UnreadableFilesRaiseAndLeaveTheCollectionsEmpty) {
  DxfFile file;
  file.OpenFile(write("a.dxf", join_lines(concat({tables, Entities({"0", "LINE"})}))));
  // A failed open still clears what the previous open had read.
  expect_dxf_error(platform::run_time_error::file_not_found, [&] { file.OpenFile(folder_ / "missing.dxf"); });
  EXPECT_EQ(file.Layers()->Count(), 0);
  EXPECT_EQ(file.Entities()->Count(), 0);
  // Opening a folder instead of a file raises a different error kind.
  expect_dxf_error(platform::run_time_error::path_file_access_error, [&] { file.OpenFile(folder_); });
}

TEST_F(DxfFileTest, EndOfTheFileObjectEmptiesItsCollectionsButNotOtherLists) {
  std::shared_ptr<DxfEntities> held;
  std::shared_ptr<DxfEntities> selection;
  {
    DxfFile file;
    file.OpenFile(write("a.dxf", join_lines(concat({tables, Entities({"0", "LINE", "8", "CUT"})}))));
    held = file.Entities();
    // The selection is a separate list that holds the CUT line.
    selection = held->GetEntitiesByLayer(file.Layers()->GetLayer(L"CUT"));
  }
  // Ending the file empties its own entity collection even though held keeps it alive. The
  // selection keeps its entity, and that entity keeps its layer.
  EXPECT_EQ(held->Count(), 0);
  ASSERT_EQ(selection->Count(), 1);
  // Layer names are wide strings, so the name is converted to UTF-8 before it is compared.
  EXPECT_EQ(platform::text::wide_to_utf8(selection->Item(1)->Layer()->Name()), "CUT");
}

}  // namespace
}  // namespace shapeload
