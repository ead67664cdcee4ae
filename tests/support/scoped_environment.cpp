// Environment variables put back in the reverse order of their changes, so that a variable changed
// twice ends as it was before the first change.
#include "tests/support/scoped_environment.h"

#include <cstdlib>

ScopedEnvironment::~ScopedEnvironment() {
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        if (it->had)
            ::setenv(it->name.c_str(), it->value.c_str(), 1);
        else
            ::unsetenv(it->name.c_str());
    }
}

void ScopedEnvironment::Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved.push_back(Saved{name, old != nullptr, old ? old : ""});
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}
