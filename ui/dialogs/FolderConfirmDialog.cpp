/*
 * Shows a message with an editable folder and closes on OK once the folder is not blank. The
 * browse button, the OK check and the caller all read the folder through GetFolder, so they see
 * the same trimmed text.
 */
#include "ui/dialogs/FolderConfirmDialog.h"

#include <wx/stattext.h>

#include "platform/prompt/UserPrompt.h"
#include "ui/dialogs/PathRow.h"
#include "ui/dialogs/core/DialogIds.h"

FolderConfirmDialog::FolderConfirmDialog(wxWindow* parent, const wxString& caption, const wxString& message,
                                         const wxString& folder)
    : DialogBase(parent, IDD_FOLDER_CONFIRM, caption)
{
    auto* text = new wxStaticText(this, wxID_ANY, message);
    // Without a wrap width a long message would stretch the dialog.
    text->Wrap(FromDIP(420));
    ContentSizer()->Add(text, wxSizerFlags().Border(wxBOTTOM, 10));
    m_folder = AddPathRow(this, ContentSizer(), IDS_FOLDER_CONFIRM_LABEL, IDC_FOLDER_CONFIRM_PATH, folder, [this] {
        FileChoice choice;
        choice.title = GetTitle();
        choice.folder = GetFolder();
        if (const std::optional<wxString> chosen = GetUserPrompt().ChooseFolder(choice))
            m_folder->ChangeValue(*chosen);
    });
    FinishLayout(wxOK | wxCANCEL);
    // Blanks alone count as empty, because GetFolder trims them.
    CloseOnOkWhen([this] { return !GetFolder().empty(); });
}

wxString FolderConfirmDialog::GetFolder() const
{
    return wxString(m_folder->GetValue()).Trim().Trim(false);
}
