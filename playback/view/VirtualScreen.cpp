/*
 * Unites the displays' geometry; a monitor left of the primary makes x negative.
 */
#include "playback/view/VirtualScreen.h"

#include <wx/display.h>

PixelRect VirtualScreenRect()
{
    wxRect all;
    for (unsigned index = 0; index < wxDisplay::GetCount(); ++index)
        all.Union(wxDisplay(index).GetGeometry());
    return {all.x, all.y, all.width, all.height};
}
