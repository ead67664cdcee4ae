// The counting glBegin and glBindTexture: the real entry points are found once, behind ours.
#include "bench/frame/gl_calls.h"

#include <GL/gl.h>
#include <dlfcn.h>

namespace {
GlCallCounts g_counts;

template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
} // namespace

GlCallCounts GetGlCallCounts() {
    return g_counts;
}

extern "C" {
void GLAPIENTRY glBegin(GLenum mode) {
    static const auto real = Next<void(GLAPIENTRY*)(GLenum)>("glBegin");
    ++g_counts.draws;
    real(mode);
}

void GLAPIENTRY glBindTexture(GLenum target, GLuint texture) {
    static const auto real = Next<void(GLAPIENTRY*)(GLenum, GLuint)>("glBindTexture");
    ++g_counts.binds;
    real(target, texture);
}
}
