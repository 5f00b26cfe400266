// Where the running code lives: the program and the shared library that holds an address.
#include <gtest/gtest.h>

#include "platform/process/process.h"

extern "C" int process_test_module_function();

namespace platform::process {
namespace {

namespace fs = std::filesystem;

TEST(ModulePath, ProgramPathIsThisTestProgram) {
  // program_path is expected to resolve links and relative parts exactly as fs::canonical does,
  // since both sides are compared as plain paths.
  EXPECT_EQ(program_path(), fs::canonical(QM_PROCESS_TEST_PROGRAM));
  EXPECT_EQ(program_folder(), fs::canonical(QM_PROCESS_TEST_PROGRAM).parent_path());
}

TEST(ModulePath, AddressInTheProgramGivesTheProgram) {
  static int in_program_data = 0;
  // A function's address and a static variable's address both lie in the program's own file, so
  // code and data map back alike.
  EXPECT_EQ(module_path(reinterpret_cast<const void*>(&program_path)), program_path());
  EXPECT_EQ(module_path(&in_program_data), program_path());
}

TEST(ModulePath, AddressInASharedLibraryGivesTheLibrary) {
  EXPECT_EQ(process_test_module_function(), 42);
  EXPECT_EQ(module_path(reinterpret_cast<const void*>(&process_test_module_function)),
            fs::canonical(QM_PROCESS_TEST_MODULE));
}

TEST(ModulePath, AddressOutsideEveryLoadedFileGivesNothing) {
  // Stack memory and the null address lie in no loaded file.
  int on_stack = 0;
  EXPECT_EQ(module_path(&on_stack), std::nullopt);
  EXPECT_EQ(module_path(nullptr), std::nullopt);
}

}  // namespace
}  // namespace platform::process
