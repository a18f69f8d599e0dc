/*
 * Works out the room a player takes and where its parts go. The small functions read the settings
 * for the bar height, the gap and the inset choice, and PlacePlayerAreas does the arithmetic on a
 * plain shape without touching settings. Negative sizes count as zero.
 */
#include "production/player/PlayerArea.h"

#include <algorithm>

#include "document/settings/PlayerPageSettings.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"

int GetPlayerAreaHeight(const PlayerPageSettings& page)
{
    return PlayerControlsShown(page) ? kPlayerControlBarHeight : 0;
}

int GetPlayerAreaExtra(const PlayerPageSettings& page) { return PlayerControlsShown(page) ? kPlayerCompanionGap : 0; }

int PlayerBarHeight(const ProductionSettings* settings)
{
    return settings ? GetPlayerAreaHeight(settings->playerPage) : 0;
}

bool SecondAreaInset(const ProductionSettings* settings)
{
    // Missing settings give false, so the pointer may be null.
    return settings && settings->output.placementMode == 1 && AnnotationsEnabled(settings->playerPage) != 0;
}

PlayerAreas PlacePlayerAreas(const PlayerAreaShape& shape)
{
    PlayerAreas areas;
    const int videoWidth = std::max(shape.video.width, 0);
    const int videoHeight = std::max(shape.video.height, 0);
    areas.video = {0, 0, videoWidth, videoHeight};
    // besideVideo wins over inset. It can be set without a second area, whose width is then 0 and
    // adds nothing to the total.
    areas.secondBeside = shape.besideVideo || (shape.secondShown && !shape.inset);
    if (shape.secondShown) {
        const int width = std::max(shape.second.width, 0);
        const int height = std::max(shape.second.height, 0);
        if (areas.secondBeside) {
            areas.second = {videoWidth, 0, width, height};
        } else {
            // In a 640 x 360 video a 200 x 400 area is cut to 200 x 360 and placed at 440, 0.
            const int insetWidth = std::min(width, videoWidth);
            const int insetHeight = std::min(height, videoHeight);
            areas.second = {videoWidth - insetWidth, videoHeight - insetHeight, insetWidth, insetHeight};
        }
    }
    const int bar = std::max(shape.bar, 0);
    if (bar > 0)
        areas.bar = {0, videoHeight, videoWidth, bar};
    // Only the width grows with a second area; one taller than the video does not raise the total
    // height.
    areas.total = {videoWidth + (areas.secondBeside ? areas.second.width : 0), videoHeight + bar};
    return areas;
}
