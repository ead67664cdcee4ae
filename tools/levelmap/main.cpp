// levelmap: turns the built-in levels' map sources into the level texts the game compiles in.
// A source holds the level's text with "map=@" in place of the numbers, then its rows drawn one
// character a cell, so that a level can be read and designed as the picture it is.
//   levelmap OUT.txt SOURCE...     writes every level, one a line, as a raw string literal
// A source error names the file and line and leaves no output behind.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The map value of each cell character.
const std::map<char, int> kLegend = {
    {'.', 0},    {'#', 1},    {'%', 2},    {'c', 3},    {'x', 4},    {'L', 5},    {'6', 6},
    {'f', 7},    {'X', 8},    {'O', 9},    {'B', 10},   {'E', 2500}, {'_', 2501}, {'a', 2502},
    {'b', 2503}, {'r', 2504}, {'k', 2505}, {'^', 2506}, {'S', 5000}, {'*', 5001},
};

bool Fail(const std::string& file, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, what.c_str());
    return false;
}

// The whole-number value of field key in the text, or -1.
int FieldValue(const std::string& text, const std::string& key) {
    const std::string tag = key + "=";
    size_t start = tag.size();
    if (text.compare(0, tag.size(), tag) != 0) {
        const size_t at = text.find("&" + tag);
        if (at == std::string::npos)
            return -1;
        start = at + 1 + tag.size();
    }
    const std::string value = text.substr(start, text.find('&', start) - start);
    if (value.empty() || value.size() > 4 || value.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(value);
}

bool ReadSource(const std::string& file, std::string& level) {
    std::ifstream in(file);
    if (!in)
        return Fail(file, 0, "cannot be read");
    std::string head;
    if (!std::getline(in, head))
        return Fail(file, 1, "is empty");
    const size_t hole = head.find("&map=@&");
    if (hole == std::string::npos || head.find('@', hole + 6) != std::string::npos)
        return Fail(file, 1, "needs exactly one \"&map=@&\" where the map goes");
    const int width = FieldValue(head, "width");
    const int height = FieldValue(head, "height");
    if (width < 1 || height < 1)
        return Fail(file, 1, "needs a width and a height of at least 1");
    std::string numbers;
    std::string row;
    int rows = 0;
    while (std::getline(in, row)) {
        const int line = rows + 2;
        if (row.empty())
            return Fail(file, line, "empty line inside the map");
        if (static_cast<int>(row.size()) != width)
            return Fail(file, line,
                        "row of " + std::to_string(row.size()) + " cells, the level is " +
                            std::to_string(width) + " wide");
        for (char c : row) {
            const auto value = kLegend.find(c);
            if (value == kLegend.end())
                return Fail(file, line, std::string("unknown cell '") + c + "'");
            numbers += (numbers.empty() ? "" : ",") + std::to_string(value->second);
        }
        ++rows;
    }
    if (rows != height)
        return Fail(file, rows + 2,
                    std::to_string(rows) + " rows, the level is " + std::to_string(height) + " high");
    level = head.substr(0, hole) + "&map=" + numbers + head.substr(hole + 6);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: levelmap OUT.txt SOURCE...\n");
        return 2;
    }
    std::ostringstream out;
    out << "R\"qv(\n";
    for (int i = 2; i < argc; ++i) {
        std::string level;
        if (!ReadSource(argv[i], level))
            return 1;
        out << level << '\n';
    }
    out << ")qv\"\n";
    const std::string path = argv[1];
    const std::string partial = path + ".part";
    {
        std::ofstream file(partial, std::ios::binary);
        file << out.str();
        if (!file.flush()) {
            std::fprintf(stderr, "levelmap: cannot write %s\n", partial.c_str());
            std::remove(partial.c_str());
            return 1;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "levelmap: cannot write %s\n", path.c_str());
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
