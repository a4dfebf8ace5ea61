#include "App/Main/MallocArenas.h"

#include <cstdlib>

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

} // namespace quillmark
