// levelview: renders a level text to a PNG picture with the game's own drawing code, on whatever
// video driver SDL is given (the offscreen one in CI). Exits with 1 when a level or a sheet is broken;
// the contact sheet only warns of them, as the build draws it.
//   levelview [--whole] OUT.png NUMBER        a level of the store, counted from 1
//   levelview [--whole] OUT.png FILE LINE     a line of a text file, counted from 1
//   levelview [--whole] --all FOLDER          every built-in level, as FOLDER/levelNN.png
//   levelview --contact-sheet OUT.png         every built-in level whole, with its number and name
#include "tools/levelview/contact_sheet.h"
#include "tools/levelview/level_picture.h"

#include "game/app/headless.h"
#include "game/world/builtin_levels.h"
#include "game/world/world.h"
#include "platform/image_writer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

void Usage() {
    std::fprintf(stderr, "usage: levelview [--whole] OUT.png NUMBER\n"
                         "       levelview [--whole] OUT.png FILE LINE\n"
                         "       levelview [--whole] --all FOLDER\n"
                         "       levelview --contact-sheet OUT.png\n");
}

// A whole positive number, or -1.
int ReadCount(const std::string& text) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    const int n = std::atoi(text.c_str());
    return n > 0 ? n : -1;
}

// Creates the folder and every missing folder above it.
void MakeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0755);
    }
    ::mkdir(path.c_str(), 0755);
}

bool ReadLine(const std::string& file, int number, std::string& line) {
    std::ifstream in(file, std::ios::binary);
    for (int i = 1; in && i <= number; ++i) {
        if (!std::getline(in, line)) {
            return false;
        }
    }
    if (!in && !in.eof()) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

bool RenderLevel(const std::string& name, const std::string& text, const std::string& out, bool whole) {
    const size_t slash = out.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        MakeFolders(out.substr(0, slash));
    }
    bool ok = true;
    for (const std::string& problem : LoadAndCheckLevel(text)) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
        ok = false;
    }
    const LevelPicture picture = whole ? RenderWholeLevel() : RenderField();
    if (!platform::SaveRgbaPng(out.c_str(), picture.width, picture.height, picture.rgba.data())) {
        std::fprintf(stderr, "%s: could not write %s\n", name.c_str(), out.c_str());
        return false;
    }
    return ok;
}

bool WriteContactSheet(const std::string& out) {
    const std::vector<std::string> texts(g_world->LevelTexts.begin(),
                                         g_world->LevelTexts.begin() + kBuiltinLevelCount);
    std::vector<std::string> problems;
    const LevelPicture picture = RenderContactSheet(texts, g_world->LevelNames, problems);
    // A level's problems fail its own test, not the build that draws the sheet.
    for (const std::string& problem : problems)
        std::fprintf(stderr, "warning: %s\n", problem.c_str());
    const size_t slash = out.rfind('/');
    if (slash != std::string::npos && slash > 0)
        MakeFolders(out.substr(0, slash));
    if (!platform::SaveRgbaPng(out.c_str(), picture.width, picture.height, picture.rgba.data())) {
        std::fprintf(stderr, "levelview: could not write %s\n", out.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool whole = false;
    if (!args.empty() && args[0] == "--whole") {
        whole = true;
        args.erase(args.begin());
    }
    const bool all = args.size() == 2 && args[0] == "--all";
    const bool sheet = !whole && args.size() == 2 && args[0] == "--contact-sheet";
    if (!all && args.size() != 2 && args.size() != 3) {
        Usage();
        return 2;
    }

    // The same pictures every run: the headless set-up seeds the generator with a fixed number.
    if (!SetUpHeadless()) {
        std::fprintf(stderr, "levelview: no window with an OpenGL context\n");
        return 1;
    }

    bool ok = true;
    for (const std::string& problem : CheckSheets()) {
        std::fprintf(stderr, "sheets: %s\n", problem.c_str());
        ok = false;
    }

    if (sheet) {
        ok = WriteContactSheet(args[1]);
    } else if (all) {
        MakeFolders(args[1]);
        for (int i = 0; i < kBuiltinLevelCount; ++i) {
            char file[32];
            std::snprintf(file, sizeof file, "/level%02d.png", i + 1);
            const std::string name = "level " + std::to_string(i + 1);
            ok = RenderLevel(name, g_world->LevelTexts[i], args[1] + file, whole) && ok;
        }
    } else if (args.size() == 2) {
        const int number = ReadCount(args[1]);
        if (number < 1 || number > static_cast<int>(g_world->LevelTexts.size())) {
            std::fprintf(stderr, "levelview: there is no level %s\n", args[1].c_str());
            ok = false;
        } else {
            ok = RenderLevel("level " + args[1], g_world->LevelTexts[number - 1], args[0], whole) && ok;
        }
    } else {
        const int number = ReadCount(args[2]);
        std::string text;
        if (number < 1 || !ReadLine(args[1], number, text)) {
            std::fprintf(stderr, "levelview: %s has no line %s\n", args[1].c_str(), args[2].c_str());
            ok = false;
        } else {
            ok = RenderLevel(args[1] + ":" + args[2], text, args[0], whole) && ok;
        }
    }

    ShutDownHeadless();
    return ok ? 0 : 1;
}
