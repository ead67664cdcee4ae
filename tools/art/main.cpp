// The art tool: draws every picture, font picture, the help page and the settings files of the game
// from the sources in assets/art into a program folder. Usage: qv_art_generator ASSETS OUTPUT
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "tools/art/art.h"
#include "tools/art/contact.h"
#include "tools/art/effects.h"
#include "tools/art/fonts.h"
#include "tools/art/help.h"
#include "tools/art/hud.h"
#include "tools/art/interface.h"
#include "tools/art/soldiers.h"
#include "tools/art/tiles.h"

namespace {
// An existing path counts as success, so the tool can run again over an earlier output folder.
// mkdir makes one level only, so the parent must already exist.
bool MakeFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

bool WriteByte(const std::string& path, unsigned char value) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(&value, 1, 1, file) == 1;
    // fclose stands first so that the file is closed even after a failed write. Its result counts
    // too, since the buffered byte may reach the disk only at this point.
    return std::fclose(file) == 0 && ok;
}

// Returns 1 so that main can report the message and set the exit status in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "qv_art_generator: %s\n", message.c_str());
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return Fail("usage: qv_art_generator ASSETS OUTPUT");
    Art art;
    art.assets = argv[1];
    art.output = argv[2];
    if (!art.palette.Load(art.assets + "/palette.txt", &art.error))
        return Fail(art.error);
    // The empty entry is the output folder itself and must come first, because the other three are
    // made inside it.
    for (const char* folder : {"", "/images", "/help", "/data"})
        if (!MakeFolder(art.output + folder))
            return Fail("cannot create " + art.output + folder);

    PoseTable poses;
    if (!poses.Load(art.assets + "/poses.txt", &art.error))
        return Fail(art.error);
    BuildTiles1(art.Add("images/tiles1.png", 32, 32, 9, 7), art.palette);
    BuildTiles2(art.Add("images/tiles2.png", 32, 32, 7, 5), art.palette);
    BuildExplosions(art.Add("images/explode1.png", 96, 96, 4, 4), art.palette);
    BuildCollections(art.Add("images/pickups1.png", 32, 64, 10, 4),
                     art.Add("images/pickups2.png", 32, 64, 8, 1), art.palette);
    // File names count from 1 and frames from 0: f = 0 draws frame 0 into rifle_shot1.png, f = 4
    // draws frame 4 into rifle_shot5.png.
    for (int f = 0; f < 5; ++f)
        BuildRifleShot(art.Add("images/rifle_shot" + std::to_string(f + 1) + ".png", 36, 36, 1, 1),
                       art.palette, f);
    if (!BuildSoldierSheets(art, poses))
        return Fail(art.error);

    if (!BuildInterface(art, poses))
        return Fail(art.error);
    std::vector<FontPicture> fonts;
    if (!BuildFonts(art, &fonts))
        return Fail(art.error);

    // This check follows the builders, which look colours up by name as they draw, and precedes
    // WriteAll, so an unknown name ends the run before that step. Only the first missing name is
    // reported.
    if (!art.palette.Missing().empty())
        return Fail("colour not in the palette: " + art.palette.Missing().front());
    if (!art.WriteAll())
        return Fail(art.error);
    if (!BuildHelp(art))
        return Fail(art.error);
    if (!WriteContactSheet(art, fonts, art.output + "/contact_sheet.png"))
        return Fail("cannot write the contact sheet");
    // The two settings bytes a first run starts from: full screen 1, gamepad 0.
    if (!WriteByte(art.output + "/data/fullscreen.stt", 1) || !WriteByte(art.output + "/data/gamepad.stt", 0))
        return Fail("cannot write the settings files");
    return 0;
}
