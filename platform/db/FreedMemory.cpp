#include "platform/db/FreedMemory.h"

#include <cstdlib>  // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace db {

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // Setting the trim threshold stops the C library from raising its mapping threshold as the program
    // goes, so every block above 128 KB (a stored picture, a long list's storage) would be mapped afresh
    // and handed back on its release, its pages zeroed again on each read: blocks up to 32 MB come from the
    // kept memory instead.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

}  // namespace db
