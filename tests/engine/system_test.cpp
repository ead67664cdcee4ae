// Paths relative to the program folder, the documents folder and its fallbacks, and the file URL
// of a shell open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/system.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace {
// Because stat follows symbolic links, a link to a folder counts as one; a path that does not
// exist gives false.
bool IsFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
} // namespace

TEST(MakePath, NamesAreRelativeToTheProgramFolderWithEitherSeparator) {
    KSystem::Init();
    const std::string folder = KSystem::GetProgramFolder();
    const std::string self = platform::ExecutablePath();
    // The folder has no trailing slash, which is why the expected paths below put in their own.
    EXPECT_EQ(folder, self.substr(0, self.rfind('/')));

    struct Case {
        const char* name;
        std::string path;
    };
    // A leading backslash or colon is dropped before the name is joined to the folder, while a
    // leading forward slash or a drive letter marks the name as absolute. The empty name gives the
    // folder with its slash.
    const Case kCases[] = {
        {"images\\standard8pt.tga", folder + "/images/standard8pt.tga"},
        {"images/standard8pt.tga", folder + "/images/standard8pt.tga"},
        {"\\help\\index.html", folder + "/help/index.html"},
        {":levels.qv", folder + "/levels.qv"},
        {"\\\\twice", folder + "//twice"},          // only one leading separator goes
        {"/tmp/levels/x.tga", "/tmp/levels/x.tga"}, // an absolute path stands for itself
        {"//server", "//server"},
        {"C:\\games\\x.tga", "C:/games/x.tga"},
        {"", folder + "/"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(KSystem::MakePath(c.name), c.path) << '"' << c.name << '"';
}

TEST(MakePath, SharesOneBufferAndCutsLongPaths) {
    const char* first = KSystem::MakePath("a.tga");
    // The text is copied now because the next call overwrites the buffer.
    const std::string firstText = first;
    const char* second = KSystem::MakePath("b.tga");
    // Two char pointers compare by address here; the next check has a std::string on one side, so
    // it compares text, and first now reads as the path of b.tga.
    EXPECT_EQ(first, second);
    EXPECT_NE(firstText, first);

    const std::string longName(400, 'x');
    // 259 characters and the terminator take up 260 bytes.
    EXPECT_EQ(std::strlen(KSystem::MakePath(longName.c_str())), 259u);
}

TEST(DocumentsFolder, FollowsTheUserDirsFileAndCreatesTheFolder) {
    TempFolder home;
    ScopedEnvironment environment;
    environment.Set("HOME", home.Path().c_str());
    environment.Set("XDG_CONFIG_HOME", nullptr);
    // With XDG_CONFIG_HOME unset, the file is found under .config in HOME. The expected result has
    // $HOME expanded and the closing slash removed.
    home.Write(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                         "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                         "XDG_DOCUMENTS_DIR=\"$HOME/Papers/\"\n");
    EXPECT_EQ(KSystem::GetDocumentsFolder(), home.File("Papers"));
    EXPECT_TRUE(IsFolder(home.File("Papers")));

    // Another config folder, naming an absolute path two levels deep.
    TempFolder config;
    // This file lies directly in the config folder, with no .config level. HOME still holds the
    // earlier file naming Papers, so the result also shows which of the two wins.
    config.Write("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + home.File("deep/docs") + "\"\n");
    environment.Set("XDG_CONFIG_HOME", config.Path().c_str());
    EXPECT_EQ(KSystem::GetDocumentsFolder(), home.File("deep/docs"));
    EXPECT_TRUE(IsFolder(home.File("deep/docs")));
}

TEST(DocumentsFolder, FallsBackToHomeDocumentsThenToTheProgramFolder) {
    TempFolder home;
    ScopedEnvironment environment;
    environment.Set("HOME", home.Path().c_str());
    environment.Set("XDG_CONFIG_HOME", nullptr);
    // An unquoted relative value is not accepted as a folder, so the result is Documents under
    // HOME.
    home.Write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_DOCUMENTS_DIR=relative\n");
    EXPECT_EQ(KSystem::GetDocumentsFolder(), home.File("Documents"));
    EXPECT_TRUE(IsFolder(home.File("Documents")));

    // Copied into a string because MakePath's buffer is shared with later calls. The empty name
    // leaves a trailing slash, so the fallback is expected to end in one too.
    const std::string programFolder = std::string(KSystem::MakePath(""));
    // A file where the folder should be: it cannot be made.
    TempFolder blocked;
    blocked.Write("Documents", "not a folder");
    environment.Set("HOME", blocked.Path().c_str());
    EXPECT_EQ(KSystem::GetDocumentsFolder(), programFolder);

    environment.Set("HOME", nullptr);
    EXPECT_EQ(KSystem::GetDocumentsFolder(), programFolder);
}

TEST(OpenDocument, TheFileBecomesOneEscapedUrl) {
    EXPECT_EQ(platform::FileUrl("/games/quorvant/help/index.html"), "file:///games/quorvant/help/index.html");
    // Nothing in a path can reach a command line: blanks, quotes and shell signs are escaped.
    EXPECT_EQ(platform::FileUrl("/a b/x;rm -rf ~'$(y)\".html"),
              "file:///a%20b/x%3Brm%20-rf%20~%27%24%28y%29%22.html");
    // Escaping works byte by byte: the two UTF-8 bytes of one accented letter become two escapes.
    EXPECT_EQ(platform::FileUrl("/\xC3\xA9"), "file:///%C3%A9");
}
