/*
 * Writes the player's options as one line of name=value fragments ending with the quoted file
 * name, and supplies the escaping that the command list uses too.
 */
#include "ui/wizards/setup/SetupPlayerOptionsText.h"

wxString BackslashEscape(const wxString& value, const wxString& special)
{
    wxString escaped;
    for (const wxUniChar c : value) {
        // With a quote as special, a"b\c becomes a\"b\\c. Backslashes are escaped even when
        // special is empty, or the added ones could not be told from those in the value.
        if (c == '\\' || special.Find(c) != wxNOT_FOUND)
            escaped << '\\' << c;
        else if (c == '\n')
            escaped << wxT("\\n");
        else if (c == '\r')
            escaped << wxT("\\r");
        else if (c == '\t')
            escaped << wxT("\\t");
        else
            escaped << c;
    }
    return escaped;
}

wxString BuildPlayerOptionsText(const SetupPlayerOptions& player, const wxString& sourceFileName)
{
    wxString text = player.On(1) ? wxT("autostart=1;") : wxT("autostart=0;");
    // At most one of these is written: 2 wins over 3, and 3 over 4, matching the page's enabling
    // rule.
    if (player.On(2))
        text << wxT("loop=1;");
    else if (player.On(3))
        text << wxT("rewind=1;");
    else if (player.On(4))
        text << wxT("hold-last-frame=1;");
    if (player.On(7))
        text << wxT("controls=none;");
    else if (player.On(6))
        text << wxT("controls=hover;");
    if (player.On(5))
        text << wxT("fullscreen=1;");
    // The table's order, not the option number, sets the order in the text.
    static constexpr struct {
        int number;
        const wchar_t* fragment;
    } kLaterOptions[] = {
        {10, L"mute=1;"}, {8, L"captions=1;"}, {11, L"chapters=1;"}, {9, L"scale=fit;"}, {12, L"keyboard=0;"},
    };
    for (const auto& later : kLaterOptions)
        if (player.On(later.number))
            text << later.fragment;
    // Red is the lowest byte, so 0x0000FF gives background=255,0,0; while 0 (black) writes
    // nothing.
    if (player.colour != 0)
        text << wxString::Format(wxT("background=%u,%u,%u;"), player.colour & 0xFF, (player.colour >> 8) & 0xFF,
                                 (player.colour >> 16) & 0xFF);
    text << wxT("file=\"") << BackslashEscape(sourceFileName, wxT("\"")) << wxT("\"");
    return text;
}
