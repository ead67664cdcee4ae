// The eight picture sheets as the world loads them: whole cells of the right size, every cell the
// game draws filled, the cells distinct from each other, and the alpha each use needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "tests/assets/pictures_texels.h"
#include "tests/support/gl_fixture.h"

namespace {
struct SheetCase {
    const char* name;
    int cellWidth, cellHeight;
    int cells;            // the highest cell the game draws, plus one
    std::set<int> unused; // cells below that which nothing draws
};

const SheetCase kSheets[] = {
    {"images\\soldier1.png", 50, 50, 25, {}},
    {"images\\soldier2.png", 50, 50, 24, {}},
    {"images\\soldier3.png", 50, 50, 21, {1}},
    {"images\\tiles1.png", 32, 32, 63, {}},
    {"images\\tiles2.png", 32, 32, 35, {0, 1, 2, 3, 4}},
    {"images\\explode1.png", 96, 96, 16, {}},
    {"images\\pickups1.png", 32, 64, 40, {29, 31, 33, 34, 35, 36, 37, 38}},
    {"images\\pickups2.png", 32, 64, 8, {}},
};

struct Cut {
    Texels t;
    int columns = 0;
    int cw = 0, ch = 0;
    int X(int cell) const { return (cell % columns) * cw; }
    int Y(int cell) const { return (cell / columns) * ch; }
    bool Same(int a, int b) const {
        for (int y = 0; y < ch; ++y)
            if (!std::equal(t.At(X(a), Y(a) + y), t.At(X(a), Y(a) + y) + cw * 4, t.At(X(b), Y(b) + y)))
                return false;
        return true;
    }
};

Cut Load(const SheetCase& s) {
    Cut cut;
    cut.t = LoadThroughEngine(s.name);
    cut.cw = s.cellWidth;
    cut.ch = s.cellHeight;
    cut.columns = cut.t.width / s.cellWidth;
    return cut;
}

const SheetCase& SheetNamed(const std::string& name) {
    for (const SheetCase& s : kSheets)
        if (name == s.name)
            return s;
    return kSheets[0];
}

using Colour = std::array<double, 3>; // sRGB, 0 to 255

// Relative luminance, as luminance contrast ratios are measured.
double Luminance(const Colour& c) {
    double linear[3];
    for (int k = 0; k < 3; ++k) {
        const double v = c[k] / 255.0;
        linear[k] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

double ContrastRatio(const Colour& a, const Colour& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour that covers most of the given cells: the ground that the cells of a kind show.
Colour CommonColour(const Cut& cut, const std::vector<int>& cells) {
    std::map<Colour, int> counts;
    for (int c : cells)
        for (int y = 0; y < cut.ch; ++y)
            for (int x = 0; x < cut.cw; ++x) {
                const unsigned char* px = cut.t.At(cut.X(c) + x, cut.Y(c) + y);
                ++counts[{double(px[0]), double(px[1]), double(px[2])}];
            }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

class PictureSheets : public GlFixture {};
} // namespace

TEST_F(PictureSheets, HoldWholeCellsAndEveryCellTheGameDraws) {
    for (const SheetCase& s : kSheets) {
        SCOPED_TRACE(s.name);
        const Cut cut = Load(s);
        ASSERT_TRUE(cut.t.loaded);
        EXPECT_EQ(cut.t.width % s.cellWidth, 0);
        EXPECT_EQ(cut.t.height % s.cellHeight, 0);
        const int cells = cut.columns * (cut.t.height / s.cellHeight);
        ASSERT_GE(cells, s.cells);
        for (int c = 0; c < s.cells; ++c) {
            if (s.unused.count(c))
                continue;
            const Coverage cov = CoverageOf(cut.t, cut.X(c), cut.Y(c), s.cellWidth, s.cellHeight);
            EXPECT_GT(cov.opaque + cov.partial, 0) << "cell " << c << " is empty";
        }
    }
}

// A copied cell where another was meant is the slip a contact sheet hides best. A glint is its
// pick-up lit up frame by frame, so its first frame is the pick-up's picture itself; every other
// pair of cells differs.
TEST_F(PictureSheets, CellsDifferExceptTheFirstFrameOfEachGlint) {
    const std::map<int, int> glintStarts = {{43, 29}, {48, 30}, {53, 31}, {58, 40}};
    for (const SheetCase& s : kSheets) {
        SCOPED_TRACE(s.name);
        const Cut cut = Load(s);
        ASSERT_TRUE(cut.t.loaded);
        const bool tiles1 = std::string(s.name) == "images\\tiles1.png";
        for (int a = 0; a < s.cells; ++a)
            for (int b = a + 1; b < s.cells; ++b) {
                if (s.unused.count(a) || s.unused.count(b))
                    continue;
                const bool mustMatch = tiles1 && glintStarts.count(b) && glintStarts.at(b) == a;
                EXPECT_EQ(cut.Same(a, b), mustMatch) << "cells " << a << " and " << b;
            }
    }
}

// Cells that stand alone in the grid are drawn over a black field: they must cover their cell. What
// moves over other cells (soldiers, markers, the rocket, debris, blasts) must let them show through.
TEST_F(PictureSheets, CellsThatStandInTheGridAreOpaqueAndOverlaysSeeThrough) {
    struct AlphaCase {
        const char* sheet;
        std::vector<int> cells;
        bool opaque;
        int rows = 0; // rows from the top of the cell to check; 0 = all
        int fromRow = 0;
    };
    std::vector<int> standing;
    for (int c = 0; c <= 31; ++c)
        standing.push_back(c);
    for (int c : {38, 39, 40})
        standing.push_back(c);
    for (int c = 43; c <= 62; ++c)
        standing.push_back(c);
    std::vector<int> collections;
    for (int c = 0; c < 40; ++c)
        if (c != 29 && c != 31 && (c < 33 || c > 38))
            collections.push_back(c);
    const AlphaCase cases[] = {
        {"images\\tiles1.png", standing, true},
        {"images\\tiles2.png", {10, 11, 12}, true},
        // A collection covers its own cell (the lower half) and shows the cell above through the upper half.
        {"images\\pickups1.png", collections, true, 32, 32},
        {"images\\pickups2.png", {0, 1, 2, 3, 4, 5, 6, 7}, true, 32, 32},
        {"images\\pickups1.png", collections, false, 32, 0},
        {"images\\tiles1.png", {32, 33, 34, 35, 36, 37, 41, 42}, false},
        {"images\\tiles2.png",
         {5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 30, 31, 32, 33},
         false},
        {"images\\explode1.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false},
        {"images\\soldier1.png", {0, 8, 17, 24}, false},
        {"images\\soldier2.png", {0, 9, 14, 22}, false},
        {"images\\soldier3.png", {0, 10, 14, 20}, false},
    };
    std::map<std::string, Cut> loaded;
    for (const AlphaCase& a : cases) {
        SCOPED_TRACE(a.sheet);
        auto it = loaded.find(a.sheet);
        if (it == loaded.end()) {
            const SheetCase* s = nullptr;
            for (const SheetCase& k : kSheets)
                if (std::string(k.name) == a.sheet)
                    s = &k;
            ASSERT_NE(s, nullptr);
            it = loaded.emplace(a.sheet, Load(*s)).first;
        }
        const Cut& cut = it->second;
        ASSERT_TRUE(cut.t.loaded);
        for (int c : a.cells) {
            const int rows = a.rows ? a.rows : cut.ch;
            const Coverage cov = CoverageOf(cut.t, cut.X(c), cut.Y(c) + a.fromRow, cut.cw, rows);
            if (a.opaque)
                EXPECT_EQ(cov.opaque, cut.cw * rows) << "cell " << c << " lets the black field through";
            else
                EXPECT_GT(cov.clear, 0) << "cell " << c << " hides what lies under it";
        }
    }
}

// A player must find the squad at a glance: wherever a soldier stands, the outermost pixels of its
// silhouette part it from the night sky and from stone by a luminance contrast of at least 3 : 1,
// in every frame, the selection marker over its head included.
TEST_F(PictureSheets, SoldiersStandOutFromSkyAndStoneAllAround) {
    const Cut tiles = Load(SheetNamed("images\\tiles1.png"));
    ASSERT_TRUE(tiles.t.loaded);
    const std::pair<const char*, Colour> grounds[] = {
        {"sky", CommonColour(tiles, {0, 1, 2, 3, 4, 5, 6, 7})},
        {"stone", CommonColour(tiles, {8, 9, 10, 11})},
    };
    struct FigureCells {
        const char* sheet;
        int cells;
        std::set<int> skip;
    };
    // Leaving through the exit, a soldier fades into the door's light (soldier2 19-21); the
    // launcher's back-blast is smoke (soldier3 14-20): neither is meant to stand out.
    const FigureCells figures[] = {
        {"images\\soldier1.png", 25, {}},
        {"images\\soldier2.png", 24, {19, 20, 21}},
        {"images\\soldier3.png", 14, {}},
    };
    for (const FigureCells& f : figures) {
        const Cut cut = Load(SheetNamed(f.sheet));
        ASSERT_TRUE(cut.t.loaded) << f.sheet;
        for (int c = 0; c < f.cells; ++c) {
            if (f.skip.count(c))
                continue;
            // Outside the cell counts as ground: a figure cut off by its frame has no edge there.
            auto clear = [&](int x, int y) {
                return x < 0 || y < 0 || x >= cut.cw || y >= cut.ch ||
                       cut.t.Alpha(cut.X(c) + x, cut.Y(c) + y) == 0;
            };
            for (const auto& [groundName, ground] : grounds) {
                int edge = 0, weak = 0;
                double worst = 21;
                for (int y = 0; y < cut.ch; ++y)
                    for (int x = 0; x < cut.cw; ++x) {
                        if (clear(x, y))
                            continue;
                        bool outermost = false;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                outermost = outermost || clear(x + dx, y + dy);
                        if (!outermost)
                            continue;
                        // As the game blends it over the ground.
                        const unsigned char* px = cut.t.At(cut.X(c) + x, cut.Y(c) + y);
                        const double a = px[3] / 255.0;
                        Colour seen;
                        for (int k = 0; k < 3; ++k)
                            seen[k] = px[k] * a + ground[k] * (1 - a);
                        const double ratio = ContrastRatio(seen, ground);
                        ++edge;
                        weak += ratio < 3.0;
                        worst = std::min(worst, ratio);
                    }
                EXPECT_GT(edge, 0) << f.sheet << " cell " << c << " is empty";
                EXPECT_EQ(weak, 0) << f.sheet << " cell " << c << ": " << weak << " of " << edge
                                   << " edge pixels under 3:1 against the " << groundName << ", worst "
                                   << worst;
            }
        }
    }
}

// A walk offers a marker on every reachable cell, often over the exit: the movement markers are
// thin lines (no 4 x 4 patch is solid) that cover little of their cell, so a row of them stays
// light and the cells under them show through.
TEST_F(PictureSheets, MovementMarkersAreThinAndOpen) {
    const Cut cut = Load(SheetNamed("images\\tiles2.png"));
    ASSERT_TRUE(cut.t.loaded);
    for (int c : {13, 14, 15, 16, 17, 18, 31, 32}) {
        double covered = 0;
        int solidPatches = 0;
        for (int y = 0; y < cut.ch; ++y)
            for (int x = 0; x < cut.cw; ++x) {
                covered += cut.t.Alpha(cut.X(c) + x, cut.Y(c) + y) / 255.0;
                bool solid = x + 4 <= cut.cw && y + 4 <= cut.ch;
                for (int dy = 0; dy < 4 && solid; ++dy)
                    for (int dx = 0; dx < 4 && solid; ++dx)
                        solid = cut.t.Alpha(cut.X(c) + x + dx, cut.Y(c) + y + dy) == 255;
                solidPatches += solid;
            }
        EXPECT_LE(covered / (cut.cw * cut.ch), 0.16) << "cell " << c;
        EXPECT_EQ(solidPatches, 0) << "cell " << c << " has strokes 4 pixels wide";
    }
}

// Every marker in the level must read at a glance wherever it is offered: drawn at 0.7 alpha (the
// HUD's alpha off the pointer), its outline or its body stands out by a luminance contrast of at
// least 3 : 1 from every pixel of every cell picture of the grid, the exit's lit doorway included.
// The outline's colour is that of the marker's darkest 16 opaque pixels, the body's that of its
// lightest 16: an edge that blurs into grey along a hairline has no dark pixels to show.
TEST_F(PictureSheets, MarkersStandOutFromEveryCellTheyCanBeDrawnOn) {
    const Cut markers = Load(SheetNamed("images\\tiles2.png"));
    const Cut tiles = Load(SheetNamed("images\\tiles1.png"));
    ASSERT_TRUE(markers.t.loaded && tiles.t.loaded);
    struct Ground {
        const Cut* sheet;
        int cell;
    };
    std::vector<Ground> grounds;
    for (int c = 0; c <= 62; ++c)
        if (c <= 31 || (c >= 38 && c <= 40) || c >= 43)
            grounds.push_back({&tiles, c});
    for (int c : {10, 11, 12})
        grounds.push_back({&markers, c});
    constexpr double kAlpha = 0.7;
    constexpr size_t kPart = 16;
    const auto pixel = [](const Cut& cut, int cell, int x, int y) {
        const unsigned char* px = cut.t.At(cut.X(cell) + x, cut.Y(cell) + y);
        return Colour{double(px[0]), double(px[1]), double(px[2])};
    };
    for (int m : {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 30, 31, 32}) {
        std::vector<Colour> opaque;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (markers.t.At(markers.X(m) + x, markers.Y(m) + y)[3] == 255)
                    opaque.push_back(pixel(markers, m, x, y));
        ASSERT_GE(opaque.size(), 2 * kPart) << "marker " << m;
        std::sort(opaque.begin(), opaque.end(),
                  [](const Colour& a, const Colour& b) { return Luminance(a) < Luminance(b); });
        const auto mean = [&](size_t from) {
            Colour sum = {};
            for (size_t i = from; i < from + kPart; ++i)
                for (int k = 0; k < 3; ++k)
                    sum[k] += opaque[i][k] / kPart;
            return sum;
        };
        const Colour parts[] = {mean(0), mean(opaque.size() - kPart)};
        for (const Ground& g : grounds) {
            int unseen = 0;
            double worst = 21;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const Colour cell = pixel(*g.sheet, g.cell, x, y);
                    double best = 1;
                    for (const Colour& part : parts) {
                        Colour drawn;
                        for (int k = 0; k < 3; ++k)
                            drawn[k] = part[k] * kAlpha + cell[k] * (1 - kAlpha);
                        best = std::max(best, ContrastRatio(drawn, cell));
                    }
                    unseen += best < 3.0;
                    worst = std::min(worst, best);
                }
            EXPECT_EQ(unseen, 0) << "marker " << m << " on " << (g.sheet == &tiles ? "tiles1" : "tiles2")
                                 << " cell " << g.cell << ": " << unseen << " pixels under 3:1, worst "
                                 << worst;
        }
    }
}
