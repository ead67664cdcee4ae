// Opening a document with the desktop's application for it.
#pragma once

#include <string>

namespace platform {
// Opens the file (a relative path counts from the working folder); false when nothing could show
// it: no opener on the PATH, or one that found no program for it. No command line is built: the
// file goes to the opener as one file:// URL. Waits at most a second and a half for the verdict.
bool OpenWithShell(const char* file);
// The file:// URL of a path, every byte outside the unreserved set and '/' percent-encoded.
std::string FileUrl(const std::string& path);
} // namespace platform
