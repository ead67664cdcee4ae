// The registry of finished sheets and the writing of all of them into the program folder.
#include "tools/art/art.h"

Sheet& Art::Add(const std::string& file, int cellWidth, int cellHeight, int columns, int rows) {
    auto sheet = std::make_unique<Sheet>(file, cellWidth, cellHeight, columns, rows);
    Sheet& ref = *sheet;
    sheets[file] = std::move(sheet);
    return ref;
}

const Sheet* Art::Find(const std::string& file) const {
    auto it = sheets.find(file);
    return it == sheets.end() ? nullptr : it->second.get();
}

bool Art::WriteAll() {
    for (const auto& [file, sheet] : sheets) {
        if (!sheet->WritePng(output + "/" + file)) {
            error = "cannot write " + output + "/" + file;
            return false;
        }
    }
    return true;
}
