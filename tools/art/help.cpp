// Builds "help/index.html" and the cell pictures it shows, each cut from its finished sheet and
// enlarged twice, pixel for pixel.
#include "tools/art/help.h"

#include <fstream>
#include <sstream>

namespace {
// Copies the help template to the output page, turning each {{...}} placeholder into an img tag
// and a picture file. BuildHelp checks a placeholder, has WriteCell cut and save the cell, then
// appends the tag. The zoom sets both the picture's size and the tag's width and height, so they
// agree. The first error stops the run before the page is written, though pictures already saved
// stay.
constexpr int kZoom = 2;

bool WriteCell(const Sheet& sheet, int cell, const std::string& path) {
    const int w = sheet.CellWidth(), h = sheet.CellHeight();
    Sheet picture(path, w * kZoom, h * kZoom, 1, 1);
    picture.Draw([&](cairo_t* cr) {
        cairo_scale(cr, kZoom, kZoom);
        // The negative offset brings the wanted cell to the origin: with 10 columns, cell 23
        // shifts the sheet by 3 widths and 2 heights. The scale must already be set, as cairo
        // fixes the source to the current coordinates here.
        cairo_set_source_surface(cr, sheet.Surface(), -(cell % sheet.Columns()) * w,
                                 -(cell / sheet.Columns()) * h);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    });
    return picture.WritePng(path);
}
} // namespace

bool BuildHelp(Art& art) {
    const std::string source = art.assets + "/help/index.html";
    std::ifstream in(source);
    if (!in) {
        art.error = "cannot read " + source;
        return false;
    }
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    std::string page;
    size_t at = 0;
    for (size_t open; (open = text.find("{{", at)) != std::string::npos;) {
        const size_t close = text.find("}}", open);
        if (close == std::string::npos) {
            art.error = source + ": unclosed {{";
            return false;
        }
        page += text.substr(at, open - at);
        std::istringstream words(text.substr(open + 2, close - open - 2));
        std::string kind, name, file;
        // A missing number leaves -1, which the range check below rejects.
        int cell = -1;
        words >> kind >> name >> file >> cell;
        const Sheet* sheet = art.Find(file);
        if (kind != "img" || !sheet || cell < 0 || cell >= sheet->Cells()) {
            art.error = source + ": bad picture " + text.substr(open, close + 2 - open);
            return false;
        }
        if (!WriteCell(*sheet, cell, art.output + "/help/" + name + ".png")) {
            art.error = "cannot write help/" + name + ".png";
            return false;
        }
        page += "<img src=\"" + name + ".png\" width=\"" + std::to_string(sheet->CellWidth() * kZoom) +
                "\" height=\"" + std::to_string(sheet->CellHeight() * kZoom) + "\" alt=\"" + name + "\">";
        at = close + 2;
    }
    page += text.substr(at);
    std::ofstream out(art.output + "/help/index.html", std::ios::binary);
    out << page;
    // A failed open also sets the stream's fail state, so this test covers it too.
    if (!out) {
        art.error = "cannot write help/index.html";
        return false;
    }
    return true;
}
