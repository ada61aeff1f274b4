#pragma once

#include <cstddef>

namespace wordfill {

// Blocks of a screen's size and more (surfaces, textures, pictures read from the cache) are
// touched page by page right after they are made: a 1080 x 1920 surface is some two thousand
// small pages, each faulted in, charged and zeroed by the kernel on its own, which took most of a
// start's time. Asked to, the system backs them with huge pages instead (a few faults a block).
// Only advice: the block's size and contents stay as they are, and a system without huge pages
// keeps small ones.
constexpr size_t kLargeBlockBytes = size_t(2) << 20;

// Advises huge pages for the whole pages inside [block, block + bytes) when `bytes` is large;
// call it before the block is first written.
void AdviseLargeBlock(void* block, size_t bytes);

}  // namespace wordfill
