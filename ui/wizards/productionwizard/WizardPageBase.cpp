/*
 * Runs the group of extra outputs on a wizard page: a sound file, an MPEG-4 file and a file of the
 * user's own. CreateExtraOutputControls must come first, since the other methods use its controls
 * unchecked. LoadExtraOutputs and RefreshOnActivate bring the settings into the members and
 * controls. The click handlers write the on/off choices to the settings at once, while the typed
 * path stays in a member until it is saved or checked. ValidateExtraOutputs decides whether the
 * choices can be used.
 */
#include "ui/wizards/productionwizard/WizardPageBase.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "document/settings/AudioRowTable.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "document/settings/PlayerAudioFormats.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "production/encoding/EncoderChoice.h"
#include "production/session/ProductionExportJob.h"
#include "resources/StringTable.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

// The position in this table is the stored mpeg4Variant, so the order must not change. The range
// checks below use a fixed 0 to 3 and must grow with the table.
constexpr int kMpeg4Variants[] = {WizardText::Mpeg4Variant0, WizardText::Mpeg4Variant1, WizardText::Mpeg4Variant2,
                                  WizardText::Mpeg4Variant3};
// These two values are compared with productionGoal in RefreshOnActivate, where each switches one
// extra output off.
constexpr int kGoalWithoutMpeg4Extra = 6;
constexpr int kGoalWithoutAudioExtra = 7;

void Say(int stringId, const wxString& argument = {})
{
    // An empty argument counts as none and loads the text unformatted, so a text with a
    // placeholder needs a non-empty argument.
    const wxString text = argument.empty() ? LoadResourceString(stringId) : FormatResourceString(stringId, argument);
    GetUserPrompt().Ask(text, PromptOk | PromptIconWarning);
}

} // namespace

WizardPageBase::WizardPageBase(ProductionWizard* wizard, int templateId, int titleId, int subtitleId, int helpId)
    : ProductionWizardPage(wizard, templateId, titleId, subtitleId, helpId)
{
}

bool WizardPageBase::TimelineHasPicture() const
{
    const TimelineModel* model = Wizard().model;
    // Without a model the answer is yes, which leaves the controls usable. With one, an item in
    // either video stream is enough.
    return !model || model->GetItemCount(StreamMainVideo) > 0 || model->GetItemCount(StreamSecondVideo) > 0;
}

bool WizardPageBase::TimelineHasAudio() const
{
    return !Wizard().model || Wizard().model->HasAudio();
}

wxStaticBoxSizer* WizardPageBase::CreateExtraOutputControls()
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(WizardText::ExtraOutputsGroup));
    // The controls are made as children of the static box, not of the page.
    wxWindow* box = group->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 4));
    grid->AddGrowableCol(1);
    m_extraAudio = new wxCheckBox(box, IDC_EXTRA_AUDIO, LoadResourceString(WizardText::ExtraAudioCheck));
    m_audioRow = new wxChoice(box, IDC_EXTRA_AUDIO_ROW);
    m_extraMpeg4 = new wxCheckBox(box, IDC_EXTRA_MPEG4, LoadResourceString(WizardText::ExtraMpeg4Check));
    m_mpeg4Variant = new wxChoice(box, IDC_EXTRA_MPEG4_VARIANT);
    m_extraFile = new wxCheckBox(box, IDC_EXTRA_FILE, LoadResourceString(WizardText::ExtraFileCheck));
    m_extraFilePath = new wxTextCtrl(box, IDC_EXTRA_FILE_PATH);
    m_extraFileBrowse = new wxButton(box, IDC_EXTRA_FILE_BROWSE, LoadResourceString(WizardText::FileBrowse));
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    fileRow->Add(m_extraFilePath, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    fileRow->Add(m_extraFileBrowse);
    for (auto [check, field] : {std::pair<wxWindow*, wxWindow*>{m_extraAudio, m_audioRow}, {m_extraMpeg4, m_mpeg4Variant}})
        grid->Add(check, 0, wxALIGN_CENTER_VERTICAL), grid->Add(field, 1, wxEXPAND);
    grid->Add(m_extraFile, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(fileRow, 1, wxEXPAND);
    group->Add(grid, 1, wxEXPAND | wxALL, 4);

    // Whether the extra is refused is asked anew at each click, and the answer decides if the
    // handler takes the click back.
    m_extraAudio->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnExtraAudioClicked(RefusesExtraAudio()); });
    m_extraMpeg4->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnExtraMpeg4Clicked(RefusesExtraMpeg4()); });
    m_extraFile->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnExtraFileClicked(); });
    m_extraFileBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseExtraFile(); });
    m_audioRow->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        const int row = m_audioRow->GetSelection();
        // No selection gives -1, which the test keeps out of the settings. Only the row is stored
        // here; the format belonging to it is built in SaveExtraOutputs.
        if (row >= 0 && row < kAudioRowCount)
            Settings().output.extraAudioRow = m_audioRowIndex = row;
    });
    m_mpeg4Variant->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        const int row = m_mpeg4Variant->GetSelection();
        if (row >= 0 && row <= 3)
            Settings().output.format.mpeg4Variant = m_variant = row;
    });
    // Runs for typing and for SetValue, but not for ChangeValue, which the loading code uses to
    // fill the field without setting this off.
    m_extraFilePath->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_extraFileText = m_extraFilePath->GetValue();
        UpdateExtraOutputsMode();
    });
    return group;
}

void WizardPageBase::LoadExtraOutputs()
{
    ProductionSettings& settings = Settings();
    // The user's own file is offered only with a non-zero produceOption; otherwise its controls
    // are hidden and its path is not saved.
    m_extraFileOffered = Wizard().produceOption != 0;
    m_variant = settings.output.format.mpeg4Variant;
    if (m_extraFileOffered)
        m_extraFileText = settings.output.extraFilePath;
    m_extraFilePath->ChangeValue(m_extraFileText);
    if (!TimelineHasPicture()) {
        m_extraMpeg4->SetValue(false);
        m_extraMpeg4->Disable();
        m_mpeg4Variant->Disable();
    }
    // There are three cases: sound and an export job choose a row, a model without sound switches
    // the extra off, and anything else leaves the sound choice as it was.
    if (Wizard().model && Wizard().model->HasAudio() && Wizard().exportJob) {
        // The best row of the sound the project really has.
        if (TimelineRenderer* renderer = Wizard().exportJob->Renderer())
            if (const EditGroup* audio = renderer->AudioGroup())
                m_audioRowIndex = ChooseAudioRow(MakePcmFormat(static_cast<uint16_t>(audio->Channels()),
                                                               static_cast<uint32_t>(audio->SampleRate()), 16));
        settings.output.compressedFormat = BuildExtraAudioFormat(m_audioRowIndex);
    } else if (Wizard().model && !Wizard().model->HasAudio()) {
        // The setting is cleared along with the box, so a choice stored earlier cannot ask for
        // sound the timeline does not have.
        settings.output.renderExtraOutput = 0;
        m_extraAudio->SetValue(false);
        m_extraAudio->Disable();
        m_audioRow->Disable();
    }
    FillExtraOutputControls();
}

void WizardPageBase::FillExtraOutputControls()
{
    m_audioRow->Clear();
    for (int row = 0; row < kAudioRowCount; ++row)
        m_audioRow->Append(AudioRowName(row));
    // Only the shown selection is clamped, not the member: an index of -1 shows row 0, and one
    // past the end shows the last row.
    m_audioRow->SetSelection(std::clamp(m_audioRowIndex, 0, kAudioRowCount - 1));
    m_mpeg4Variant->Clear();
    for (const int text : kMpeg4Variants)
        m_mpeg4Variant->Append(LoadResourceString(text));
    m_mpeg4Variant->SetSelection(std::clamp(m_variant, 0, 3));
    m_extraFile->Show(m_extraFileOffered);
    m_extraFilePath->Show(m_extraFileOffered);
    m_extraFileBrowse->Show(m_extraFileOffered);
    if (m_extraFileOffered) {
        m_extraFilePath->ChangeValue(m_extraFileText);
        m_extraFilePath->Enable(m_extraFile->GetValue());
        m_extraFileBrowse->Enable(m_extraFile->GetValue());
    }
}

void WizardPageBase::SaveExtraOutputs()
{
    ProductionSettings& settings = Settings();
    settings.output.format.mpeg4Variant = m_variant;
    settings.output.extraAudioRow = m_audioRowIndex;
    // Row and format are written together so that they describe the same sound.
    settings.output.compressedFormat = BuildExtraAudioFormat(m_audioRowIndex);
    if (m_extraFileOffered) {
        settings.output.extraFilePath = m_extraFileText;
        // With the box on and shown, this replaces the path just stored by the trimmed text of the
        // field and tells the user about a bad one. The result is not used, so saving goes on
        // either way.
        CheckExtraFile();
    }
}

bool WizardPageBase::StartMovieEngineOrSay() const
{
    wxString error;
    if (StartMovieEngine(&error))
        return true;
    GetUserPrompt().Ask(error, PromptOk | PromptIconError);
    return false;
}

bool WizardPageBase::ValidateExtraOutputs()
{
    ProductionSettings& settings = Settings();
    // A failed start switches the extra off, so the next attempt passes this test and goes
    // straight to the file check.
    if (settings.output.mpeg4ExtraOutput && !StartMovieEngineOrSay()) {
        settings.output.mpeg4ExtraOutput = 0;
        m_extraMpeg4->SetValue(false);
        return false;
    }
    return CheckExtraFile();
}

bool WizardPageBase::CheckExtraFile()
{
    ProductionSettings& settings = Settings();
    // A file that is not wanted, or whose box is hidden, cannot hold the page up, whatever its
    // path is.
    if (!settings.output.copyExtraOutput || !m_extraFile->IsShown())
        return true;
    // The field itself keeps the text as typed; only the member and the setting get it without the
    // blanks at both ends.
    if (m_extraFileOffered)
        settings.output.extraFilePath = m_extraFileText = m_extraFilePath->GetValue().Strip(wxString::both);
    const wxString& path = settings.output.extraFilePath;
    if (path.empty())
        return Say(WizardText::ExtraFileEmpty), false;
    // A folder is tested before the missing file, so that it gets its own message.
    if (FolderExists(path))
        return Say(WizardText::ExtraFileFolder), false;
    if (!FileExists(path))
        return Say(WizardText::ExtraFileUnusable, path), false;
    return true;
}

void WizardPageBase::RefreshOnActivate()
{
    ProductionSettings& settings = Settings();
    // The goal has to clear its extra before the boxes are set from the settings below. With goal
    // 6 a stored 1 becomes 0 and the MPEG-4 box comes up empty; goal 7 does the same for sound.
    if (settings.tailOptions.productionGoal == kGoalWithoutMpeg4Extra)
        settings.output.mpeg4ExtraOutput = 0;
    if (settings.tailOptions.productionGoal == kGoalWithoutAudioExtra)
        settings.output.renderExtraOutput = 0;
    m_extraFileOffered = Wizard().produceOption != 0;
    FillExtraOutputControls();
    if (m_extraFileOffered) {
        // A wanted copy without a path is shown as off, and the call below then writes that 0 back
        // to the settings.
        m_extraFile->SetValue(!settings.output.extraFilePath.empty() && settings.output.copyExtraOutput);
        OnExtraFileClicked();
    }
    m_extraAudio->SetValue(settings.output.renderExtraOutput != 0);
    // Setting a check box from code sends no event, so the handler is called by hand to enable the
    // row list and update the mode; false means nothing is refused.
    OnExtraAudioClicked(false);
    // Only the box is set here. OnExtraMpeg4Clicked would start the movie engine for a checked
    // box, just because the page was opened.
    m_extraMpeg4->SetValue(settings.output.mpeg4ExtraOutput != 0);
    ReloadFromSettings();
    // The lists were filled before ReloadFromSettings read the variant and the row, so both
    // selections are set again.
    m_mpeg4Variant->SetSelection(std::clamp(m_variant, 0, 3));
    m_audioRow->SetSelection(std::clamp(m_audioRowIndex, 0, kAudioRowCount - 1));
}

void WizardPageBase::ReloadFromSettings()
{
    const ProductionSettings& settings = Settings();
    m_variant = settings.output.format.mpeg4Variant;
    m_audioRowIndex = settings.output.extraAudioRow;
    m_extraFileText = settings.output.extraFilePath;
    m_extraFileOffered = Wizard().produceOption != 0;
}

void WizardPageBase::UpdateMpeg4Controls(bool enable, bool check)
{
    // Without a picture both requests are overruled. Only the controls change here; the settings
    // are left to the caller.
    if (!TimelineHasPicture())
        enable = check = false;
    m_extraMpeg4->Enable(enable);
    m_extraMpeg4->SetValue(check);
    m_mpeg4Variant->Enable(enable && check);
}

void WizardPageBase::UpdateAudioControls(bool enable, bool check)
{
    const bool audio = TimelineHasAudio();
    m_extraAudio->Enable(enable && audio);
    m_extraAudio->SetValue(check && audio);
    // The list needs all three conditions: with enable true and check false the box can be
    // clicked, but the list stays grey.
    m_audioRow->Enable(enable && check && audio);
}

void WizardPageBase::OnExtraAudioClicked(bool force)
{
    ProductionSettings& settings = Settings();
    // The box has already changed when the handler runs, so a refusal has to clear it again as
    // well as the setting.
    if (force) {
        settings.output.renderExtraOutput = 0;
        m_extraAudio->SetValue(false);
        Say(WizardText::ExtraAudioRefused);
    } else {
        settings.output.renderExtraOutput = m_extraAudio->GetValue() ? 1 : 0;
    }
    m_audioRow->Enable(m_extraAudio->IsEnabled() && m_extraAudio->GetValue());
    UpdateExtraOutputsMode();
}

void WizardPageBase::OnExtraMpeg4Clicked(bool force)
{
    ProductionSettings& settings = Settings();
    if (force) {
        settings.output.mpeg4ExtraOutput = 0;
        m_extraMpeg4->SetValue(false);
        Say(WizardText::ExtraMpeg4Refused);
    } else if (m_extraMpeg4->GetValue() && !StartMovieEngineOrSay()) {
        // The engine is started only when the box is being checked; clearing it goes straight to
        // the last branch. After a failed start both box and setting go back to off.
        settings.output.mpeg4ExtraOutput = 0;
        m_extraMpeg4->SetValue(false);
    } else {
        settings.output.mpeg4ExtraOutput = m_extraMpeg4->GetValue() ? 1 : 0;
    }
    m_mpeg4Variant->Enable(m_extraMpeg4->IsEnabled() && m_extraMpeg4->GetValue());
    UpdateExtraOutputsMode();
}

void WizardPageBase::OnExtraFileClicked()
{
    Settings().output.copyExtraOutput = m_extraFile->GetValue() ? 1 : 0;
    m_extraFilePath->Enable(m_extraFile->GetValue());
    m_extraFileBrowse->Enable(m_extraFile->GetValue());
    UpdateExtraOutputsMode();
}

void WizardPageBase::UpdateExtraOutputsMode()
{
    ProductionSettings& settings = Settings();
    // The member is read for the path because the setting gets the text later. A checked box with
    // an empty field does not count as an extra; the first character typed makes it one.
    const bool anyExtra = settings.output.renderExtraOutput || settings.output.mpeg4ExtraOutput ||
                          (settings.output.copyExtraOutput && !m_extraFileText.empty());
    // The confirmation is only ever withdrawn here. Switching all extras off again does not bring
    // it back.
    if (anyExtra && !settings.outputList.companionRequested)
        settings.outputList.companionConfirmed = 0;
}

void WizardPageBase::OnBrowseExtraFile()
{
    FileChoice choice;
    choice.fileName = m_extraFilePath->GetValue();
    choice.filter = "*";
    // SetValue sends the text event, so the chosen path reaches the member and the mode just as if
    // it had been typed. A cancelled choice changes nothing.
    if (const std::optional<wxString> path = GetUserPrompt().ChooseFile(choice))
        m_extraFilePath->SetValue(*path);
}
