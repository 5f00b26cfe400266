// Heap set up ahead: a program that reserves its heap finds the pages of its later allocations
// ready, without a page fault for each.
#include "platform/system/heap_reserve.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/testing/forked_child.h"

namespace platform {
namespace {

const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
const std::size_t block = 128 * page;

long page_faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The page faults of writing every page of a new block of the heap, in a child process of its own
// (at most 255).
int faults_of_a_new_block(std::size_t reserved) {
  return test_support::run_in_child([reserved] {
    reserve_heap(reserved);
    const long before = page_faults();
    auto* const bytes = static_cast<volatile char*>(std::malloc(block));
    for (std::size_t i = 0; i < block; i += page) bytes[i] = 1;
    const long faults = page_faults() - before;
    std::free(const_cast<char*>(bytes));
    return static_cast<int>(std::min(faults, 255L));
  });
}

// AddressSanitizer brings an allocator of its own, which the C library's settings do not reach.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool own_allocator = true;
#elif defined(__has_feature)
constexpr bool own_allocator = __has_feature(address_sanitizer);
#else
constexpr bool own_allocator = false;
#endif

// Whether the system sets pages up in one step, found out as the reserve finds out: by asking once.
// Linux before 5.14 refuses with EINVAL, and the reserve then leaves each page to its own fault.
bool pages_set_up_in_one_step() {
  void* const mapping = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return false;
  const bool set_up = ::madvise(mapping, page, MADV_POPULATE_WRITE) == 0;
  ::munmap(mapping, page);
  return set_up;
}

TEST(ReserveHeap, ReservedPagesAreReadyForLaterAllocations) {
  if (own_allocator) GTEST_SKIP() << "the sanitizer's allocator takes no reserve";
  if (!pages_set_up_in_one_step())
    GTEST_SKIP() << "this system sets up no pages in one step (MADV_POPULATE_WRITE, Linux 5.14 and later)";
  EXPECT_GE(faults_of_a_new_block(0), static_cast<int>(block / page) / 2) << "without a reserve, a fault a page";
  EXPECT_LT(faults_of_a_new_block(2 * block), 8);
}

}  // namespace
}  // namespace platform
