#pragma once
// The symbols of one object file of the build: what it defines for others to call and what it
// needs from others. Read from the object's ELF symbol table, as the linker sees it.
#include <filesystem>
#include <string>
#include <vector>

namespace scripts::include_check {

struct object_symbols {
  // Global symbols with a strong definition here. Weak ones (inline functions, templates, vtables
  // of classes without a key function) are left out: every object that uses them has its own.
  std::vector<std::string> defined;
  // Global symbols this object refers to without defining them.
  std::vector<std::string> needed;
};

// The symbols of a relocatable 64-bit ELF object of this machine's byte order, with their mangled
// names. Raises std::runtime_error for a file that cannot be read or is no such object.
object_symbols read_object_symbols(const std::filesystem::path& object);

}  // namespace scripts::include_check
