// The start-up dialog: its layout in pixels, what it draws, and how it answers keys, clicks and its
// close box, driven by events queued as the desktop would deliver them. "Help" is watched through
// a stand-in browser that the desktop's opener (xdg-open) starts.
#include "game/app/start_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "engine/gl.h"
#include "engine/graphic.h"
#include "engine/system.h"
#include "game/app/start_dialog_layout.h"
#include "platform/image_file.h"
#include "platform/shell.h"
#include "tests/game/app/start_dialog_events.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace {
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
// Lets GoogleTest print a readable colour when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}
constexpr Rgb kPaper = {232, 223, 200};
constexpr Rgb kOlive = {75, 83, 32};
constexpr Rgb kOliveHeld = {56, 62, 24};
constexpr Rgb kOliveDark = {30, 33, 13};
constexpr Rgb kWhite = {255, 255, 255};

// An id that is not in the table gives an all-zero rectangle, so a wrong id shows up as a failed
// comparison or a click at the client origin.
DialogRect ButtonRect(int id) {
    for (const DialogControl& button : kStartDialogButtons) {
        if (button.id == id)
            return button.Pixels();
    }
    return DialogRect{};
}

// For Play, at x 270 and 75 wide, this is 270 + 37 = 307.
int CentreX(int id) {
    const DialogRect r = ButtonRect(id);
    return r.x + r.width / 2;
}

int CentreY(int id) {
    const DialogRect r = ButtonRect(id);
    return r.y + r.height / 2;
}

// The frame being drawn in the dialog's window, at client point (x, y).
Rgb ReadPixel(int x, int y) {
    unsigned char pixel[4] = {};
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL counts rows from the bottom and the tests count from the top: in the 195-pixel-high
    // client, y 2 is read from row 192.
    glReadPixels(x, KGraphic::GetScreenHeight() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return Rgb{pixel[0], pixel[1], pixel[2]};
}

// Builds a message for Dispatch directly, without going through the SDL queue, so a test can paint
// and probe between two inputs.
KQueuedMessage Message(KMessage number, KWParam wParam, KLParam lParam = 0) {
    return KQueuedMessage{nullptr, number, wParam, lParam};
}
} // namespace

TEST(StartDialogLayout, DialogUnitsBecomePixelsWithTheFixedUnitSize) {
    struct Case {
        int id;
        DialogRect pixels;
    };
    const Case cases[] = {
        {IDC_PLAY, {270, 163, 75, 26}},
        {IDC_QUIT, {180, 163, 75, 26}},
        {IDC_HELP, {8, 163, 75, 26}},
    };
    for (const Case& c : cases) {
        const DialogRect r = ButtonRect(c.id);
        EXPECT_EQ(r.x, c.pixels.x) << c.id;
        EXPECT_EQ(r.y, c.pixels.y) << c.id;
        EXPECT_EQ(r.width, c.pixels.width) << c.id;
        EXPECT_EQ(r.height, c.pixels.height) << c.id;
    }
    EXPECT_EQ(kStartDialogButtons[0].id, IDC_PLAY); // the first to take the focus
    EXPECT_EQ(kStartDialogPicture.Pixels().x, 8);
    EXPECT_EQ(kStartDialogPicture.Pixels().y, 16);
}

TEST(StartDialogLayout, TheWindowIsCentredByItsRectangleWithoutTheExtraHeight) {
    struct Case {
        int screenWidth, screenHeight;
        DialogRect client;
    };
    // The window: 360 x 220 with a 19-pixel caption and 3-pixel frame, centred as if 185 high.
    const Case cases[] = {
        {1024, 768, {335, 313, 354, 195}},
        {1920, 1080, {783, 469, 354, 195}},
        // Smaller than the dialog: the halves truncate toward zero (-17, not -18).
        {300, 150, {-27, 5, 354, 195}},
    };
    // For 1024 x 768, the window's left is (1024 - 360) / 2 = 332, and the 3-pixel frame puts the
    // client at 335. Its top is (768 - 185) / 2 = 291, and frame and caption add 22 to give 313.
    // The client is the window less its frame and caption: 360 - 6 = 354 wide and 220 - 6 - 19 =
    // 195 high.
    for (const Case& c : cases) {
        const DialogRect r = PlaceStartDialog(c.screenWidth, c.screenHeight);
        EXPECT_EQ(r.x, c.client.x) << c.screenWidth;
        EXPECT_EQ(r.y, c.client.y) << c.screenWidth;
        EXPECT_EQ(r.width, c.client.width) << c.screenWidth;
        EXPECT_EQ(r.height, c.client.height) << c.screenWidth;
    }
}

TEST(StartDialogDrawing, PictureButtonsAndTheFocusRing) {
    CStartDialog dialog;
    ASSERT_TRUE(dialog.Open());
    EXPECT_EQ(KGraphic::GetScreenWidth(), 354);
    EXPECT_EQ(KGraphic::GetScreenHeight(), 195);
    dialog.Paint();
    EXPECT_EQ(ReadPixel(2, 2), kPaper);
    // The sunken edge around the picture, which is drawn at its own size inside it.
    EXPECT_EQ(ReadPixel(8, 16), kOlive);
    // The far corner of the edge: the 160 x 120 picture starts at (9, 17) and ends at (168, 136),
    // so the edge runs from (8, 16) to (169, 137).
    EXPECT_EQ(ReadPixel(169, 137), kWhite);
    auto image = KGraphic::ReadImageFile(KSystem::MakePath("images/dialogintro.png"));
    ASSERT_TRUE(image && image->GetWidth() == 160 && image->GetHeight() == 120);
    // Two opposite corners and the centre match the file only if the picture is neither scaled nor
    // shifted.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {80, 60}, {159, 119}}) {
        const unsigned char* p = image->GetPixel(x, y);
        EXPECT_EQ(ReadPixel(9 + x, 17 + y), (Rgb{p[0], p[1], p[2]})) << x << ", " << y;
    }

    // Focus on "Play": heavy border and a ring; "Quit" has a thin border only.
    const DialogRect play = ButtonRect(IDC_PLAY);
    const DialogRect quit = ButtonRect(IDC_QUIT);
    // The second pixel in tells the borders apart: it is still dark on the focused Play, but
    // already the button's face colour on Quit. Four pixels in, halfway down, lies the focus ring.
    EXPECT_EQ(ReadPixel(play.x + 1, play.y + 1), kOliveDark);
    EXPECT_EQ(ReadPixel(play.x + 4, play.y + 13), kPaper);
    EXPECT_EQ(ReadPixel(quit.x, quit.y), kOliveDark);
    EXPECT_EQ(ReadPixel(quit.x + 1, quit.y + 1), kOlive);
    EXPECT_EQ(ReadPixel(quit.x + 4, quit.y + 13), kOlive);
    // Each label is drawn in white inside its button.
    for (const DialogControl& button : kStartDialogButtons) {
        const DialogRect r = button.Pixels();
        int white = 0;
        // The inset keeps the count clear of the border and of the ring, which lies 4 pixels in.
        for (int y = r.y + 5; y < r.y + r.height - 5; ++y) {
            for (int x = r.x + 6; x < r.x + r.width - 6; ++x)
                white += ReadPixel(x, y) == kWhite;
        }
        EXPECT_GT(white, 10) << button.text;
    }

    dialog.Dispatch(Message(WM_KEYDOWN, VK_TAB));
    EXPECT_EQ(dialog.GetFocusId(), IDC_QUIT);
    dialog.Paint();
    EXPECT_EQ(ReadPixel(quit.x + 4, quit.y + 13), kPaper);
    EXPECT_EQ(ReadPixel(play.x + 4, play.y + 13), kOlive);
    // A button held down under the pointer looks pressed.
    dialog.Dispatch(Message(WM_LBUTTONDOWN, MK_LBUTTON, KPointParam(CentreX(IDC_HELP), CentreY(IDC_HELP))));
    dialog.Paint();
    const DialogRect help = ButtonRect(IDC_HELP);
    EXPECT_EQ(ReadPixel(help.x + 2, help.y + 2), kOliveHeld);
    // The left button is still held, but the pointer has left Help, so the button must stop
    // looking pressed.
    dialog.Dispatch(Message(WM_MOUSEMOVE, MK_LBUTTON, KPointParam(300, 40)));
    dialog.Paint();
    EXPECT_EQ(ReadPixel(help.x + 2, help.y + 2), kOlive);
    EXPECT_FALSE(dialog.IsEnded());
    dialog.Close();
}

class StartDialogInput : public ::testing::Test {
protected:
    void SetUp() override {
        // The generic opener hands the page to $BROWSER when it finds no desktop, display or
        // mail-cap viewer.
        log = folder.File("opened.log");
        browser = folder.Write("browser.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log + "'\n");
        ::chmod(browser.c_str(), 0755);
        environment.Set("BROWSER", browser.c_str());
        environment.Set("XDG_CURRENT_DESKTOP", "X-Generic");
        environment.Set("MAILCAPS", folder.Write("mailcap", "").c_str());
        environment.Set("DISPLAY", nullptr);
        environment.Set("WAYLAND_DISPLAY", nullptr);
    }
    // The pages the browser was started with, once at least `count` have come (the opener runs
    // apart from the game), or whatever came within ten seconds.
    std::vector<std::string> Opened(size_t count) const {
        std::vector<std::string> lines;
        for (int i = 0; i < 200; ++i) {
            lines.clear();
            std::string text = TempFolder::Read(log);
            for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
                lines.push_back(text.substr(start, end - start));
            if (lines.size() >= count)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return lines;
    }

    TempFolder folder;
    std::string log;
    std::string browser;
    ScopedEnvironment environment;
};

TEST_F(StartDialogInput, KeysClicksAndTheCloseBox) {
    const int helpX = CentreX(IDC_HELP), helpY = CentreY(IDC_HELP);
    const int quitX = CentreX(IDC_QUIT), quitY = CentreY(IDC_QUIT);
    const int playX = CentreX(IDC_PLAY), playY = CentreY(IDC_PLAY);
    struct Case {
        const char* what;
        std::function<void()> input;
        int end;
        size_t helpPages;
    };
    const Case cases[] = {
        {"Return presses the focused Play", [] { PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN); }, 1, 0},
        {"Space presses when it comes up", [] { PushKeyStroke(SDL_SCANCODE_SPACE); }, 1, 0},
        {"Tab moves the focus to Quit",
         [] {
             PushKeyStroke(SDL_SCANCODE_TAB);
             PushKeyStroke(SDL_SCANCODE_RETURN);
         },
         0, 0},
        {"Shift+Tab goes back to Help, which stays open; Tab comes round to Play",
         [] {
             PushKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
             PushKeyStroke(SDL_SCANCODE_TAB);
             PushKey(SDL_KEYUP, SDL_SCANCODE_LSHIFT);
             PushKeyStroke(SDL_SCANCODE_RETURN);
             PushKeyStroke(SDL_SCANCODE_TAB);
             PushKeyStroke(SDL_SCANCODE_SPACE);
         },
         1, 1},
        {"Return held on Help opens the page once; Tab held moves the focus once, to Play",
         [] {
             PushKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
             PushKeyStroke(SDL_SCANCODE_TAB);
             PushKey(SDL_KEYUP, SDL_SCANCODE_LSHIFT);
             PushHeldKey(SDL_SCANCODE_RETURN, 15);
             PushHeldKey(SDL_SCANCODE_TAB, 2);
             PushHeldKey(SDL_SCANCODE_RETURN, 3);
             PushClose(); // ends it as "Quit" where a repeat moved the focus on
         },
         1, 1},
        {"Escape does nothing",
         [] {
             PushKeyStroke(SDL_SCANCODE_ESCAPE);
             PushKeyStroke(SDL_SCANCODE_ESCAPE);
             PushKeyStroke(SDL_SCANCODE_RETURN);
         },
         1, 0},
        {"the close box is Quit", [] { PushClose(); }, 0, 0},
        {"a click on Quit", [=] { PushClick(quitX, quitY); }, 0, 0},
        {"Help twice opens the page twice, then a click on Play",
         [=] {
             PushClick(helpX, helpY);
             PushClick(helpX, helpY);
             PushClick(playX, playY);
         },
         1, 2},
        {"a press dragged off its button presses nothing, but the focus went with it",
         [=] {
             PushButton(SDL_MOUSEBUTTONDOWN, quitX, quitY);
             PushMotion(quitX, 20, true);
             PushButton(SDL_MOUSEBUTTONUP, quitX, 20);
             PushClick(250, 40); // no button there
             PushKeyStroke(SDL_SCANCODE_RETURN);
         },
         0, 0},
        {"Tab while Space is down presses neither the old nor the new button",
         [] {
             PushKeyStroke(SDL_SCANCODE_TAB); // Quit
             PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
             PushKeyStroke(SDL_SCANCODE_TAB); // Help
             PushKey(SDL_KEYUP, SDL_SCANCODE_SPACE);
             PushKeyStroke(SDL_SCANCODE_TAB); // Play
             PushKeyStroke(SDL_SCANCODE_RETURN);
         },
         1, 0},
    };
    const std::string page = platform::FileUrl(KSystem::MakePath("help/index.html"));
    size_t pages = 0;
    for (const Case& c : cases) {
        EventQueue queue;
        c.input();
        CStartDialog dialog;
        EXPECT_EQ(dialog.Run(), c.end) << c.what;
        EXPECT_EQ(dialog.GetWindow(), nullptr) << c.what;
        pages += c.helpPages;
        const std::vector<std::string> opened = Opened(pages);
        ASSERT_EQ(opened.size(), pages) << c.what;
        for (const std::string& url : opened)
            EXPECT_EQ(url, page);
    }
}

// Where nothing can show the page, "Help" says so once, with the page's path, and nothing else is
// heard of it: the opener's own complaints stay off the standard error.
TEST_F(StartDialogInput, WithoutAnOpenerHelpSaysOnceWhereThePageIs) {
    const std::string refusing = folder.Write("refusing.sh", "#!/bin/sh\necho 'no display' >&2\nexit 1\n");
    ::chmod(refusing.c_str(), 0755);
    struct Case {
        const char* what;
        const char* variable;
        std::string value;
    };
    // In this order: the second takes the opener away.
    const Case cases[] = {
        {"xdg-open finds no browser that works", "BROWSER", refusing},
        {"no xdg-open on the PATH", "PATH", folder.Path()},
    };
    const std::string line =
        "Help: The help page could not be opened: no program to show it was found. It is " +
        std::string(KSystem::MakePath("help/index.html")) + "\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        environment.Set(c.variable, c.value.c_str());
        EventQueue queue;
        PushClick(CentreX(IDC_HELP), CentreY(IDC_HELP));
        PushHeldKey(SDL_SCANCODE_RETURN, 5);
        PushKeyStroke(SDL_SCANCODE_TAB);
        PushKeyStroke(SDL_SCANCODE_RETURN);
        testing::internal::CaptureStderr();
        CStartDialog dialog;
        EXPECT_EQ(dialog.Run(), 1); // the focus went from Help on to Play
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, line + line) << "once for the click and once for the held Return";
        EXPECT_EQ(TempFolder::Read(log), "");
    }
}

TEST(StartDialog, ADialogThatCannotBeShownCountsAsPlay) {
    // The dummy video driver opens windows without OpenGL.
    ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "dummy");
    CStartDialog dialog;
    EXPECT_EQ(dialog.Run(), -1);
    EXPECT_TRUE(RunStartDialog());
}
