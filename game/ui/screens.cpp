// The interface's drawing by game mode, and every screen outside play: the title, the main menu and
// its slide, the level list, the options, the two mission screens and the in-game menu's panel.
// Drawing also moves what moves by itself: the title's counter and the panels' slides.
#include "game/ui/interface.h"

#include "engine/bitmap_font.h"
#include "engine/gl.h"
#include "engine/graphic.h"
#include "game/app/game.h"
#include "game/common/field.h"
#include "game/common/fonts.h"
#include "game/ui/fit_text.h"
#include "game/world/sound_slots.h"
#include "game/world/world.h"

#include <string>

namespace {

// The panels come up from just below the field.
constexpr int kPanelStart = 417;
// The title is shown for this many frames; a click puts the counter past it.
constexpr int kTitleFrames = 130;
// A level-list button: the state picture, then the label in the rest of its column.
constexpr int kListColumn = 115;
constexpr int kListLabelX = 20;
constexpr int kListRows = 15;

int MainDialogWidth() {
    return g_interface.MainDialog.GetFrameWidth(0);
}

int MainDialogHeight() {
    return g_interface.MainDialog.GetFrameHeight(0);
}

// Where the panel's top edge stops: the rows are centred on the field.
int PanelRest() {
    return 207 - MainDialogHeight() / 2;
}

void Tint(float r, float g, float b) {
    glColor3f(r, g, b);
}

void DrawCentred(const KBitmapFont* font, const std::string& text, int y, int left = 0,
                 int right = kFieldWidth) {
    if (font) {
        font->DrawStringCentered(text.c_str(), left, right, y, 0);
    }
}

CBox* RowBox(int row) {
    CBox* boxes[] = {&g_interface.MenuItem1Box, &g_interface.MenuItem2Box, &g_interface.MenuItem3Box};
    return boxes[row];
}

// The three clickable rows under the panel's top edge, 20 pixels apart.
void PlaceRowBoxes(int panelY) {
    const int w = MainDialogWidth();
    for (int row = 0; row < 3; ++row) {
        CBox* box = RowBox(row);
        box->SetWidth(w);
        box->SetHeight(19);
        box->MoveToScreen(kFieldWidth / 2 - w / 2, panelY + 20 + 20 * row);
    }
}

// The rows of a panel, black, or red while the pointer lies in the row's box when they take clicks.
void DrawRows(const char* const (&labels)[3], int panelY, bool live) {
    for (int row = 0; row < 3; ++row) {
        if (live && PointerIn(*RowBox(row))) {
            Tint(1, 0, 0);
        } else {
            Tint(0, 0, 0);
        }
        DrawCentred(g_fontLarge.get(), labels[row], panelY + 20 + 20 * row);
    }
}

void DrawPanel(CFrameAnim& picture, int panelY) {
    picture.Draw(kFieldWidth / 2 - picture.GetFrameWidth(0) / 2, panelY);
}

// After the in-game panel has slid out it waits below the field; a menu reached without a slide
// (Escape, or the mission-failed screen) would stand there out of reach. It goes where the main
// menu's slide would have left it.
void KeepPanelOnField() {
    if (g_interface.PanelY < kPanelStart) {
        return;
    }
    int y = kPanelStart;
    while (y > PanelRest()) {
        y -= 20;
    }
    g_interface.PanelY = y;
}

constexpr const char* kMainRows[3] = {"play", "level", "options"};
constexpr const char* kFailedRows[3] = {"retry", "menu", "quit"};
constexpr const char* kGameMenuRows[3] = {"return", "menu", "quit"};

void DrawLogoScreen() {
    g_interface.DrawBackdrop();
    g_interface.Logo.Draw(30, 20);
    g_interface.DrawCredits();
}

void DrawTitle() {
    DrawLogoScreen();
    if (++g_interface.TitleCounter > kTitleFrames) {
        g_interface.PanelY = kPanelStart;
        g_game.Mode = MODE_MENU_SLIDE_IN;
    }
}

void DrawMenuSlide() {
    DrawLogoScreen();
    if (g_interface.PanelY > PanelRest()) {
        g_interface.PanelY -= 20;
    } else {
        g_game.Mode = MODE_MAIN_MENU;
        PlaceRowBoxes(g_interface.PanelY);
    }
    DrawPanel(g_interface.MainDialog, g_interface.PanelY);
    DrawRows(kMainRows, g_interface.PanelY, false);
}

// The rows' boxes are placed again each frame, through the camera of the moment: Escape leaves a
// scrolled level's camera behind, and boxes placed under another camera would lie elsewhere.
void DrawMainMenu() {
    DrawLogoScreen();
    KeepPanelOnField();
    PlaceRowBoxes(g_interface.PanelY);
    DrawPanel(g_interface.MainDialog, g_interface.PanelY);
    DrawRows(kMainRows, g_interface.PanelY, true);
}

void BuildLevelButtons() {
    const std::vector<std::string>& names = g_world->LevelNames;
    const size_t count = std::min(names.size(), g_world->LevelTexts.size());
    for (size_t i = 0; i < count; ++i) {
        CLevelButton button;
        button.Label = FitText(g_fontSmall.get(), names[i], kListColumn - kListLabelX);
        button.SetHeight(16);
        button.SetWidth(TextWidth(g_fontSmall.get(), button.Label) + kListLabelX);
        const int column = static_cast<int>(i) / kListRows;
        const int row = static_cast<int>(i) % kListRows;
        button.MoveToScreen(20 + kListColumn * column, 20 + 20 * row);
        g_interface.LevelButtons.push_back(button);
    }
    const int w = TextWidth(g_fontLarge.get(), "back");
    g_interface.BackBox.SetHeight(20);
    g_interface.BackBox.SetWidth(w + 3);
    g_interface.BackBox.MoveToScreen((kFieldWidth - w) / 2, kFieldHeight - 3 * g_tileHeight);
}

void DrawLevelList() {
    if (g_interface.LevelButtons.empty() && g_world) {
        BuildLevelButtons();
    }
    g_interface.DrawBackdrop();
    const int progress = g_world ? g_world->Progress : 0;
    for (size_t i = 0; i < g_interface.LevelButtons.size(); ++i) {
        // A long extra-level file makes thousands of columns: only those on the field are drawn
        // (far ones would also wrap round the drawing calls' 16-bit positions onto it).
        const CLevelButton& button = g_interface.LevelButtons[i];
        if (button.GetScreenLeft() >= kFieldWidth || button.GetScreenRight() < 0 ||
            button.GetScreenTop() >= kFieldHeight || button.GetScreenBottom() < 0) {
            continue;
        }
        const bool locked = static_cast<int>(i) > progress;
        if (locked) {
            Tint(0.7f, 0.7f, 0.7f);
        }
        button.Draw(locked);
    }
    if (PointerIn(g_interface.BackBox)) {
        Tint(1, 0, 0);
    }
    DrawCentred(g_fontLarge.get(), "back", kFieldHeight - 3 * g_tileHeight);
}

void DrawOptions() {
    DrawLogoScreen();
    const int y = g_interface.PanelY;
    DrawPanel(g_interface.LevelIntroDialog, y);
    const char* const rows[3] = {"sound", "music", "back"};
    DrawRows(rows, y, true);
    const unsigned char* switches[2] = {&g_soundOn, &g_musicOn};
    for (int row = 0; row < 2; ++row) {
        // Frame 0 is the ticked box.
        g_interface.CheckBox.DrawFrame(*switches[row] ? 0 : 1, RowBox(row)->GetScreenLeft(),
                                       y + 20 + 20 * row);
    }
}

void DrawPortrait(int frame) {
    const int h = g_interface.Portraits.GetFrameHeight(frame);
    g_interface.Portraits.DrawFrame(frame, g_tileWidth / 2,
                                    static_cast<int>(kFieldHeight - h - 1.5 * g_tileHeight));
}

void DrawMissionFailed() {
    g_interface.DrawBackdrop();
    // The rows stand where the sliding panel's rows stand, so the main menu that "menu" leads to
    // finds its rows where they were; the dialog goes with them, as the panel does, since 18 pixels
    // higher its picture would leave the last row on its border.
    KeepPanelOnField();
    DrawPanel(g_interface.MainDialog, g_interface.PanelY);
    DrawPortrait(1);
    DrawCentred(g_fontLarge.get(), "You have failed to complete your mission.", 60);
    PlaceRowBoxes(g_interface.PanelY);
    DrawRows(kFailedRows, g_interface.PanelY, true);
}

void DrawMissionComplete() {
    g_interface.DrawBackdrop();
    DrawPortrait(2);
    DrawCentred(g_fontLarge.get(), "Mission Complete!   Good job Soldier.", 60);
    DrawCentred(g_fontSmall.get(), "Click to continue...", 90);
}

// The in-game menu over the frozen level: the panel slides in, waits, and slides out again.
void DrawGameMenu(int mode) {
    int& y = g_interface.PanelY;
    if (mode == MODE_GAME_MENU_SLIDE_IN) {
        if (y > PanelRest()) {
            y -= 18;
        } else {
            g_game.Mode = MODE_GAME_MENU;
            PlaceRowBoxes(y);
        }
    } else if (mode == MODE_GAME_MENU_SLIDE_OUT) {
        if (y < kPanelStart) {
            y += 18;
        } else {
            g_game.Mode = MODE_PLAYING;
        }
    }
    g_interface.DrawHudFrame();
    g_interface.DrawFrame();
    DrawPanel(g_interface.MainDialog, y);
    DrawRows(kGameMenuRows, y, mode == MODE_GAME_MENU);
}

} // namespace

void CInterface::Draw() {
    const int mode = g_game.Mode;
    const auto shows = [mode](int screen) {
        return mode == screen || (mode == MODE_FADE_IN && g_game.ModeAfterFade == screen);
    };
    if (shows(MODE_PLAYING)) {
        DrawPlaying();
    } else if (shows(MODE_TITLE)) {
        DrawTitle();
    } else if (mode == MODE_MENU_SLIDE_IN) {
        DrawMenuSlide();
    } else if (shows(MODE_LEVEL_SELECT)) {
        DrawLevelList();
    } else if (shows(MODE_MAIN_MENU)) {
        DrawMainMenu();
    } else if (shows(MODE_OPTIONS)) {
        DrawOptions();
    } else if (shows(MODE_MISSION_FAILED)) {
        DrawMissionFailed();
    } else if (shows(MODE_MISSION_COMPLETE)) {
        DrawMissionComplete();
    } else {
        for (int menu : {MODE_GAME_MENU_SLIDE_IN, MODE_GAME_MENU, MODE_GAME_MENU_SLIDE_OUT}) {
            if (shows(menu)) {
                DrawGameMenu(menu);
                break;
            }
        }
    }
}

void CInterface::DrawBackdrop() {
    KGraphic::SetView(0, 0, 0, 1.0f, true);
    glEnable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_RECTANGLE_EXT);
    glBlendFunc(GL_SRC_ALPHA, GL_DST_ALPHA);
    // In the view's own coordinates y grows upwards: the colour is full at the bottom edge and
    // fades out towards the top.
    glShadeModel(GL_SMOOTH);
    glBegin(GL_POLYGON);
    glColor4f(60 / 255.0f, 60 / 255.0f, 30 / 255.0f, 1);
    glVertex2f(kFieldWidth, 0);
    glVertex2f(0, 0);
    glColor4f(60 / 255.0f, 60 / 255.0f, 30 / 255.0f, 0);
    glVertex2f(0, kFieldHeight);
    glVertex2f(kFieldWidth, kFieldHeight);
    glEnd();
    glColor4f(1, 1, 1, 1);

    Background.Draw(g_tileWidth / 2, g_tileHeight / 2);
    Background.ToggleFlipH();
    Background.Draw(245, g_tileHeight / 2);
    Background.ToggleFlipH();
    DrawFrame();
    DrawHudFrame();
    const int w = CornerNotice.GetFrameWidth(0);
    const int h = CornerNotice.GetFrameHeight(0);
    CornerNotice.Draw(static_cast<int>(kFieldWidth - w - 6 * g_scale),
                      kFieldHeight - g_tileHeight / 2 - h / 2);
}

// Two lines left of the small title on the bottom bar. The fonts have no colon or apostrophe.
void CInterface::DrawCredits() {
    if (!g_fontSmall) {
        return;
    }
    g_fontSmall->DrawString("Quorvant, a game by the Quorvant team", static_cast<short>(g_tileWidth / 4),
                            static_cast<short>(416 - g_tileHeight), 0);
    g_fontSmall->DrawString("Set in Liberation Sans and DejaVu Sans", static_cast<short>(g_tileWidth / 4),
                            static_cast<short>(426 - g_tileHeight), 0);
}
