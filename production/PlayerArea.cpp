#include "production/PlayerArea.h"

#include "document/settings/PlayerPageSettings.h"

namespace {

// The same switch the add-ins read as the player's controls.
bool ControlsShown(const PlayerPageSettings& page) { return page.option2388 == 1; }

} // namespace

int GetPlayerAreaHeight(const PlayerPageSettings& page) { return ControlsShown(page) ? kPlayerControlBarHeight : 0; }

int GetPlayerAreaExtra(const PlayerPageSettings& page) { return ControlsShown(page) ? kPlayerCompanionGap : 0; }
