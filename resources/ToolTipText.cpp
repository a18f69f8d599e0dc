/*
 * Cuts the second line out of a control's text: "Open\nOpens a file" gives "Opens a file". The
 * target is written only on success.
 */
#include "resources/ToolTipText.h"

#include "resources/StringTable.h"

bool FillToolTipText(int id, wxString* text)
{
    if (id == 0)
        return false;
    const wxString whole = LoadResourceString(id);
    const int lineBreak = whole.Find('\n');
    if (lineBreak == wxNOT_FOUND)
        return false;
    *text = whole.Mid(static_cast<size_t>(lineBreak) + 1).BeforeFirst('\n');
    return true;
}
