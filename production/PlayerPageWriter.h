#pragma once
// The page of a player output over a streamed or MPEG-4 video (types 9 and 14 without
// the package stream): an HTML page beside the video, named after it, that plays it
// at the output size. Names and titles are escaped: they come from the user.
#include <wx/string.h>

class ProductionSettings;

// Writes the page for videoPath in the colours of the settings' scheme; false when it
// cannot be written.
bool WritePlayerPage(const wxString& videoPath, const wxString& title, int width, int height,
                     const ProductionSettings& settings);
// The page's path for a video: its folder and title with the extension "html".
wxString PlayerPagePath(const wxString& videoPath);
