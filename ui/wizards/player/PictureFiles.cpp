/*
 * Picks a picture with the file dialog and checks a typed one, with IsReadablePicture as the test
 * in both, so a picked and a typed picture meet the same rule.
 */
#include "ui/wizards/player/PictureFiles.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "document/preferences/PathList.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/wizards/player/PlayerOptionValues.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

wxString BrowseForImageFile(const wxString& initial, PathList* recent)
{
    FileChoice choice;
    choice.title = LoadResourceString(PlayerOptionsText::ChoosePicture);
    choice.filter = LoadResourceString(PlayerOptionsText::PictureFilter);
    wxString folder;
    // A bare file name or an entry such as "(none)" has no folder part, so the dialog then opens
    // in the documents folder.
    wxFileName::SplitPath(initial, &folder, nullptr, nullptr);
    choice.folder = !folder.empty() && wxFileName::DirExists(folder) ? folder : wxStandardPaths::Get().GetDocumentsDir();
    const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
    if (!chosen)
        return initial;
    if (!IsReadablePicture(*chosen)) {
        GetUserPrompt().Ask(FormatResourceString(PlayerOptionsText::NotAPicture, *chosen), PromptOk | PromptIconWarning);
        return wxString();
    }
    // Added only once the picture has loaded, so a refused or cancelled choice leaves the recent
    // list as it was.
    if (recent)
        recent->Add(*chosen);
    return *chosen;
}

bool ValidateImageField(wxWindow* field, const wxString& text, const wxString& fixedEntry)
{
    if (text.empty() || (!fixedEntry.empty() && text == fixedEntry) || IsReadablePicture(text))
        return true;
    HintWindow& hint = GetHintWindow();
    // A hint already on screen stays, yet the result is still false.
    if (!hint.IsShown())
        hint.ShowText(field, wxString(), FormatResourceString(PlayerOptionsText::NotAPictureHint, text), 4000);
    return false;
}
