/* Preloaded into a game under test: writes the wall-clock time in microseconds since 1970 of each
   frame it presents (the clock of bash's EPOCHREALTIME, so a script can set it against the moment
   it started the game) to the file named by QV_PRESENT_LOG, one "time call window-title" a line,
   then presents. It catches the presents of SDL 2 (OpenGL swap, renderer, window surface) and of
   SDL 1.2, so that one probe times this game and the yardstick beside it. Only the first presents
   matter: logging stops after a few thousand. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kMaxLines = 5000 };

static void Log(const char* call, const char* title) {
    static FILE* log;
    static int opened;
    static int lines;
    if (!opened) {
        const char* path = getenv("QV_PRESENT_LOG");
        log = path ? fopen(path, "w") : NULL;
        opened = 1;
    }
    if (!log || lines >= kMaxLines)
        return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    fprintf(log, "%lld %s %s\n", (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000, call,
            title ? title : "-");
    fflush(log);
    ++lines;
}

static void* Next(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

/* The caption of an SDL 2 window; SDL 1.2 presents name no window. */
static const char* Title(void* window) {
    static const char* (*title)(void*);
    if (!title)
        title = (const char* (*)(void*))Next("SDL_GetWindowTitle");
    return title && window ? title(window) : NULL;
}

/* SDL 2 */
void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real)
        real = (void (*)(void*))Next("SDL_GL_SwapWindow");
    Log("SDL_GL_SwapWindow", Title(window));
    real(window);
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real)
        real = (void (*)(void*))Next("SDL_RenderPresent");
    Log("SDL_RenderPresent", NULL);
    real(renderer);
}

int SDL_UpdateWindowSurface(void* window) {
    static int (*real)(void*);
    if (!real)
        real = (int (*)(void*))Next("SDL_UpdateWindowSurface");
    Log("SDL_UpdateWindowSurface", Title(window));
    return real(window);
}

/* SDL 1.2 */
void SDL_GL_SwapBuffers(void) {
    static void (*real)(void);
    if (!real)
        real = (void (*)(void))Next("SDL_GL_SwapBuffers");
    Log("SDL_GL_SwapBuffers", NULL);
    real();
}

int SDL_Flip(void* screen) {
    static int (*real)(void*);
    if (!real)
        real = (int (*)(void*))Next("SDL_Flip");
    Log("SDL_Flip", NULL);
    return real(screen);
}

void SDL_UpdateRects(void* screen, int count, void* rects) {
    static void (*real)(void*, int, void*);
    if (!real)
        real = (void (*)(void*, int, void*))Next("SDL_UpdateRects");
    Log("SDL_UpdateRects", NULL);
    real(screen, count, rects);
}

void SDL_UpdateRect(void* screen, int x, int y, unsigned w, unsigned h) {
    static void (*real)(void*, int, int, unsigned, unsigned);
    if (!real)
        real = (void (*)(void*, int, int, unsigned, unsigned))Next("SDL_UpdateRect");
    Log("SDL_UpdateRect", NULL);
    real(screen, x, y, w, h);
}
