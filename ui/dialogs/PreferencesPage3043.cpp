/*
 * Edits the link to a companion program, its start switch and the choice for handed-over
 * recordings. The constructor fills the controls from three sources: the companion itself, the
 * profile and the settings copy. Leave stores the hand-over choice in the copy and only notes the
 * two check boxes; Commit then acts on those notes, so Leave has to run first. Companion and
 * profile may both be null, and the page still opens.
 */
#include "ui/dialogs/PreferencesPage3043.h"

#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "platform/profile/ProfileStore.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/CompanionIntegration.h"
#include "ui/dialogs/core/DialogIds.h"

namespace {

// Consecutive string ids: the order must match the string table.
enum CompanionLabel {
    kCompanionIntegration = IDS_COMPANION_FIRST_LABEL,
    kCompanionStart,
    kCompanionHandOver,
    kCompanionNewProject,
    kCompanionAsk,
    kCompanionAppend,
};

} // namespace

PreferencesPage3043::PreferencesPage3043(wxWindow* parent, ProductionSettings& settings,
                                         const PreferencesContext& context)
    : PreferencesPage(parent, IDD_PREFERENCES_COMPANION, IDS_PREFERENCES_PAGE_COMPANION), m_settings(settings),
      m_context(context)
{
    const CompanionIntegration* companion = context.companion;
    const bool available = companion && companion->IsCompanionAvailable();
    // A stale link opens as an unticked box. Confirmed that way, Commit removes the link; ticked,
    // Commit sets it up again.
    m_integrationWanted =
        companion && companion->IsCompanionIntegrated() && !companion->IsCompanionIntegrationStale();
    // On by default: a missing entry reads as 1, and so does a missing profile.
    m_startWanted = !context.profile || context.profile->GetInt(context.profileSection, kStartEntry, 1) != 0;

    m_integration = new wxCheckBox(this, IDC_COMPANION_INTEGRATION, LoadResourceString(kCompanionIntegration));
    m_start = new wxCheckBox(this, IDC_COMPANION_START, LoadResourceString(kCompanionStart));
    m_integration->SetValue(m_integrationWanted);
    m_start->SetValue(m_startWanted);
    m_integration->Enable(available);
    m_start->Enable(available);
    Column()->Add(m_integration, wxSizerFlags().Border(wxBOTTOM, Gap));
    Column()->Add(m_start, wxSizerFlags().Border(wxBOTTOM, 2 * Gap));
    Column()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kCompanionHandOver)),
                  wxSizerFlags().Border(wxBOTTOM, Gap));
    // wxRB_GROUP starts the group, and the two buttons made next join it.
    m_newProject = new wxRadioButton(this, IDC_HANDOVER_NEW_PROJECT, LoadResourceString(kCompanionNewProject),
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_ask = new wxRadioButton(this, IDC_HANDOVER_ASK, LoadResourceString(kCompanionAsk));
    m_append = new wxRadioButton(this, IDC_HANDOVER_APPEND, LoadResourceString(kCompanionAppend));
    for (wxRadioButton* radio : {m_newProject, m_ask, m_append})
        Column()->Add(radio, wxSizerFlags().Border(wxLEFT | wxBOTTOM, Gap));
    AddKeptNote(Column(), this, IDC_KEPT_NOTE, IDS_KEPT_HANDOVER, {m_newProject, m_ask, m_append});
    // Two numbers hold three choices: choice2116 selects a new project and wins if both are set,
    // choice2118 selects appending, and both at 0 mean asking.
    const GeneralSettings& general = settings.general;
    (general.choice2116 ? m_newProject : general.choice2118 ? m_append : m_ask)->SetValue(true);
}

// Never refuses. As the buttons exclude each other, at most one of the two choices is written as
// 1.
bool PreferencesPage3043::Leave()
{
    m_integrationWanted = m_integration->GetValue();
    m_startWanted = m_start->GetValue();
    GeneralSettings& general = m_settings.general;
    general.choice2116 = m_newProject->GetValue() ? 1 : 0;
    general.choice2118 = m_append->GetValue() ? 1 : 0;
    return true;
}

void PreferencesPage3043::Commit()
{
    // The box is disabled when the companion was not available as the page was made; the stored
    // entry then stays as it is.
    if (m_context.profile && m_start->IsEnabled())
        m_context.profile->WriteInt(m_context.profileSection, kStartEntry, m_startWanted ? 1 : 0);
    CompanionIntegration* companion = m_context.companion;
    if (!companion || !companion->IsCompanionAvailable())
        return;
    // Asked again here rather than remembered from the constructor. A wanted link is made if
    // absent or stale and left alone if current; an unwanted one is removed if present.
    const bool present = companion->IsCompanionIntegrated();
    if (m_integrationWanted && (!present || companion->IsCompanionIntegrationStale())) {
        if (!companion->SetCompanionIntegration(true))
            GetUserPrompt().Ask(LoadResourceString(IDS_COMPANION_NOT_SET_UP), PromptOk | PromptIconWarning);
    } else if (!m_integrationWanted && present) {
        // Success is judged by asking for the link again, not by the call's result.
        companion->SetCompanionIntegration(false);
        if (companion->IsCompanionIntegrated())
            GetUserPrompt().Ask(LoadResourceString(IDS_COMPANION_NOT_REMOVED), PromptOk | PromptIconWarning);
    }
}
