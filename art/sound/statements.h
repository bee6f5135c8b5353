#pragma once

#include "art/sound/notation.h"

namespace zingaroo::art {

struct ScoreText {
    std::string file; ///< For error messages.
    std::string text;
};

/// A line that starts with a keyword, with the bars that follow on it and on the lines below.
struct Statement {
    Location where;
    std::vector<std::string> words; ///< Never empty.
    std::vector<WrittenBar> bars;   ///< With `*n` repeats written out.
};

/// Drops the comments and groups the lines. Throws ScoreError.
std::vector<Statement> readStatements(const ScoreText& source);

} // namespace zingaroo::art
