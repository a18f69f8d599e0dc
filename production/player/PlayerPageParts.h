#pragma once
// The parts of a player page that its looks add to the player: the layer over the video
// while it waits to start (a text to click, the start box or a play sign), the closing
// page shown when the video ends, and the scripts that start the video, show the
// closing page and fit the player into the browser's window. Every text comes from the
// user and is escaped; every address names a file beside the page or a checked web
// address.
#include <functional>

#include <wx/string.h>

#include "platform/base/PixelRect.h"
#include "production/player/PlayerPageLooks.h"

struct PlayerAreas;

// The address a page uses for a file beside it.
using PageAddress = std::function<wxString(PlayerPageFileRole)>;

// The layer over the player while the video waits to start; empty when the video starts
// at once or by the player's own controls without a start box.
wxString StartLayerMarkup(const PlayerPageLooks& looks, const PlayerAreas& areas, const PageAddress& address);
// The attributes of the player's frame that its start script reads.
wxString StartAttributes(const PlayerPageLooks& looks);

// The closing page's window, hidden until the video ends; empty without one.
wxString ClosingPageMarkup(const PlayerPageLooks& looks, const PageAddress& address);
// The web address the closing page may be framed from ("scheme://host[:port]"), empty
// for a page beside the player or an address that is no plain web address.
wxString ClosingPageOrigin(const PlayerPageLooks& looks);

// The scripts: starting the video, the closing page, filling the window.
extern const char* const kPlayerStartScript;
extern const char* const kPlayerClosingScript;
extern const char* const kPlayerFillScript;
