// The interface pictures, the start-up dialog's picture and the window icon: each loads through the
// engine, and its size fits the places where the screens and the HUD draw it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/assets/pictures_texels.h"
#include "tests/support/gl_fixture.h"

namespace {
class InterfacePictures : public GlFixture {
protected:
    // Loaded once: the sizes are what every check reads.
    struct Size {
        int w = 0, h = 0;
    };
    static Size Of(const std::string& file) {
        static std::map<std::string, Size> sizes;
        auto it = sizes.find(file);
        if (it == sizes.end()) {
            const Texels t = LoadThroughEngine("images\\" + file);
            EXPECT_TRUE(t.loaded) << file;
            it = sizes.emplace(file, Size{t.width, t.height}).first;
        }
        return it->second;
    }
};
} // namespace

TEST_F(InterfacePictures, EveryPictureTheInterfaceNamesLoads) {
    const char* files[] = {"button_board.png",     "background.png",       "logo.png",
                           "mainDialog.png",       "title_small.png",      "copyright.png",
                           "radio_red.png",        "radio_empty.png",      "radio_green.png",
                           "clickHere.png",        "clickhere_arrow1.png", "clickhere_arrow2.png",
                           "clickhere_Arrow3.png", "levelintrodialog.png", "checked.png",
                           "unchecked.png",        "portrait_1a.png",      "portrait_2a.png",
                           "portrait_3.png",       "missioninfo.png",      "tile_corner.png",
                           "tile_wall.png",        "tile_wall_2.png",      "rifle_shot1.png",
                           "rifle_shot2.png",      "rifle_shot3.png",      "rifle_shot4.png",
                           "rifle_shot5.png",      "dialogintro.png",      "icon.png"};
    for (const char* f : files) {
        const Size s = Of(f);
        EXPECT_GT(s.w, 0) << f;
        EXPECT_GT(s.h, 0) << f;
    }
}

TEST_F(InterfacePictures, SizesFitTheLayoutOfTheScreens) {
    // Fixed outright: the mission panel's box, the border tiles stepped by the tile size, the
    // level-list lamps in 16-pixel buttons, the dialog's bitmap and the window icon.
    struct Fixed {
        const char* file;
        int w, h;
    };
    const Fixed fixed[] = {
        {"missioninfo.png", 354, 147}, {"tile_corner.png", 32, 32},   {"tile_wall.png", 32, 32},
        {"tile_wall_2.png", 32, 32},   {"radio_empty.png", 16, 16},   {"radio_green.png", 16, 16},
        {"radio_red.png", 16, 16},     {"dialogintro.png", 160, 120}, {"icon.png", 32, 32}};
    for (const Fixed& f : fixed) {
        EXPECT_EQ(Of(f.file).w, f.w) << f.file;
        EXPECT_EQ(Of(f.file).h, f.h) << f.file;
    }
    // The backdrop is drawn at x 16 and mirrored at x 245: the copies meet at the mirror line, and it
    // fills the field from the top border (y 16) to the bottom bar (y 367).
    EXPECT_EQ(16 + Of("background.png").w, 245);
    EXPECT_EQ(16 + Of("background.png").h, 367);
    // The menu panel slides up 20 pixels a frame from 417 and comes to rest exactly at 207 - H/2,
    // holding its three rows of 21-pixel text at +20, +40 and +60.
    const Size panel = Of("mainDialog.png");
    EXPECT_EQ((417 - (207 - panel.h / 2)) % 20, 0);
    EXPECT_GE(panel.h, 60 + 21);
    // The logo at (30, 20) stays inside the field's border and above the resting panel.
    EXPECT_LE(30 + Of("logo.png").w, 464);
    EXPECT_LE(20 + Of("logo.png").h, 207 - panel.h / 2);
    // The options panel is centred like the menu panel but wider, so the check boxes drawn at the
    // menu rows' left edge (240 - W/2) lie on it.
    const Size options = Of("levelintrodialog.png");
    const Size box = Of("checked.png");
    EXPECT_LT(240 - options.w / 2, 240 - panel.w / 2);
    EXPECT_EQ(box.w, Of("unchecked.png").w);
    EXPECT_EQ(box.h, Of("unchecked.png").h);
    EXPECT_LE(box.h, 20);
    // Portraits stand on the bottom bar; the mission panel at y 383 - H0 then ends exactly on the bar.
    for (const char* portrait : {"portrait_1a.png", "portrait_2a.png", "portrait_3.png"})
        EXPECT_EQ(383 - Of(portrait).h + 147, 367) << portrait;
    // The small title sits on the bottom bar between the tool counts (to x 190) and the restart
    // button at x 302; the corner notice stays right of it.
    const Size title = Of("title_small.png");
    EXPECT_GE(240 - title.w / 2, 190);
    EXPECT_LE(240 + title.w / 2, 302);
    EXPECT_LE(title.h, 415 - 367);
    EXPECT_GE(474 - Of("copyright.png").w, 240 + title.w / 2);
    // The hint arrow's frames are one animation; the rifle shot is square, drawn the same way for
    // every direction.
    EXPECT_EQ(Of("clickhere_arrow1.png").w, Of("clickhere_arrow2.png").w);
    EXPECT_EQ(Of("clickhere_arrow1.png").w, Of("clickhere_Arrow3.png").w);
    EXPECT_EQ(Of("clickhere_arrow1.png").h, Of("clickhere_Arrow3.png").h);
    for (int k = 1; k <= 5; ++k) {
        const Size shot = Of("rifle_shot" + std::to_string(k) + ".png");
        EXPECT_EQ(shot.w, shot.h) << k;
        EXPECT_EQ(shot.w, Of("rifle_shot1.png").w) << k;
    }
}
