#include "App/Main/MallocArenas.h"

#include <QThreadPool>

#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillmark {

void limitMallocArenas()
{
#if defined(__GLIBC__)
    // MALLOC_ARENA_MAX, when set, is the user's choice
    if (!std::getenv("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, 2);
#endif
}

void releaseFreedHeap()
{
#if defined(__GLIBC__)
    // glibc's per-thread cache holds up to 7 freed blocks of each size from 24 to 1032 bytes, by
    // steps of 16, and refills itself from the free lists while it is being emptied: taking more
    // blocks of each size than it holds leaves it empty.
    constexpr size_t smallestCachedBytes = 24;
    constexpr size_t largestCachedBytes = 1032;
    constexpr size_t cacheStepBytes = 16;
    constexpr int blocksPerSize = 28;
    std::vector<void *> blocks;
    blocks.reserve((largestCachedBytes - smallestCachedBytes) / cacheStepBytes * blocksPerSize + blocksPerSize);
    for (size_t bytes = smallestCachedBytes; bytes <= largestCachedBytes; bytes += cacheStepBytes) {
        for (int i = 0; i < blocksPerSize; ++i)
            blocks.push_back(std::malloc(bytes));
    }
    QThreadPool::globalInstance()->start([blocks = std::move(blocks)] {
        // Freed by a thread that then ends, so they pass through its cache back into the free
        // lists, where they merge with their neighbours and the pages between can go.
        const auto freeAll = [&blocks] {
            for (void *block : blocks)
                std::free(block);
        };
        try {
            std::thread(freeAll).join();
        } catch (const std::system_error &) {
            freeAll(); // no thread to spare: they stay in this one's cache
        }
        malloc_trim(0);
    });
#endif
}

} // namespace quillmark
