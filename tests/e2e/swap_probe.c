/* Preloaded into the program: logs the monotonic time in microseconds of each buffer swap to the
   file named by QV_SWAP_LOG, then swaps. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*SwapWindow)(void* window);

void SDL_GL_SwapWindow(void* window) {
    static SwapWindow real;
    static FILE* log;
    static int opened;
    if (!real)
        real = (SwapWindow)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (!opened) {
        const char* path = getenv("QV_SWAP_LOG");
        log = path ? fopen(path, "w") : NULL;
        opened = 1;
    }
    if (log) {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        fprintf(log, "%lld\n", (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000);
        fflush(log);
    }
    if (real)
        real(window);
}
