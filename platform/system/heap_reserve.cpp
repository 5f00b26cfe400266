#include "platform/system/heap_reserve.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>

namespace platform {

void reserve_heap(std::size_t bytes) {
  if (bytes == 0 || bytes > INT_MAX / 2) return;
  // The block comes from the heap itself, not from a mapping of its own (as a block of this size
  // would by default), and the heap keeps that much free at its top when the block goes back, so
  // the next allocations are carved from the pages set up here.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * bytes));
  mallopt(M_TOP_PAD, static_cast<int>(bytes));
  void* const block = std::malloc(bytes);
  if (block == nullptr) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto from = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
  const auto to = (reinterpret_cast<std::uintptr_t>(block) + bytes) / page * page;
  // All the block's pages in one call (Linux 5.14 and later; older systems refuse it).
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
  std::free(block);
}

}  // namespace platform
