// A folder of its own for one test, removed with everything in it when the object goes.
#pragma once

#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

    // Writes bytes to a file inside the folder (sub-folders are made) and returns its full path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    static std::string Read(const std::string& fullPath);

private:
    std::string path;
};

// Removes a folder tree; used by the folder above and by the test main.
void RemoveTree(const std::string& path);
