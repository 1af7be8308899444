#include "app/Application.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures are big blocks that come and go with screens and matches: each goes back to the system when freed,
    // rather than the heap keeping the largest it has seen. The heap's top is kept up to a few MiB, which a frame's
    // drawing takes and gives back: handed back each time, it would be faulted in again every frame.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
    return qv::RunQuorvex(argc, argv);
}
