// Shell open through SDL_OpenURL, which hands the URL to the desktop's opener as one argument.
#include "platform/shell.h"

#include <SDL.h>
#include <climits>
#include <cstdio>
#include <unistd.h>

namespace platform {
// Makes a path absolute, encodes it as a file URL and passes that to SDL. The encoding works on
// bytes, so a UTF-8 letter of two bytes becomes two escapes.
std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    for (const unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator: a space becomes %20.
            // The byte is unsigned, so it never needs more than two digits.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}

bool OpenWithShell(const char* file) {
    if (!file || !*file)
        return false;
    std::string path = file;
    // A file URL needs an absolute path, so a relative one is joined to the working folder.
    if (path[0] != '/') {
        char folder[PATH_MAX];
        if (!::getcwd(folder, sizeof folder))
            return false;
        path = std::string(folder) + "/" + path;
    }
    return SDL_OpenURL(FileUrl(path).c_str()) == 0;
}
} // namespace platform
