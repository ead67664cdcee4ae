// Parsing melodies and rhythms, with every bar checked for its length so a slip of the pen is a
// build error that names the line, not a tune that drifts out of time.
#include "tools/sound/pattern.h"

#include <cctype>
#include <cmath>

namespace {
// Semitones above C of the note letters a to g.
constexpr int kLetterOffset[7] = {9, 11, 0, 2, 4, 5, 7};

// "c#5", "eb4", "a3" -> MIDI key (c4 = 60); -1 when malformed.
int ParseKey(const std::string& word) {
    // A letter alone has no octave and is refused, which also makes the read of word[1] below
    // valid.
    if (word.size() < 2 || word[0] < 'a' || word[0] > 'g')
        return -1;
    // For "eb4" the letter gives 4, the flat makes it 3, and the octave adds 12 * 5, so the key is
    // 63. The lowest name, "cb0", gives 11, so -1 cannot be mistaken for a key.
    int key = kLetterOffset[word[0] - 'a'];
    size_t i = 1;
    // A 'b' in second place is a flat even after the note b: "bb3" is 11 - 1 + 48 = 58.
    if (word[i] == '#' || word[i] == 'b') {
        key += word[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one digit must be left, so octaves run from 0 to 9 and "c10" is refused.
    if (i + 1 != word.size() || !std::isdigit(static_cast<unsigned char>(word[i])))
        return -1;
    return key + 12 * (word[i] - '0' + 1);
}
} // namespace

// Counts the bar only once its length is right, so bars + 1 in the message is the number of the
// bar being closed. The small tolerance absorbs rounding when fractional lengths are summed. A bar
// line with nothing before it fails too, as it closes a bar of 0 steps.
bool Pattern::CloseBar(const SourceText& text, int line, float& inBar, int stepsPerBar) {
    if (std::fabs(inBar - static_cast<float>(stepsPerBar)) > 1e-3f)
        return text.Fail(line, "bar " + std::to_string(bars + 1) + " holds " + std::to_string(inBar) +
                                   " steps, not " + std::to_string(stepsPerBar));
    ++bars;
    inBar = 0.0f;
    return true;
}

// Adds to bars and events without clearing them, so a Pattern is meant for one parse. After a
// failure the events read so far stay in it.
bool Pattern::ParseMelody(const SourceText& text, const std::vector<SourceLine>& body, int stepsPerBar) {
    // The duration lives outside both loops, so a length carries over to later words, bars and
    // lines until another is given; the first words use 4 steps.
    float position = 0.0f, inBar = 0.0f, duration = 4.0f;
    size_t lastChord = 0; // index of the first event of the last chord, for ties
    bool haveChord = false;
    int line = 0;
    for (const SourceLine& source : body) {
        line = source.number;
        for (const std::string& word : source.words) {
            if (word == "|") {
                if (!CloseBar(text, line, inBar, stepsPerBar))
                    return false;
                continue;
            }
            std::string head = word;
            // Unlike the duration, these start afresh with each word, so an accent affects only
            // its own note or chord.
            float velocity = 0.75f, gateShare = 0.85f;
            // Marks are peeled off the end, so they must follow the length, as in "e5:2>". Reading
            // goes from right to left: if two marks set the same value, the leftmost wins.
            while (!head.empty() &&
                   (head.back() == '>' || head.back() == '\'' || head.back() == '?' || head.back() == '~')) {
                const char mark = head.back();
                if (mark == '>')
                    velocity = 1.0f;
                else if (mark == '?')
                    velocity = 0.5f;
                else if (mark == '\'')
                    gateShare = 0.45f;
                else
                    gateShare = 1.0f;
                head.pop_back();
            }
            const size_t colon = head.find(':');
            if (colon != std::string::npos) {
                if (!SourceText::ToFloat(head.substr(colon + 1), duration) || duration <= 0.0f)
                    return text.Fail(line, "bad length in \"" + word + "\"");
                head.resize(colon);
            }
            // Tested before anything is stored, so no single word crosses a bar line; a longer
            // note is continued with a tie in the next bar.
            if (inBar + duration > static_cast<float>(stepsPerBar) + 1e-3f)
                return text.Fail(line, "\"" + word + "\" runs over the bar line");
            // A rest still advances the time below, but it ends the chord, so a tie cannot stretch
            // a note across the gap.
            if (head == "r") {
                haveChord = false;
            } else if (head == "-") {
                if (!haveChord)
                    return text.Fail(line, "a tie \"-\" needs a note before it");
                // Lengthens the notes of the last chord together and adds no event: "c4+e4:4 |
                // -:4" leaves two events of 8 steps each, with their own velocity and gate share.
                for (size_t i = lastChord; i < events.size(); ++i)
                    events[i].steps += duration;
            } else {
                lastChord = events.size();
                haveChord = true;
                size_t begin = 0;
                // The test includes the end of the text, so the empty name after the plus in "c4+"
                // still reaches ParseKey and is refused rather than dropped.
                while (begin <= head.size()) {
                    const size_t plus = head.find('+', begin);
                    const std::string name =
                        head.substr(begin, plus == std::string::npos ? std::string::npos : plus - begin);
                    const int key = ParseKey(name);
                    if (key < 0)
                        return text.Fail(line, "\"" + word + "\" is not a note (like c5, f#4, bb3, or r)");
                    PatternEvent event;
                    // Notes of a chord share one start, as the position moves on only after the
                    // last of them.
                    event.step = position;
                    event.steps = duration;
                    event.key = key;
                    event.velocity = velocity;
                    event.gateShare = gateShare;
                    events.push_back(event);
                    if (plus == std::string::npos)
                        break;
                    begin = plus + 1;
                }
            }
            position += duration;
            inBar += duration;
        }
    }
    // The last bar line may be left out. If it was written, inBar is already 0 and the bar is not
    // counted twice.
    if (inBar > 0.0f && !CloseBar(text, line, inBar, stepsPerBar))
        return false;
    if (bars == 0)
        return text.Fail(line, "a melody needs at least one bar");
    return true;
}

// Time comes from the characters alone: spaces and line breaks between words take no steps, so
// "X.x. xxo." is 8 steps long. Hits keep the default key of -1.
bool Pattern::ParseRhythm(const SourceText& text, const std::vector<SourceLine>& body, int stepsPerBar) {
    float inBar = 0.0f;
    int position = 0, line = 0;
    for (const SourceLine& source : body) {
        line = source.number;
        for (const std::string& word : source.words) {
            if (word == "|") {
                if (!CloseBar(text, line, inBar, stepsPerBar))
                    return false;
                continue;
            }
            for (const char mark : word) {
                PatternEvent event;
                event.step = static_cast<float>(position);
                switch (mark) {
                case '.':
                    break;
                case 'X':
                    event.velocity = 1.0f;
                    events.push_back(event);
                    break;
                case 'x':
                    events.push_back(event);
                    break;
                case 'o': // ghost note
                    event.velocity = 0.35f;
                    events.push_back(event);
                    break;
                case 'f': // flam: a soft grace stroke just before the main one
                    event.velocity = 0.3f;
                    // On step 5 the grace stroke falls at 4.85, still after the last stroke of a
                    // buzz on step 4, so events stay in time order. On step 0 it falls at -0.15,
                    // before the pattern's start.
                    event.step -= 0.15f;
                    events.push_back(event);
                    event.step += 0.15f;
                    event.velocity = 0.85f;
                    events.push_back(event);
                    break;
                case 'r': // two strokes in the step
                case 'z': // three strokes: a buzz
                    // Splits the step evenly, each stroke a little louder: on step 4, 'r' gives 4
                    // and 4.5 at velocities 0.45 and 0.55, and 'z' adds a third stroke at 0.65.
                    for (int k = 0, n = mark == 'r' ? 2 : 3; k < n; ++k) {
                        event.step =
                            static_cast<float>(position) + static_cast<float>(k) / static_cast<float>(n);
                        event.velocity = 0.45f + 0.1f * static_cast<float>(k);
                        events.push_back(event);
                    }
                    break;
                default:
                    return text.Fail(line, std::string("unknown drum mark '") + mark + "' (X x o f r z .)");
                }
                ++position;
                inBar += 1.0f;
                // Whole steps add up exactly in a float, so no tolerance is needed here.
                if (inBar > static_cast<float>(stepsPerBar))
                    return text.Fail(line, "\"" + word + "\" runs over the bar line");
            }
        }
    }
    if (inBar > 0.0f && !CloseBar(text, line, inBar, stepsPerBar))
        return false;
    if (bars == 0)
        return text.Fail(line, "a rhythm needs at least one bar");
    return true;
}
