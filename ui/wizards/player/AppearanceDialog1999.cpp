/*
 * Lets the user edit the closing page's settings in a form and stores them only when the page
 * passes a check. The constructor fills the controls from the settings, Browse changes just the
 * page field, and Confirm, tied to OK, has CheckClosingPage judge the text before anything is
 * written. The settings are held by reference, so they must outlive the dialog. A field holding
 * the IDS_NO_CLOSING_PAGE text names no file, which is why both methods compare against it.
 */
#include "ui/wizards/player/AppearanceDialog1999.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/ClosingPageCheck.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

constexpr int IDS_NO_CLOSING_PAGE = 882;

} // namespace

AppearanceDialog1999::AppearanceDialog1999(wxWindow* parent, ProductionSettings& settings)
    : DialogBase(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::ClosingPageTitle)), m_settings(settings)
{
    namespace Id = PlayerOptionsId;
    namespace Text = PlayerOptionsText;
    const PlayerPageSettings& page = settings.playerPage;
    m_open = new wxCheckBox(this, Id::ClosingPageOn, LoadResourceString(Text::ClosingPageOn));
    m_open->SetValue(page.option383 != 0);
    ContentSizer()->Add(m_open, 0, wxBOTTOM, 8);

    auto* grid = new wxFlexGridSizer(3, 6, 8);
    grid->AddGrowableCol(1);
    m_page = new wxComboBox(this, Id::ClosingPage, wxString(), wxDefaultPosition, FromDIP(wxSize(260, -1)));
    // The recent entries only fill the drop-down. The field stays free text, so the stored page
    // set below need not be among them.
    for (const wxString& path : settings.general.recentFiles1999.Entries())
        m_page->Append(path);
    m_page->ChangeValue(page.mediaFile1999);
    auto* browse = new wxButton(this, Id::ClosingPageBrowse, LoadResourceString(Text::Browse));
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(Text::ClosingPage)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_page, 0, wxEXPAND);
    grid->Add(browse);
    m_size = AddNumberRow(grid, Text::ClosingPageSize, Id::ClosingPageSize, page.value386, 1, 100);
    m_delay = AddNumberRow(grid, Text::ClosingPageDelay, Id::ClosingPageDelay, page.value387, 0, 60);
    ContentSizer()->Add(grid, 0, wxEXPAND);
    FinishLayout(wxOK | wxCANCEL);
    CloseOnOkWhen([this] { return Confirm(); });
}

// The clamp shows a stored value outside the range at its nearest end, and OK then writes that
// number back: a value386 of 0 opens as 1, a value387 of 90 as 60.
wxSpinCtrl* AppearanceDialog1999::AddNumberRow(wxSizer* grid, int labelId, int id, int value, int minimum,
                                               int maximum)
{
    auto* spin = new wxSpinCtrl(this, id, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, minimum,
                                maximum, std::clamp(value, minimum, maximum));
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(spin);
    // The grid fills its three columns in order; without this empty cell the next label would land
    // in the browse button's column.
    grid->AddSpacer(0);
    return spin;
}

void AppearanceDialog1999::Browse()
{
    FileChoice choice;
    choice.title = LoadResourceString(PlayerOptionsText::ChoosePage);
    choice.filter = LoadResourceString(PlayerOptionsText::PageFilter);
    const wxString text = m_page->GetValue();
    // An empty field or the fixed text has no folder of its own, so the chooser then starts in the
    // default page's folder.
    if (!text.empty() && text != LoadResourceString(IDS_NO_CLOSING_PAGE))
        wxFileName::SplitPath(text, &choice.folder, nullptr, nullptr);
    else
        wxFileName::SplitPath(DefaultClosingPagePath(m_settings.general.workFolder), &choice.folder, nullptr, nullptr);
    if (const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice))
        m_page->ChangeValue(*chosen);
}

// Writes last, so a refusal leaves the settings as they were. The page is checked whether or not
// m_open is ticked.
bool AppearanceDialog1999::Confirm()
{
    namespace Text = PlayerOptionsText;
    const wxString text = m_page->GetValue();
    const ClosingPageVerdict verdict =
        CheckClosingPage(text, LoadResourceString(IDS_NO_CLOSING_PAGE), m_settings.general.workFolder);
    wxString message, caption;
    switch (verdict.problem) {
    case ClosingPageProblem::None:
        break;
    case ClosingPageProblem::NotAPage:
        message = LoadResourceString(Text::NotAPage);
        caption = LoadResourceString(Text::WrongPageCaption);
        break;
    case ClosingPageProblem::Missing:
        message = FormatResourceString(Text::PageNotFound, verdict.path);
        // The advice to choose again is added only when the missing path is the very text in the
        // field, not another path reported by the check.
        if (verdict.path == text)
            message << "\n" << LoadResourceString(Text::ChooseAgain);
        caption = LoadResourceString(Text::PageNotFoundCaption);
        break;
    case ClosingPageProblem::WebNotHtml:
        message = LoadResourceString(Text::WebPageNotHtml) + "\n" + LoadResourceString(Text::ChooseAgain);
        caption = LoadResourceString(Text::WrongPageCaption);
        break;
    }
    // An empty message marks the page as usable, so a new ClosingPageProblem needs a case that
    // sets one; without it the page would be stored.
    if (!message.empty()) {
        GetUserPrompt().AskWithCaption(caption, message, PromptOk | PromptIconError);
        m_page->SetFocus();
        return false;
    }
    PlayerPageSettings& page = m_settings.playerPage;
    page.option383 = m_open->GetValue() ? 1 : 0;
    page.mediaFile1999 = text;
    page.value386 = m_size->GetValue();
    page.value387 = m_delay->GetValue();
    if (text != LoadResourceString(IDS_NO_CLOSING_PAGE))
        m_settings.general.recentFiles1999.Add(text);
    return true;
}
