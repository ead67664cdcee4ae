// PNG writing in the platform layer, read back through the platform's own decoder.
#include "platform/image_file.h"
#include "platform/image_writer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Saves small RGBA images into a temporary folder and checks both answers of the writer: a 3 by 2
// picture decodes to the same bytes, and a zero width, null pixels or a missing folder make the
// save return false.
TEST(ImageWriter, PixelsComeBackAsWritten) {
    TempFolder folder;
    // The blue pixel has alpha 0 yet keeps its colour, so premultiplying or clearing hidden pixels
    // would be noticed.
    const std::vector<unsigned char> pixels = {
        255, 0, 0, 255, 0,   255, 0,  128, 0, 0, 255, 0, //
        1,   2, 3, 255, 200, 100, 50, 255, 9, 8, 7,   255,
    };
    const std::string path = folder.File("three_by_two.png");
    ASSERT_TRUE(platform::SaveRgbaPng(path.c_str(), 3, 2, pixels.data()));
    const platform::ImageFile image(path, platform::ImageType::Png);
    ASSERT_EQ(image.GetWidth(), 3);
    ASSERT_EQ(image.GetHeight(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            for (int k = 0; k < 4; ++k) {
                // Rows follow each other without padding, four bytes a pixel: x 1, y 1 starts at
                // (1 * 3 + 1) * 4 = 16, the value 200.
                EXPECT_EQ(image.GetPixel(x, y)[k], pixels[(y * 3 + x) * 4 + k]) << x << "," << y << "," << k;
            }
        }
    }
}

TEST(ImageWriter, RefusesWhatItCannotWrite) {
    TempFolder folder;
    const unsigned char pixel[4] = {1, 2, 3, 4};
    EXPECT_FALSE(platform::SaveRgbaPng(folder.File("zero.png").c_str(), 0, 1, pixel));
    EXPECT_FALSE(platform::SaveRgbaPng(folder.File("none.png").c_str(), 1, 1, nullptr));
    EXPECT_FALSE(platform::SaveRgbaPng(folder.File("no/such/folder.png").c_str(), 1, 1, pixel));
}

} // namespace
