#include "app/commands/CommandText.h"

namespace {

constexpr const char* kShortcutMarker = "\t";
constexpr const char* kMnemonicMarker = "&";
constexpr const char* kTailMarker = "...";

void CutFrom(wxString* text, const char* marker)
{
    const int at = text->Find(marker);
    if (at != wxNOT_FOUND)
        text->Truncate(static_cast<size_t>(at));
}

} // namespace

wxString TrimCommandText(wxString text, bool dropAmpersand, bool dropShortcut, bool dropTail)
{
    if (dropShortcut)
        CutFrom(&text, kShortcutMarker);
    if (dropAmpersand) {
        const int at = text.Find(kMnemonicMarker);
        if (at != wxNOT_FOUND)
            text.Remove(static_cast<size_t>(at), 1);
    }
    if (dropTail)
        CutFrom(&text, kTailMarker);
    return text;
}
