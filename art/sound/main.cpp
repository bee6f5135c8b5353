/*
 * Turns score files into WAV files. The texts are read and parsed before the synthesizer is made,
 * so a fault found there leaves no output behind. One found while rendering ends the run too, but
 * the WAV files already written stay.
 */
#include "art/sound/parser.h"
#include "art/sound/renderer.h"
#include "art/sound/wav.h"

#include <fstream>
#include <iostream>
#include <iterator>

using namespace zingaroo::art;

namespace {

ScoreText readScore(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {path, {std::istreambuf_iterator<char>(file), {}}};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: render-score SOUNDFONT OUTPUT_FOLDER SCORE...\n";
        return 2;
    }
    try {
        std::vector<ScoreText> sources;
        // The order of the arguments counts: a later file can use the key and voices that an
        // earlier one set.
        for (int index = 3; index < argc; ++index)
            sources.push_back(readScore(argv[index]));
        const auto sounds = parseScore(sources);

        Synthesizer synthesizer(argv[1]);
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        for (const auto& sound : sounds)
            writeWav(folder / (sound.name + ".wav"), render(sound, synthesizer));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
