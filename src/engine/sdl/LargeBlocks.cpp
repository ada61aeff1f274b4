/*
 * Asks Linux to back the whole pages inside a large block with huge pages; null and smaller blocks
 * are left alone.
 */
#include "engine/sdl/LargeBlocks.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace wordfill {

void AdviseLargeBlock(void* block, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (!block || bytes < kLargeBlockBytes) return;
    const uintptr_t pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
    // The start rounds up and the end down: with 4096-byte pages, 5000 to 20000 becomes 8192 to
    // 16384.
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + pageSize - 1) & ~(pageSize - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(pageSize - 1);
    // Refused (no huge pages here), the block simply keeps small ones.
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

}  // namespace wordfill
