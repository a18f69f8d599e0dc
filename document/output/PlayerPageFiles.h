#pragma once
// The files a player page shows beside it, besides its videos and its annotations: the
// pictures and the closing page its looks ask for. Each is made from a file the user
// chose (copied beside the page under a name of the page's own) or, for the poster by
// default, from the video's first picture. The production writes them and the output
// list names them by these rules, so that the two agree.
#include <vector>

#include <wx/string.h>

class ProductionSettings;

// How the page's video starts: playing at once, on a click (from a time), on a click
// on a text shown over it, or when the viewer starts it with the player's controls.
enum class PlayerStart { AtOnce, OnClick, WithText, ByViewer };
PlayerStart PlayerStartOf(const ProductionSettings& settings);
// The page shows its start box (a player with annotations whose video waits for the
// viewer).
bool ShowsStartBox(const ProductionSettings& settings);

enum class PlayerPageFileRole { Poster, BarPicture, PagePicture, StartPicture, StartBackground, ClosingPage };

struct PlayerPageFile {
    PlayerPageFileRole role;
    wxString source; // the file it is made from; empty: the video's first picture
    wxString name;   // its name beside the page
};

// The files of the page of videoPath, in role order; those the looks do not ask for,
// and chosen files that no longer exist, are left out.
std::vector<PlayerPageFile> PlayerPageFiles(const wxString& videoPath, const ProductionSettings& settings);
// The file of role, or null.
const PlayerPageFile* FindPlayerPageFile(const std::vector<PlayerPageFile>& files, PlayerPageFileRole role);

// The annotations' script beside the page of videoPath.
wxString PlayerAnnotationsPath(const wxString& videoPath);

// A closing page given as an address on the web, not as a file.
bool IsWebAddress(const wxString& text);
// The closing page the settings name by default: the program's own, in the working
// folder.
wxString DefaultClosingPagePath(const wxString& workFolder);
// The closing page's file the settings name (the default one for the "no page" text);
// empty for an address on the web.
wxString ClosingPageFile(const ProductionSettings& settings);
