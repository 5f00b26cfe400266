/*
 * Splits one ELF object's symbol table into the global names it defines strongly and the names it
 * needs but leaves undefined. object_file wraps a binary stream. Each of its reads seeks to an
 * absolute offset and raises std::runtime_error, carrying the path, when the file ends too soon.
 * That lets read_object_symbols check the header, walk the section headers and load each
 * SHT_SYMTAB section with its linked string table, with no stream position to track. Every bad
 * input goes through the same fail, so callers see one exception type for a missing, short or
 * foreign file.
 */
#include "scripts/include_check/object_symbols.h"

#include <elf.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace scripts::include_check {
namespace {

class object_file {
 public:
  // A path that cannot be opened fails here, before any read, so a missing .o throws just as a
  // malformed one does.
  explicit object_file(const std::filesystem::path& path) : path_(path), in_(path, std::ios::binary) {
    if (!in_) fail("cannot be opened");
  }

  // Copies sizeof(scalar_type) raw bytes into a value of this machine's layout; the byte-order
  // check in read_object_symbols is what makes such a copy meaningful.
  template <class scalar_type>
  scalar_type read_at(std::uint64_t offset) {
    scalar_type value;
    copy_bytes(offset, &value, sizeof value);
    return value;
  }

  // Returns the bytes as a string so a string table keeps its embedded NULs and symbol entries can
  // be copied out of it.
  std::string read_bytes(std::uint64_t offset, std::uint64_t size) {
    std::string bytes(size, '\0');
    copy_bytes(offset, bytes.data(), size);
    return bytes;
  }

  [[noreturn]] void fail(const std::string& why) const { throw std::runtime_error(path_.string() + ": " + why); }

 private:
  // Every read seeks afresh, so reads may come in any order; a read past the end fails the stream
  // and throws.
  void copy_bytes(std::uint64_t offset, void* into, std::uint64_t size) {
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(static_cast<char*>(into), static_cast<std::streamsize>(size));
    if (!in_) fail("ends before its symbol table does");
  }

  std::filesystem::path path_;
  std::ifstream in_;
};

}  // namespace

object_symbols read_object_symbols(const std::filesystem::path& path) {
  object_file file(path);
  // The whole header is read before any check, so a file shorter than an ELF header throws the
  // short-read message, not the magic-number one.
  const auto header = file.read_at<Elf64_Ehdr>(0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) file.fail("is no ELF object");
  // The structs are read by raw copy, so the object's byte order must be this machine's; for
  // example, a big-endian object on a little-endian host is refused rather than misread.
  const unsigned char own_order = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
  if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != own_order)
    file.fail("is no 64-bit ELF object of this machine's byte order");
  if (header.e_type != ET_REL) file.fail("is no relocatable object");
  if (header.e_shentsize != sizeof(Elf64_Shdr)) file.fail("has section headers of an unknown size");

  // Header index 3, for example, is read at e_shoff + 3 * sizeof(Elf64_Shdr), which is only right
  // after the entry-size check above.
  const auto section_header = [&](std::uint64_t index) {
    return file.read_at<Elf64_Shdr>(header.e_shoff + index * sizeof(Elf64_Shdr));
  };
  // An object of many sections (templates each get a group of their own) counts them in the
  // first section header.
  const std::uint64_t sections =
      header.e_shnum != 0 || header.e_shoff == 0 ? header.e_shnum : section_header(0).sh_size;

  object_symbols symbols;
  // Every SHT_SYMTAB section found adds its names to the one result, in table order.
  for (std::uint64_t index = 0; index < sections; ++index) {
    const Elf64_Shdr table = section_header(index);
    if (table.sh_type != SHT_SYMTAB) continue;
    // sh_link names the string table and is checked against the section count before it is used as
    // an index.
    if (table.sh_link >= sections || table.sh_entsize != sizeof(Elf64_Sym))
      file.fail("has a symbol table without its names");
    const Elf64_Shdr names = section_header(table.sh_link);
    const std::string strings = file.read_bytes(names.sh_offset, names.sh_size);
    // Names are read with c_str from their offsets, so the table must end in a NUL or the last
    // name could run past it.
    if (strings.empty() || strings.back() != '\0') file.fail("has a string table without its end");

    const std::string entries = file.read_bytes(table.sh_offset, table.sh_size);
    // Only whole entries are read, and any shorter tail is ignored; memcpy is used because the
    // string's bytes need not be aligned for Elf64_Sym.
    for (std::size_t at = 0; at + sizeof(Elf64_Sym) <= entries.size(); at += sizeof(Elf64_Sym)) {
      Elf64_Sym symbol;
      std::memcpy(&symbol, entries.data() + at, sizeof symbol);
      const unsigned binding = ELF64_ST_BIND(symbol.st_info);
      const unsigned type = ELF64_ST_TYPE(symbol.st_info);
      // For example, an st_name equal to strings.size() is skipped, as are local symbols and
      // section and file entries.
      if (binding == STB_LOCAL || type == STT_SECTION || type == STT_FILE || symbol.st_name >= strings.size()) continue;
      std::string name(strings.c_str() + symbol.st_name);
      if (name.empty()) continue;
      // Weak and unique (GNU_UNIQUE) definitions come with every object that uses them.
      if (symbol.st_shndx == SHN_UNDEF) symbols.needed.push_back(std::move(name));
      else if (binding == STB_GLOBAL) symbols.defined.push_back(std::move(name));
    }
  }
  return symbols;
}

}  // namespace scripts::include_check
