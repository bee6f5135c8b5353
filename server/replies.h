#pragma once

#include "server/boards.h"
#include "server/credentials.h"
#include "server/rules.h"

#include <optional>
#include <string>
#include <vector>

// The JSON texts that the game reads.

namespace zingaroo::server {

struct BoardPage {
    Board board = Board::Hourly;
    std::vector<Standing> leaders;
    std::optional<Standing> own;
};

std::string errorReply(const std::string& message);

/// All of an account's numbers; each request's reader takes the ones it needs.
std::string accountReply(const Progress& progress, Seconds now);

std::string newAccountReply(const Credentials& issued, const Progress& progress, Seconds now);

/// The pay values, the reel weights, the HUD style and the experience rule.
std::string settingsReply();

/// An empty place has an empty name and empty credits; a player who is not on a board has rank 0.
std::string boardsReply(const std::vector<BoardPage>& pages, Seconds now);

} // namespace zingaroo::server
