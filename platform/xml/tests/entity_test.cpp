// External entities refused without their files being read, and entity amplification refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/xml/sax.h"
#include "platform/xml/tests/recorder.h"

namespace platform::xml {
namespace {

using testing::recorder;

// Every way of referring to an external entity, each pointed at a file whose text would show
// in the events if the reader ever opened it.
struct entity_case {
  const char* name;
  const char* document;  // SECRET_URL stands for the file's URL
};
void PrintTo(const entity_case& c, std::ostream* out) { *out << c.name; }

class ExternalEntities : public ::testing::TestWithParam<entity_case> {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_);
    // Valid both as a parameter entity (a declaration) and as a general entity (text).
    std::ofstream(secret_, std::ios::binary) << "<!ENTITY leaked 'SECRET'>";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_ =
      std::filesystem::path(::testing::TempDir()) / ("qm_xml_entities_" + std::to_string(::getpid()));
  std::filesystem::path secret_ = folder_ / "secret.ent";
};

TEST_P(ExternalEntities, AreRefusedWithoutReadingTheFile) {
  std::string document = GetParam().document;
  if (const auto at = document.find("SECRET_URL"); at != std::string::npos)
    document.replace(at, std::string_view("SECRET_URL").size(), "file://" + secret_.string());
  recorder r;
  try {
    parse(document, r);
    FAIL() << "no parse_error";
  } catch (const parse_error& e) {
    EXPECT_NE(std::string(e.what()).find("error in processing external entity reference"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(r.text().find(L"SECRET"), std::wstring::npos);
  EXPECT_EQ(r.text().find(L"ENTITY"), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(
    SaxReader, ExternalEntities,
    ::testing::Values(
        entity_case{"SystemPasswd", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>"},
        entity_case{"SystemGeneral", "<!DOCTYPE r [<!ENTITY x SYSTEM \"SECRET_URL\">]><r>before &x; after</r>"},
        entity_case{"PublicGeneral", "<!DOCTYPE r [<!ENTITY x PUBLIC \"-//Q//EN\" \"SECRET_URL\">]><r>&x;</r>"},
        entity_case{"Parameter", "<!DOCTYPE r [<!ENTITY % p SYSTEM \"SECRET_URL\"> %p;]><r>&leaked;</r>"},
        entity_case{"ExternalSubset", "<!DOCTYPE r SYSTEM \"SECRET_URL\"><r>&leaked;</r>"},
        entity_case{"ExternalSubsetStandalone",
                    "<?xml version='1.0' standalone='yes'?><!DOCTYPE r SYSTEM \"SECRET_URL\"><r/>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaxReader, UnreferencedExternalEntityIsHarmless) {
  recorder r;
  parse("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>plain</r>", r);
  EXPECT_EQ(r.text(), L"plain");
}

TEST(SaxReader, EntityAmplificationIsRefused) {
  std::string doctype = "<!DOCTYPE r [<!ENTITY l0 'lollollollollollollollollollol'>";
  for (int level = 1; level <= 9; ++level) {
    doctype += "<!ENTITY l" + std::to_string(level) + " '";
    for (int i = 0; i < 10; ++i) doctype += "&l" + std::to_string(level - 1) + ";";
    doctype += "'>";
  }
  recorder r;
  EXPECT_THROW(parse(doctype + "]><r>&l9;</r>", r), parse_error);
  EXPECT_LT(r.text().size(), 100u * 1024 * 1024);
}

}  // namespace
}  // namespace platform::xml
