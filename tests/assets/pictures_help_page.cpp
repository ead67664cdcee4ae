// The help page as it lies beside the program: it works offline (every picture it shows lies
// beside it and loads; it names nothing on a network).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/system.h"
#include "tests/assets/pictures_texels.h"
#include "tests/support/gl_fixture.h"

namespace {
std::string ReadFile(const std::string& name) {
    KSystem::Init();
    std::ifstream in(KSystem::MakePath(name.c_str()), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HelpPage : public GlFixture {};
} // namespace

TEST_F(HelpPage, ShowsOnlyPicturesBesideItAndNamesNoNetwork) {
    const std::string page = ReadFile("help\\index.html");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.find("http:"), std::string::npos);
    EXPECT_EQ(page.find("https:"), std::string::npos);
    EXPECT_EQ(page.find("{{"), std::string::npos) << "a placeholder of the template is left";
    const std::regex source("src=\"([^\"]*)\"");
    int pictures = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), source); it != std::sregex_iterator();
         ++it) {
        const std::string file = (*it)[1];
        SCOPED_TRACE(file);
        EXPECT_EQ(file.find('/'), std::string::npos) << "not beside the page";
        const Texels t = LoadThroughEngine("help\\" + file);
        EXPECT_TRUE(t.loaded);
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}
