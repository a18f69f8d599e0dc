#include "ui/wizards/player/PlayerOptionValues.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

RgbColour ColourOfWord(uint32_t word)
{
    return RgbColour{static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>((word >> 8) & 0xFF),
                     static_cast<uint8_t>((word >> 16) & 0xFF)};
}

uint32_t WordOfColour(RgbColour colour)
{
    return colour.red | (static_cast<uint32_t>(colour.green) << 8) | (static_cast<uint32_t>(colour.blue) << 16);
}

bool IsReadablePicture(const wxString& path)
{
    wxLogNull quiet; // a file that is no picture is an answer here, not an error
    wxImage image;
    return wxFileName::FileExists(path) && image.LoadFile(path) && image.IsOk();
}
