#include "platform/process_memory.h"

#include <cstdint>
#include <cstdlib>   // names the C library, as __GLIBC__

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

void KeepFreedMemory() {
#if defined(__GLIBC__)
    // Blocks up to 32 MB (the largest the allocator admits here) come from
    // the heap rather than mappings of their own, which are returned on
    // every free; and the heap keeps up to 256 MB free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);

    // The heap grown at once by what an analysis uses (some tens of MB),
    // and that stretch given to the system as one for large pages where it
    // keeps them: a large page is one fault where small pages are 512, and
    // a fault costs more than clearing the page it brings. The stretch is
    // only reserved: no page of it is touched until the program uses it.
    const std::uintptr_t kLargePage = 2 * 1024 * 1024;
    const std::size_t kStretch = 64 * 1024 * 1024;
    const std::uintptr_t before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, static_cast<int>(kStretch));
    // Kept in a volatile, so that the compiler does not drop the pair.
    void* volatile grow = std::malloc(1024 * 1024);
    const std::uintptr_t after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(grow);
    mallopt(M_TOP_PAD, 128 * 1024);   // the C library's own padding again
    const std::uintptr_t first = (before + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = after & ~(kLargePage - 1);
    // Where the system has no large pages for the asking, nothing changes.
    if (before != static_cast<std::uintptr_t>(-1) && last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

}  // namespace platform
