/*
 * Feeds short scores to parseScore and checks the notes or the error that come out. The cases
 * share one theme text, which sets the key and the voices, and lastPartOf wraps their lines in a
 * two-bar tune and returns the notes of its last part.
 */
#include "art/sound/parser.h"

#include <gmock/gmock.h>

namespace zingaroo::art {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

const ScoreText theme = {"theme.txt", "key D minor\nvoice lead program=1 from=C4\nvoice kit program=0\n"};

std::vector<Note> lastPartOf(const std::string& lines) {
    return parseScore({theme, {"tune.txt", "music tune tempo=120 bars=2\n" + lines}}).back().parts.back().notes;
}

TEST(Score, StepsBecomePitches) {
    // In D minor 5_ is A3, 57. Over G7, r, t and s give G, B and F; n lies a half step below the
    // next chord's root, 68 before A, and wraps round from the last bar to 66 before G. c keeps
    // its tones in the octave from C4, so G gives 67, 71, 62. last=1 leaves one bar of two, hence
    // two strokes.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"part lead steps=2 | C4 F#4 | Bb3+Cb5 . | # a comment", {60, 66, 58, 71}},
        {"part lead steps=2 | 1 3 | 5_ 1' |", {62, 65, 57, 74}},
        {"chords | G7 | Am |\npart lead | r t s n . . . . |", {67, 71, 77, 68, 69, 72, 81, 66}},
        {"chords | G | F Am |\npart lead steps=2 | . c |", {67, 71, 62, 69, 60, 64}},
        {"part lead steps=1 | C4 *2 |\ndouble lead octave=-1", {48, 48}},
        {"drum snare steps=4 last=1 | x. .o |", {38, 38}}};
    for (const auto& [lines, expected] : cases) {
        std::vector<int> pitches;
        for (const auto& note : lastPartOf(lines))
            pitches.push_back(note.pitch);
        EXPECT_EQ(pitches, expected) << lines;
    }
}

TEST(Score, StepsSplitAndHoldAcrossBarLines) {
    // The fields begin with start and length in beats, then pitch. A comma halves a step. F4 is
    // held over the bar line for a step and a half more: 1 + 1.5 = 2.5.
    EXPECT_THAT(lastPartOf("part lead steps=4\n| C4! . D4,E4? F4 |\n| - -,G4 . . |"),
                ElementsAre(FieldsAre(0, 1, 60, 116), FieldsAre(2, 0.5, 62, 98), FieldsAre(2.5, 0.5, 64, 66),
                            FieldsAre(3, 2.5, 65, 98), FieldsAre(5.5, 0.5, 67, 89)));
}

TEST(Score, ErrorsNameFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"prat lead", "2: unknown statement: 'prat'"},
        {"key C happy", "2: unknown mode"},
        {"voice bass", "2: missing option: 'program'"},
        {"voice bass program=128", "2: expected a whole number from 0 to 127"},
        {"voice bass program=1 pam=1", "2: unknown option: 'pam'"},
        {"effect tune tempo=100", "2: sound defined twice"},
        {"chords | C |", "2: 1 bars of chords instead of 2"},
        {"chords | C |\n| Cmaj13 |", "3: unknown chord"},
        {"part lead", "2: bars must follow"},
        {"part horn steps=1 | C4 |", "2: unknown voice"},
        {"part lead steps=1 | C4 *3 |", "2: 3 bars do not repeat evenly over 2"},
        {"part lead steps=2\n| C4 D4 |\n\n| C4 |", "5: bar 2: 1 steps instead of 2"},
        {"part lead steps=1 | H4 |", "2: bar 1: not a note name"},
        {"part lead steps=1 | C4+ |", "2: bar 1: not a note name"},
        {"part lead steps=2 | . - |", "2: bar 1: no note to hold"},
        {"part lead steps=1 | r |", "2: bar 1: a chord tone needs chords"},
        {"chords | Dm | C |\npart lead | . . F4 - . . . . |", "3: bar 2: the note on beat 2 clashes"},
        {"drum kick steps=2 | xy |", "2: unknown stroke"},
        {"double lead", "2: no part to double"}};
    for (const auto& test : cases)
        EXPECT_THAT([&] { lastPartOf(test.first); },
                    testing::ThrowsMessage<ScoreError>(testing::StartsWith("tune.txt:" + test.second)));
}

} // namespace
} // namespace zingaroo::art
