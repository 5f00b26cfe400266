#pragma once
// The heap of a program that starts anew for every tool and ends soon after. Each page of the heap
// comes into being at its first touch, one page fault each, and in a virtual machine a page fault
// costs some 20 us, more than setting up a page in a batch. Such a program takes the heap it will
// need at once at its start.
#include <cstddef>

namespace platform {

// Sets up `bytes` of free heap in one step, kept by the heap from then on, so that later
// allocations up to that much find their pages ready. Blocks of up to twice that size come from
// the heap from then on too, not from mappings of their own. Where the system cannot set pages up
// in one step, each page comes with a fault of its own when first used.
void reserve_heap(std::size_t bytes);

}  // namespace platform
