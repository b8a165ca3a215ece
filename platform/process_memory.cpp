#include "platform/process_memory.h"

#include <cstdlib>   // names the C library, as __GLIBC__

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepFreedMemory() {
#if defined(__GLIBC__)
    // Blocks up to 32 MB (the largest the allocator admits here) come from
    // the heap rather than mappings of their own, which are returned on
    // every free; and the heap keeps up to 256 MB free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace platform
