#pragma once
// What the appearance settings ask of a produced player page: the page's heading, the
// table of contents, the controls of the player bar and their size. A player that
// carries annotations keeps its own set of some of these switches, as the looks page
// of such a player edits them.
#include <wx/string.h>

#include "document/output/PlayerPageFiles.h"

class ProductionSettings;

enum class PlayerButtonSize { Small, Standard, Large };
// Where the start text stands: in the middle of the video, at its top or bottom, or
// over the player's controls.
enum class StartTextPlace { Centre, Top, Bottom, OverControls };

// The box a player with annotations shows over its video while the video waits for the
// viewer: a picture (a file of PlayerPageFiles) or a text, a caption, and the link
// that starts the video, on a background picture, framed or not.
struct PlayerStartBox {
    bool shown = false;
    wxString text;     // instead of the picture
    wxString caption;
    wxString linkText; // empty: the play button's text
    int width = 0, height = 0;
    bool framed = false;
};

// The page a player opens when its video ends, after a wait, in a window of that share
// of the browser's window.
struct PlayerClosingPage {
    bool shown = false;
    wxString webAddress; // an address on the web; empty: the page copied beside the player
    int sizePercent = 0;
    int delaySeconds = 0;
};

struct PlayerPageLooks {
    bool heading = true;   // the page shows a heading
    wxString headingText;  // its text; empty: the production's title
    bool contents = true;  // the table of contents is shown
    bool time = true;      // the bar shows the playing time
    bool volume = true;    // the bar has a volume control
    bool position = true;  // the bar has a position slider
    wxString barText;      // a text at the bar's end; empty: none
    PlayerButtonSize buttons = PlayerButtonSize::Standard;

    PlayerStart start = PlayerStart::AtOnce;
    double startSeconds = 0.0; // where a video started by a click plays from
    bool loop = false;         // a video started at once plays again from the start
    wxString startText;        // shown over the video until a click (PlayerStart::WithText)
    StartTextPlace startTextPlace = StartTextPlace::Centre;
    bool preload = true; // the video loads with the page
    PlayerStartBox startBox;
    PlayerClosingPage closingPage;
    bool fillWindow = false;    // the player fills the browser's window
    bool fullAddresses = false; // the page names its files by their full paths
};

PlayerPageLooks PlayerPageLooksOf(const ProductionSettings& settings);
// The button size a stored size choice names (the text of its list entry); the
// standard size for a text no entry has.
PlayerButtonSize PlayerButtonSizeOf(const wxString& choice);
