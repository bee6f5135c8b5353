/*
 * Splits a score's text into statements and their bars without judging what they mean. Text before
 * the first '|' of a line opens a statement, and bars go to the latest one, so a line that starts
 * with '|' continues it. Statements and bars keep their own line numbers for later error messages.
 */
#include "art/sound/statements.h"

#include "art/sound/words.h"

namespace zingaroo::art {
namespace {

// A '#' within a word is a sharp.
std::string_view withoutComment(std::string_view line) {
    // Without a comment `find` gives `npos`, which keeps the whole line.
    return line.substr(0, line.starts_with('#') ? 0 : line.find(" #"));
}

void readLine(std::string_view line, const Location& where, std::vector<Statement>& statements) {
    const Words sections = split(line, '|');
    if (const Words head = wordsOf(sections.front()); !head.empty())
        statements.push_back({where, {head.begin(), head.end()}, {}});
    for (const auto section : std::span(sections).subspan(1)) {
        Words steps = wordsOf(section);
        // Skips the empty section that a closing '|' leaves.
        if (steps.empty())
            continue;
        if (statements.empty())
            reject("bars before any statement", section);
        int times = 1;
        // "a b *3" gives three equal bars. A repeat count standing alone is taken as a step.
        if (steps.size() > 1 && steps.back().starts_with('*')) {
            times = parseInteger(steps.back().substr(1), 1, 64);
            steps.pop_back();
        }
        while (times-- > 0)
            statements.back().bars.push_back({where, {steps.begin(), steps.end()}});
    }
}

} // namespace

std::vector<Statement> readStatements(const ScoreText& source) {
    std::vector<Statement> statements;
    Location where{source.file, 0};
    for (const auto line : split(source.text, '\n')) {
        // Counted before the line is read, so the first line is 1; blank lines and comments count
        // too.
        ++where.line;
        try {
            readLine(withoutComment(line), where, statements);
        } catch (const std::invalid_argument& error) {
            throw ScoreError(where, error.what());
        }
    }
    return statements;
}

} // namespace zingaroo::art
