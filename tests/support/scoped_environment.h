// Environment variables changed for the life of the object and put back as they were when it goes,
// so that a test that changes the video driver, HOME or DISPLAY leaves the next test the same
// process environment it found.
#pragma once

#include <string>
#include <vector>

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // Sets the variable, or removes it when value is null.
    void Set(const char* name, const char* value);

private:
    struct Saved {
        std::string name;
        bool had;
        std::string value;
    };
    std::vector<Saved> saved;
};
