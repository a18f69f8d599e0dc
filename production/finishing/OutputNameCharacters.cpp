/*
 * Checks a proposed output name against two character sets from the string table and tells the
 * user which rule it breaks. CheckOutputNameCharacters asks DisallowedNameCharacters for strays
 * first and looks for reserved characters only when there are none, so one call shows at most one
 * prompt. An empty name passes.
 */
#include "production/finishing/OutputNameCharacters.h"

#include "production/session/ProductionIds.h"
#include "resources/AskUser.h"

wxString DisallowedNameCharacters(const wxString& name)
{
    const wxString allowed = LoadResourceString(IDS_OUTPUT_NAME_ALLOWED);
    wxString collected;
    // The second Find keeps repeats out: if ? and * are not allowed, "a?b?*" gives "?*".
    for (const wxUniChar character : name)
        if (allowed.Find(character) == wxNOT_FOUND && collected.Find(character) == wxNOT_FOUND)
            collected += character;
    return collected;
}

bool CheckOutputNameCharacters(const wxString& name)
{
    const wxString disallowed = DisallowedNameCharacters(name);
    if (!disallowed.empty()) {
        AskUser(PromptOk | PromptIconWarning, IDS_OUTPUT_NAME_DISALLOWED, disallowed);
        return false;
    }
    const wxString reserved = LoadResourceString(IDS_OUTPUT_NAME_RESERVED);
    for (const wxUniChar character : name) {
        if (reserved.Find(character) != wxNOT_FOUND) {
            AskUser(PromptOk | PromptIconWarning, IDS_OUTPUT_NAME_HAS_RESERVED);
            return false;
        }
    }
    return true;
}
