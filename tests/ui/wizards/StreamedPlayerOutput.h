#pragma once
// A streamed player produced from settings, read back: what the options and their
// dialogs set must reach the player's configuration.
#include <optional>
#include <string>

#include "production/format/SwfMovie.h"
#include "tests/production/OneClipProject.h"

class ProductionSettings;

// The text of the movie's metadata tag (the player's configuration); empty without one.
std::string ConfigurationOf(const SwfMovie& movie);
// A second of one clip produced as a streamed player with settings; its player movie
// read back.
std::optional<SwfMovie> ProduceStreamedPlayer(ProductionSettings settings);
