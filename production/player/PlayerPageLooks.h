#pragma once
// What the appearance settings ask of a produced player page: the page's heading, the
// table of contents, the controls of the player bar and their size. A player that
// carries annotations keeps its own set of some of these switches, as the looks page
// of such a player edits them.
#include <wx/string.h>

class ProductionSettings;

enum class PlayerButtonSize { Small, Standard, Large };

struct PlayerPageLooks {
    bool heading = true;   // the page shows a heading
    wxString headingText;  // its text; empty: the production's title
    bool contents = true;  // the table of contents is shown
    bool time = true;      // the bar shows the playing time
    bool volume = true;    // the bar has a volume control
    bool position = true;  // the bar has a position slider
    wxString barText;      // a text at the bar's end; empty: none
    PlayerButtonSize buttons = PlayerButtonSize::Standard;
};

PlayerPageLooks PlayerPageLooksOf(const ProductionSettings& settings);
// The button size a stored size choice names (the text of its list entry); the
// standard size for a text no entry has.
PlayerButtonSize PlayerButtonSizeOf(const wxString& choice);
