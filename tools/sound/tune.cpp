// Reading a tune: the settings, the voices, the instrument blocks (also from the shared file it
// names), the melody and rhythm blocks, the sections and the song order.
#include "tools/sound/tune.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {
// Builds a Tune in one pass from top to bottom. ParseFile looks at the first word of a line: a
// block head has its body collected and parsed as a unit, and other lines add a voice, load
// instruments, extend the song or change a setting. Names are turned at once into indices into
// vectors that only grow, so instruments must come before voices, voices and patterns before
// sections, and sections before the song line. A false return goes straight up to Parse, and
// whatever was read before it stays in the members.
float FromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// Leaving out '*', '+' and '-' is what lets ParseSection cut a reference such as "riff+2*3" at
// those signs without splitting a name. The cast matters because isalnum is undefined for negative
// char values.
bool ValidName(const std::string& name) {
    for (const char c : name) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    }
    return !name.empty();
}

// The lines after index `head` up to its "end"; false when "end" is missing.
bool Block(const std::vector<SourceLine>& lines, size_t head, std::vector<SourceLine>& body, size_t& next) {
    // The first "end" closes the block, so blocks cannot nest. An empty body still counts as
    // success, and next is set only when an "end" is found.
    body.clear();
    for (size_t i = head + 1; i < lines.size(); ++i) {
        if (lines[i].words[0] == "end") {
            next = i + 1;
            return true;
        }
        body.push_back(lines[i]);
    }
    return false;
}
} // namespace

// Expects a freshly constructed Tune, since the parsers append to the members and clear none of
// them. The song and the voices can be checked only after the whole file, as their lines may stand
// anywhere that the naming order allows.
bool Tune::Parse(const SourceText& text) {
    if (!ParseFile(text, false))
        return false;
    const int line = text.Lines().empty() ? 1 : text.Lines().back().number;
    if (song.empty())
        return text.Fail(line, "a tune needs a \"song\" line naming its sections");
    if (voices.empty())
        return text.Fail(line, "a tune needs a voice");
    return true;
}

// Runs once for the tune itself and once more for each shared file it names, with instrumentsOnly
// set for the latter. Both passes fill the same instruments vector, so voices find shared and
// local instruments alike.
bool Tune::ParseFile(const SourceText& text, bool instrumentsOnly) {
    const std::vector<SourceLine>& lines = text.Lines();
    std::vector<SourceLine> body;
    for (size_t i = 0; i < lines.size();) {
        const SourceLine& line = lines[i];
        const std::string& key = line.words[0];
        const bool block = key == "instrument" || key == "melody" || key == "rhythm" || key == "section";
        if (block) {
            if (line.words.size() != 2 || !ValidName(line.words[1]))
                return text.Fail(line.number, "\"" + key + "\" wants one name of letters, digits and _");
            if (instrumentsOnly && key != "instrument")
                return text.Fail(line.number, "an instruments file holds only instrument blocks");
            size_t next = 0;
            if (!Block(lines, i, body, next))
                return text.Fail(line.number, "\"" + key + " " + line.words[1] + "\" has no \"end\"");
            const std::string& name = line.words[1];
            if (key == "instrument") {
                Instrument instrument(name);
                for (const SourceLine& layerLine : body) {
                    Layer layer;
                    if (layerLine.words[0] != "layer")
                        return text.Fail(layerLine.number, "an instrument holds only layer lines");
                    if (!layer.Parse(text, layerLine))
                        return false;
                    instrument.Add(layer);
                }
                if (instrument.Empty())
                    return text.Fail(line.number, "instrument " + name + " has no layer");
                instruments.push_back(instrument);
            } else if (key == "section") {
                if (!ParseSection(text, name, body))
                    return false;
            } else {
                // Melodies and rhythms share one set of names, because a section refers to a
                // pattern without saying which kind it is.
                for (const std::string& known : patternNames) {
                    if (known == name)
                        return text.Fail(line.number, "a second pattern named " + name);
                }
                // beats * steps is the length of a bar in steps, 4 * 4 = 16 by default, and Render
                // uses the same product to place the events.
                Pattern pattern;
                const bool ok = key == "melody" ? pattern.ParseMelody(text, body, beats * steps)
                                                : pattern.ParseRhythm(text, body, beats * steps);
                if (!ok)
                    return false;
                // patternNames and patterns run in parallel: ParseSection finds an index in one
                // and uses it in the other, so they must grow together.
                patternNames.push_back(name);
                patterns.push_back(pattern);
            }
            i = next;
            continue;
        }
        // This also turns away an "instruments" line inside a shared file, so the recursion below
        // stops after one level and two files cannot include each other forever.
        if (instrumentsOnly)
            return text.Fail(line.number, "an instruments file holds only instrument blocks");
        // Stepping on here lets the branches below simply continue; a block moves i past its "end"
        // instead.
        ++i;
        if (key == "voice") {
            if (!ParseVoice(text, line))
                return false;
            continue;
        }
        if (key == "instruments") {
            if (line.words.size() != 2)
                return text.Fail(line.number, "\"instruments\" wants one file name");
            // The name is taken relative to the tune's own directory: "band.txt" named in
            // "music/a.txt" opens "music/band.txt". Without a slash in the path, the name is used
            // as it stands.
            const std::string& path = text.Path();
            const size_t slash = path.find_last_of('/');
            SourceText shared;
            if (!shared.Load((slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                             line.words[1]))
                return false;
            if (!ParseFile(shared, true))
                return false;
            continue;
        }
        if (key == "song") {
            for (size_t w = 1; w < line.words.size(); ++w) {
                // sections.size() stands for "not found". A section may be named repeatedly, so
                // "song a a b" stores 0, 0, 1 when a and b are the first two sections, and a
                // further song line appends to the order.
                size_t found = sections.size();
                for (size_t s = 0; s < sections.size(); ++s) {
                    if (sections[s].name == line.words[w])
                        found = s;
                }
                if (found == sections.size())
                    return text.Fail(line.number,
                                     "no section named " + line.words[w] + " before the song line");
                song.push_back(found);
            }
            continue;
        }
        std::vector<float> v(line.words.size() - 1);
        for (size_t w = 1; w < line.words.size(); ++w) {
            if (!SourceText::ToFloat(line.words[w], v[w - 1]))
                return text.Fail(line.number, "\"" + key + "\" wants numbers");
        }
        // Each test below checks the count before it reads v, which may be empty. A value out of
        // range falls through the whole chain to the message at its end.
        const auto count = [&](size_t n) { return v.size() == n; };
        // beats and steps are refused once a pattern or section exists, because patterns already
        // read were laid out with the old bar length.
        if (key == "tempo" && count(1) && v[0] >= 40.0f && v[0] <= 240.0f)
            tempo = v[0];
        else if (key == "beats" && count(1) && v[0] >= 1.0f && v[0] <= 16.0f && sections.empty() &&
                 patterns.empty())
            beats = static_cast<int>(v[0]);
        else if (key == "steps" && count(1) && v[0] >= 1.0f && v[0] <= 16.0f && sections.empty() &&
                 patterns.empty())
            steps = static_cast<int>(v[0]);
        else if (key == "seed" && count(1))
            seed = static_cast<uint32_t>(static_cast<int>(v[0]));
        else if (key == "humanize" && count(2) && v[0] >= 0.0f && v[0] < 0.05f && v[1] >= 0.0f &&
                 v[1] < 0.5f) {
            // jitter is in seconds, as Render multiplies it by the sample rate; velocityJitter is
            // a share of the note's velocity.
            jitter = v[0];
            velocityJitter = v[1];
        } else if (key == "reverb" && count(3) && v[0] >= 0.0f && v[0] <= 1.0f && v[1] >= 0.0f &&
                   v[1] <= 1.0f) {
            // The level arrives in dB and is kept as a factor, so -20 becomes 0.1. Without a
            // reverb line it stays 0, and Render skips the room.
            roomSize = v[0];
            roomDamping = v[1];
            roomLevel = FromDb(v[2]);
        } else if (key == "quality" && count(1) && v[0] >= -0.1f && v[0] <= 1.0f)
            quality = v[0];
        else if (key == "peak" && count(1) && v[0] < 0.0f)
            peakDb = v[0];
        else
            return text.Fail(line.number,
                             "unknown setting, wrong count or value out of range: \"" + key + "\"");
    }
    return true;
}

bool Tune::ParseVoice(const SourceText& text, const SourceLine& line) {
    const std::vector<std::string>& w = line.words;
    // The three fixed words plus key and value pairs make an odd count; an even one means a key
    // without its value.
    if (w.size() < 3 || w.size() % 2 == 0 || !ValidName(w[1]))
        return text.Fail(line.number, "voice <name> <instrument> [gain dB] [pan p] [send dB] [transpose n]");
    Voice voice;
    voice.name = w[1];
    // The search does not stop at the first match, so of several instruments with one name the
    // latest read so far wins.
    voice.instrument = instruments.size();
    for (size_t i = 0; i < instruments.size(); ++i) {
        if (instruments[i].Name() == w[2])
            voice.instrument = i;
    }
    if (voice.instrument == instruments.size())
        return text.Fail(line.number, "no instrument named " + w[2] + " (the instruments line comes first)");
    for (size_t i = 3; i + 1 < w.size(); i += 2) {
        float value = 0.0f;
        if (!SourceText::ToFloat(w[i + 1], value))
            return text.Fail(line.number, "\"" + w[i] + "\" wants a number");
        // -6 dB becomes about 0.5. A voice without "send" keeps the factor 0 and feeds nothing to
        // the room, whereas "send 0" feeds it at factor 1.
        if (w[i] == "gain")
            voice.gain = FromDb(value);
        else if (w[i] == "pan" && value >= -1.0f && value <= 1.0f)
            voice.pan = value;
        else if (w[i] == "send")
            voice.send = FromDb(value);
        else if (w[i] == "transpose" && std::fabs(value) <= 48.0f)
            voice.transpose = static_cast<int>(value);
        else
            return text.Fail(line.number, "unknown voice key or value out of range: \"" + w[i] + "\"");
    }
    for (const Voice& known : voices) {
        if (known.name == voice.name)
            return text.Fail(line.number, "a second voice named " + voice.name);
    }
    voices.push_back(voice);
    return true;
}

// Each line: a voice, then patterns played one after another; "name*3" repeats, "name+2" or
// "name-5" transposes by semitones, "rest" is one silent bar.
bool Tune::ParseSection(const SourceText& text, const std::string& name,
                        const std::vector<SourceLine>& body) {
    Section section;
    section.name = name;
    for (const Section& known : sections) {
        if (known.name == name)
            return text.Fail(body.empty() ? 1 : body[0].number, "a second section named " + name);
    }
    for (const SourceLine& line : body) {
        size_t voice = voices.size();
        for (size_t v = 0; v < voices.size(); ++v) {
            if (voices[v].name == line.words[0])
                voice = v;
        }
        if (voice == voices.size())
            return text.Fail(line.number, "no voice named " + line.words[0]);
        // Every line starts again at bar 0, which is how voices are stacked to sound together.
        int bar = 0;
        for (size_t w = 1; w < line.words.size(); ++w) {
            std::string ref = line.words[w];
            int times = 1, transpose = 0;
            // The repeat is cut off first and the transposition second, so "riff+2*3" reads as
            // riff, up 2, three times, while "riff*3+2" fails as a bad repeat.
            const size_t star = ref.find('*');
            if (star != std::string::npos) {
                if (!SourceText::ToInt(ref.substr(star + 1), times) || times < 1 || times > 64)
                    return text.Fail(line.number, "bad repeat in \"" + line.words[w] + "\"");
                ref.resize(star);
            }
            const size_t sign = ref.find_first_of("+-");
            if (sign != std::string::npos) {
                if (!SourceText::ToInt(ref.substr(sign), transpose) || std::abs(transpose) > 48)
                    return text.Fail(line.number, "bad transposition in \"" + line.words[w] + "\"");
                ref.resize(sign);
            }
            if (ref == "rest") {
                bar += times;
                continue;
            }
            size_t pattern = patterns.size();
            for (size_t p = 0; p < patternNames.size(); ++p) {
                if (patternNames[p] == ref)
                    pattern = p;
            }
            if (pattern == patterns.size())
                return text.Fail(line.number, "no melody or rhythm named " + ref + " before this section");
            // With a two bars long and b one, "a*2 rest b" places a at bars 0 and 2, rests in bar
            // 4 and places b at bar 5, ending at 6.
            for (int t = 0; t < times; ++t) {
                section.placements.push_back({voice, pattern, transpose, bar});
                bar += patterns[pattern].Bars();
            }
        }
        // The longest line sets the length; shorter ones are silent for the remainder.
        section.bars = std::max(section.bars, bar);
    }
    // Render divides by the song's total bars, so a section without length must not get through.
    if (section.bars == 0)
        return text.Fail(body.empty() ? 1 : body[0].number, "section " + name + " plays nothing");
    sections.push_back(section);
    return true;
}
