/*
 * Builds the list of sounds from the statements of all the texts, in order. Statements act on what
 * came before: parts and chords go to the latest sound, and a part uses the key, voices and chords
 * already set. Notes are worked out as soon as a part is read, so a later key statement does not
 * change them. The key and the voices outlast the sound and the file they were set in. Faults are
 * thrown with the place of the statement or, where known, of the bar.
 */
#include "art/sound/parser.h"

#include "art/sound/words.h"

#include <algorithm>

namespace zingaroo::art {
namespace {

// Not a score's to choose: this is what matches the music between machines.
constexpr double musicLoudness = -21;
// Music takes its loudness, peak and tail from these constants, while an effect may set its own.
constexpr double musicPeak = -7;
constexpr double musicTail = 2.5;

constexpr int drumBank = 128;

/// General MIDI percussion.
const std::map<std::string_view, int> drumPitches = {
    {"kick", 36},     {"rim", 37},        {"snare", 38},    {"clap", 39},       {"swirl", 40},   {"lowtom", 41},
    {"hat", 42},      {"pedalhat", 44},   {"tom", 45},      {"openhat", 46},    {"crash", 49},   {"ride", 51},
    {"china", 52},    {"tambourine", 54}, {"splash", 55},   {"cowbell", 56},    {"cymbals", 57}, {"bongo", 60},
    {"slap", 62},     {"conga", 63},      {"lowconga", 64}, {"maracas", 70},    {"claves", 75},  {"block", 76},
    {"lowblock", 77}, {"triangle", 81},   {"shaker", 82},   {"sleighbells", 83}};

/// Spells a bar of strokes such as "X.xo" in ordinary steps.
WrittenBar drumSteps(const WrittenBar& bar) {
    // Rests and strokes are the whole alphabet; there is no sign for a hold. "X.xo" becomes the
    // steps "x!", ".", "x" and "x?".
    static const std::map<char, std::string> strokes = {{'X', "x!"}, {'x', "x"}, {'o', "x?"}, {'.', "."}};
    WrittenBar spelled{bar.where, {}};
    // Groups are joined, so spaces within a drum bar are for the reader alone: "X.xo X.xo" is
    // eight steps.
    for (const auto& group : bar.steps)
        for (const char stroke : group) {
            if (!strokes.contains(stroke))
                throw ScoreError(bar.where, "unknown stroke in '" + group + "'");
            spelled.steps.push_back(strokes.at(stroke));
        }
    return spelled;
}

class Parser {
public:
    void read(const Statement& statement) {
        const Words words(statement.words.begin(), statement.words.end());
        const auto keyword = words.front();
        const bool takesBars = keyword == "chords" || keyword == "part" || keyword == "drum";
        // The two sides are equal just when bars are missing where they are needed, or present
        // where they are not.
        if (takesBars == statement.bars.empty())
            reject(takesBars ? "bars must follow" : "bars cannot follow", keyword);
        if (keyword == "key") {
            if (words.size() != 3)
                reject("a tonic and a mode must follow", keyword);
            // Replaces any earlier key for the parts that follow. The exact word count above means
            // no options are left to deal with.
            key_ = parseKey(words[1], words[2]);
            return;
        }

        // Chords belong to the current sound and have no name, so their options start right after
        // the keyword.
        const std::size_t headLength = keyword == "chords" ? 1 : 2;
        if (words.size() < headLength)
            reject("a name must follow", keyword);
        const auto name = words[headLength - 1];
        Options options{std::span(words).subspan(headLength)};
        if (keyword == "voice")
            readVoice(name, options);
        else if (keyword == "music")
            readMusic(statement, name, options);
        else if (keyword == "effect")
            readEffect(statement, name, options);
        else if (keyword == "chords")
            readChords(statement);
        else if (keyword == "part")
            readPart(statement, name, options);
        else if (keyword == "drum")
            readDrum(statement, name, options);
        else if (keyword == "double")
            readDouble(statement, name, options);
        else
            reject("unknown statement", keyword);
        // Comes after the handlers, which have by then taken the options they know.
        options.finish();
    }

    const std::vector<Sound>& sounds() const { return sounds_; }

private:
    void readVoice(std::string_view name, Options& options) {
        // A voice named "kit" defaults to the drum bank, others to bank 0. The program has no
        // default.
        const Voice voice{.bank = options.integer("bank", name == "kit" ? drumBank : 0, 0, drumBank),
                          .program = parseInteger(options.require("program"), 0, 127),
                          .floor = parsePitch(options.take("from").value_or("C4")),
                          .pan = options.number("pan", 0, -1, 1)};
        // `emplace` leaves an existing voice as it is, so a second definition is an error and not
        // a change.
        if (!voices_.emplace(name, voice).second)
            reject("voice defined twice", name);
    }

    // The reference returned is valid until the next sound is added. The sound joins the list
    // before its options are read; a bad option throws, which abandons the whole parse.
    Sound& addSound(const Statement& statement, std::string_view name, Options& options) {
        if (std::ranges::count(sounds_, name, &Sound::name) > 0)
            reject("sound defined twice", name);
        Sound& added = sounds_.emplace_back();
        added.where = statement.where;
        added.name = name;
        added.tempo = parseNumber(options.require("tempo"), 30, 1200);
        added.bars = options.integer("bars", 1, 1, 64);
        added.beatsPerBar = options.integer("beats", 4, 1, 12);
        added.swing = options.number("swing", 0.5, 0.5, 0.75);
        added.room = options.number("room", 0.3, 0, 1);
        return added;
    }

    void readMusic(const Statement& statement, std::string_view name, Options& options) {
        Sound& music = addSound(statement, name, options);
        // Music is stereo and loops without being asked; an effect stays mono and loops only with
        // the option.
        music.stereo = music.loop = true;
        music.tail = musicTail;
        music.loudness = musicLoudness;
        music.peak = musicPeak;
    }

    void readEffect(const Statement& statement, std::string_view name, Options& options) {
        Sound& effect = addSound(statement, name, options);
        effect.loop = options.take("loop").has_value();
        effect.tail = options.number("tail", 0.5, 0, 5);
        effect.loudness = options.number("loudness", -22, -60, -6);
        effect.peak = options.number("peak", -11, -40, -1);
    }

    void readChords(const Statement& statement) {
        Sound& current = sound();
        // Parts read the chords while their notes are worked out, so chords added afterwards would
        // neither place nor check those notes.
        if (!current.chords.empty() || !current.parts.empty())
            reject("chords come once, before the parts of", current.name);
        // Chord bars do not repeat to fill the sound as the bars of a part do.
        if (std::ssize(statement.bars) != current.bars)
            throw std::invalid_argument(std::to_string(statement.bars.size()) + " bars of chords instead of " +
                                        std::to_string(current.bars));
        // Starting at 0 ensures that every beat of the sound has a chord to look up.
        double beat = 0;
        for (const auto& bar : statement.bars)
            for (const auto& symbol : bar.steps) {
                try {
                    current.chords.push_back({beat, parseChord(symbol)});
                } catch (const std::invalid_argument& error) {
                    // Names the line of the bar, which may lie below the line of the statement.
                    throw ScoreError(bar.where, error.what());
                }
                // Chords share their bar evenly: two symbols in a bar of 4 beats start at 0 and 2.
                beat += current.beatsPerBar / static_cast<double>(bar.steps.size());
            }
    }

    void readPart(const Statement& statement, std::string_view name, Options& options) {
        Part part = newPart(statement, name, options);
        // Two steps to the beat unless "steps" says otherwise, so 8 in a bar of 4 beats. Drums use
        // four, so 16.
        part.notes = notesOf(statement.bars, part.voice, 2, options);
        sound().parts.push_back(part);
    }

    void readDrum(const Statement& statement, std::string_view name, Options& options) {
        if (!drumPitches.contains(name))
            reject("unknown drum", name);
        // A drum has no voice of its own: a voice named "kit" must have been defined.
        Part part = newPart(statement, "kit", options);
        // The step 'x' plays the floor, so this picks the drum. It must be set before the notes
        // are worked out, and it changes just this part's copy of the voice.
        part.voice.floor = drumPitches.at(name);
        std::vector<WrittenBar> bars;
        std::ranges::transform(statement.bars, std::back_inserter(bars), drumSteps);
        part.notes = notesOf(bars, part.voice, 4, options);
        sound().parts.push_back(part);
    }

    void readDouble(const Statement& statement, std::string_view name, Options& options) {
        if (sound().parts.empty())
            reject("no part to double with", name);
        Part part = newPart(statement, name, options);
        // Copies the finished notes of the part before, so a double of a double includes the
        // earlier octave shift. With an octave of -1, pitch 60 becomes 48. Level, gate and voice
        // are its own.
        part.notes = sound().parts.back().notes;
        const int octaves = options.integer("octave", 0, -3, 3);
        for (auto& note : part.notes)
            note.pitch += 12 * octaves;
        sound().parts.push_back(part);
    }

    Part newPart(const Statement& statement, std::string_view voiceName, Options& options) const {
        const auto voice = voices_.find(voiceName);
        if (voice == voices_.end())
            reject("unknown voice", voiceName);
        // Reverb on the low end only muddies it.
        const double usualSend = voiceName == "bass" ? 0.1 : voiceName == "kit" ? 0.4 : 1;
        return {.where = statement.where,
                .voice = voice->second,
                .level = options.number("level", 0, -40, 12),
                .gate = options.number("gate", 0.9, 0.05, 1),
                .send = usualSend,
                .notes = {}};
    }

    std::vector<Note> notesOf(const std::vector<WrittenBar>& bars, const Voice& voice, int usualStepsPerBeat,
                              Options& options) {
        if (!key_)
            reject("no key is set for", sound().name);
        const int first = options.integer("first", 1, 1, sound().bars);
        // Both ends count, from 1: first 3 and last 6 make 4 bars. "last" cannot be below "first",
        // so there is at least one.
        const int count = options.integer("last", sound().bars, first, sound().bars) - first + 1;
        // Two written bars fill those 4 by playing twice; three would break off midway and are
        // rejected.
        if (count % std::ssize(bars) != 0)
            throw std::invalid_argument(std::to_string(bars.size()) + " bars do not repeat evenly over " +
                                        std::to_string(count));
        const int steps = options.integer("steps", usualStepsPerBeat * sound().beatsPerBar, 1, 96);
        // The pattern counts bars from 0, hence `first - 1`.
        return realise({bars, steps, first - 1, count, voice}, sound(), *key_);
    }

    Sound& sound() {
        if (sounds_.empty())
            throw std::invalid_argument("'music' or 'effect' must come first");
        return sounds_.back();
    }

    // Empty until the first key statement; parts and drums are refused until then, but chords are
    // not.
    std::optional<Key> key_;
    std::map<std::string, Voice, std::less<>> voices_;
    std::vector<Sound> sounds_;
};

} // namespace

std::vector<Sound> parseScore(const std::vector<ScoreText>& sources) {
    // One parser for all the sources is what carries the key and voices from file to file.
    Parser parser;
    for (const auto& source : sources)
        for (const auto& statement : readStatements(source)) {
            try {
                parser.read(statement);
            } catch (const std::invalid_argument& error) {
                throw ScoreError(statement.where, error.what());
            }
        }
    return parser.sounds();
}

} // namespace zingaroo::art
