/*
 * Edits the AVI part of the output settings: compressor, colours, frame rate, sound and
 * interleaving. UpdateControls copies the settings record into the controls and Commit copies it
 * back, refusing a zero interleave interval. The compressor, the sound format and a frame rate
 * picked from the list are written to the settings at once, without passing through Commit.
 * EnableAudioControls derives its enabling from the state of other controls, so it has to run
 * after those are set. The summary is refreshed after each of these changes.
 */
#include "ui/wizards/formats/ProductionPage245.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "model/timeline/TimelineModel.h"
#include "platform/profile/ProfileStore.h"
#include "platform/prompt/UserPrompt.h"
#include "production/session/ProductionExportJob.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/formats/AudioFormatDialog.h"
#include "ui/wizards/formats/CodecChooserDialog.h"
#include "ui/wizards/formats/FrameRateCombo.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/ProductionWizardIds.h"
#include "ui/wizards/core/SummaryLines.h"

namespace {

// Indexed by the row of the colour list; 0 is the default row. RowOfDepth is the reverse mapping,
// and both must follow the order in which CreateControls appends the rows.
constexpr int kDepthRows[] = {0, 8, 16, 24};

int RowOfDepth(int depth)
{
    switch (depth) {
    case 8: return 1;
    case 16: return 2;
    // There is no row for 32 bits, so it shares the 24-bit row.
    case 24: case 32: return 3;
    default: return 0;
    }
}

} // namespace

ProductionPage245::ProductionPage245(ProductionWizard* wizard)
    : ProduceWizardPage(wizard, WizardPage::AviOptions, WizardText::AviTitle, WizardText::AviSubtitle,
                        WizardHelp::AviOptions)
{
}

void ProductionPage245::CreateControls()
{
    wxBoxSizer* own = CreateFrame(true);
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    m_compressor = new wxButton(this, IDC_AVI_COMPRESSOR, LoadResourceString(WizardText::CompressorButton));
    m_colours = new wxChoice(this, IDC_COLOUR_CHOICE);
    m_colours->Append(LoadResourceString(WizardText::ColourDefault));
    for (const int depth : {WizardText::ColourDepth8, WizardText::ColourDepth16, WizardText::ColourDepth24})
        m_colours->Append(LoadResourceString(depth));
    m_frameRate = CreateFrameRateCombo(this, FrameRateRows());
    AddGridRow(grid, WizardText::ColoursLabel, m_colours);
    AddGridRow(grid, WizardText::FrameRateLabel, m_frameRate);
    own->Add(m_compressor, 0, wxBOTTOM, 8);
    own->Add(grid, 0, wxBOTTOM, 8);

    m_includeAudio = new wxCheckBox(this, IDC_AVI_INCLUDE_AUDIO, LoadResourceString(WizardText::IncludeAudio));
    m_audioFormat = new wxButton(this, IDC_AVI_AUDIO_FORMAT, LoadResourceString(WizardText::AudioFormatButton));
    m_interleave = new wxCheckBox(this, IDC_AVI_INTERLEAVE, LoadResourceString(WizardText::Interleave));
    m_interleaveEvery = new wxTextCtrl(this, IDC_AVI_INTERLEAVE_EVERY, wxString(), wxDefaultPosition,
                                       FromDIP(wxSize(60, -1)));
    // wxRB_GROUP starts a new group; the milliseconds button created next joins it, which makes
    // the two exclude each other.
    m_unitFrames = new wxRadioButton(this, IDC_AVI_UNIT_FRAMES, LoadResourceString(WizardText::UnitFrames),
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_unitMilliseconds = new wxRadioButton(this, IDC_AVI_UNIT_MS, LoadResourceString(WizardText::UnitMilliseconds));
    auto* audioRow = new wxBoxSizer(wxHORIZONTAL);
    audioRow->Add(m_includeAudio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    audioRow->Add(m_audioFormat);
    own->Add(audioRow, 0, wxBOTTOM, 6);
    auto* interleaveRow = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_interleave, m_interleaveEvery, m_unitFrames,
                                                             m_unitMilliseconds})
        interleaveRow->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    own->Add(interleaveRow);

    m_compressor->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChooseVideoCompressor(); });
    m_audioFormat->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChooseAudioFormat(); });
    m_frameRate->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnFrameRateSelected(); });
    m_includeAudio->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnIncludeAudioClicked(); });
    // Ticking interleave only changes what is enabled; the value is stored at the next Commit.
    m_interleave->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EnableAudioControls(); });
    m_colours->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Commit(); });
}

// The interleave controls are shown only when the profile asks for them.
void ProductionPage245::OnInitDialog()
{
    InitPage();
    const ProductionSettings& settings = Settings();
    // Settings without a section name of their own read the entry from the common section.
    const wxString section = settings.sectionName.empty() ? ProductionSettings::kSettingsSection : settings.sectionName;
    const bool showInterleave = GetProfile().GetInt(section, kShowInterleaveEntry, 0) != 0;
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_interleave, m_interleaveEvery, m_unitFrames,
                                                             m_unitMilliseconds})
        window->Show(showInterleave);
    // Hidden windows take no room in a sizer, so the page is laid out again after the visibility
    // changes.
    Layout();
}

// Also tidies the record while showing it: a depth of 32 becomes 24 and an interleave interval of
// 0 becomes 1, so displaying the page can change the settings.
void ProductionPage245::UpdateControls()
{
    ProduceWizardPage::UpdateControls();
    OutputFormatRecord& format = Settings().output.format;
    const bool custom = CustomSettingsUsed();
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_colours, m_frameRate, m_compressor, m_includeAudio})
        window->Enable(custom);
    m_colours->SetSelection(RowOfDepth(format.colourDepth));
    // Done after the row is selected, though the order does not matter to the list: 32 and 24 both
    // give row 3.
    if (format.colourDepth == 32)
        format.colourDepth = 24;
    // Without rowsOnly a rate that is not in the list still appears, as a number in the edit.
    ShowFrameRate(m_frameRate, FrameRateRows(), WholeRate(format.videoFrameRate));
    m_unitMilliseconds->SetValue(format.interleaveUnit != 0);
    m_unitFrames->SetValue(format.interleaveUnit == 0);
    if (format.interleaveInterval == 0)
        format.interleaveInterval = 1;
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_interleaveEvery->ChangeValue(wxString::Format("%d", format.interleaveInterval));
    m_interleave->SetValue(format.interleaveEnabled != 0);
    m_includeAudio->SetValue(format.includeAudio != 0);
    // Comes after the general enabling above so that it wins: a project without sound cannot offer
    // it, even with custom settings. With no model the stored choice stays visible.
    if (Wizard().model && !Wizard().model->HasAudio()) {
        m_includeAudio->SetValue(false);
        m_includeAudio->Disable();
    }
    // Reads the enabled state and tick of the sound box, so it must follow the block above.
    EnableAudioControls();
    RefreshSummary();
}

// Each level depends on the one before: custom settings allow sound, sound allows the format
// button and the interleave box, and a ticked interleave box allows the interval and its units.
// Clearing the sound box therefore disables everything below it but leaves the ticks as they are.
void ProductionPage245::EnableAudioControls()
{
    const bool audio = CustomSettingsUsed() && m_includeAudio->IsEnabled() && m_includeAudio->GetValue();
    m_audioFormat->Enable(audio);
    m_interleave->Enable(audio);
    const bool interleave = audio && m_interleave->GetValue();
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_interleaveEvery, m_unitFrames, m_unitMilliseconds})
        window->Enable(interleave);
}

void ProductionPage245::OnSetActive()
{
    ProduceWizardPage::OnSetActive();
    // Set after the base class has run, so that nothing it does to the label replaces this text.
    if (!Wizard().exportJob)
        SetLabel(LoadResourceString(WizardText::NoPreset));
}

// Stores the controls in the settings. The one check comes before the first assignment, so a
// refused commit leaves the record untouched.
bool ProductionPage245::Commit()
{
    OutputFormatRecord& format = Settings().output.format;
    const bool audio = m_includeAudio->GetValue();
    const bool interleave = m_interleave->GetValue();
    const uint32_t every = LeadingNumber(m_interleaveEvery->GetValue());
    // A zero interval matters only when sound is included and interleaved. Otherwise it is stored
    // as it is, and UpdateControls turns it into 1 the next time the page is filled.
    if (audio && interleave && every == 0) {
        ShowProblemAt(m_interleaveEvery, LoadResourceString(WizardText::InterleaveZero));
        return false;
    }
    // With no row selected GetSelection gives -1, which is clamped to row 0, the default depth.
    // Row 3 stores 24.
    format.colourDepth = kDepthRows[std::clamp(m_colours->GetSelection(), 0, 3)];
    // Reading the field may also rewrite its text to the rate that was taken. The project row
    // gives 0, and other rates are limited to the reader's default maximum of 30.
    format.videoFrameRate.Assign(ReadFrameRateField(m_frameRate));
    format.includeAudio = audio ? 1 : 0;
    format.interleaveUnit = m_unitMilliseconds->GetValue() ? 1 : 0;
    format.interleaveEnabled = interleave ? 1 : 0;
    // Capped so that a large unsigned number does not turn negative in the int field.
    format.interleaveInterval = static_cast<int>(std::min<uint32_t>(every, INT32_MAX));
    StoreSliderPositions();
    RefreshSummary();
    return true;
}

bool ProductionPage245::OnKillActive()
{
    return CommitShowingRate(m_frameRate, Settings().output.format.videoFrameRate);
}

// Takes the rate from the selected row instead of the edit text, and stores only that. A zero
// interleave interval elsewhere on the page therefore does not get in the way of choosing a rate.
void ProductionPage245::OnFrameRateSelected()
{
    const int rate = RateOfRow(FrameRateRows(), m_frameRate->GetSelection());
    Settings().output.format.videoFrameRate.Assign(static_cast<uint32_t>(rate));
    RefreshSummary();
}

void ProductionPage245::OnIncludeAudioClicked()
{
    // Runs before Commit so that the dependent controls match the tick even if Commit stops at a
    // zero interval. In that case the interval field is already enabled for correcting it.
    EnableAudioControls();
    Commit();
}

void ProductionPage245::OnChooseVideoCompressor()
{
    OutputFormatRecord& format = Settings().output.format;
    int bits = format.colourDepth;
    // A depth of 0 means the default, so a real one is worked out: 16 without a job, otherwise the
    // depth the job renders at. A render depth other than 8, 16 or 24 counts as 24, so 32 gives
    // 24.
    if (bits == 0) {
        const int renderBits = Job() ? Job()->ComputeOutputGeometry().depth : 0;
        bits = !Job() ? 16 : (renderBits == 8 || renderBits == 16 || renderBits == 24) ? renderBits : 24;
    }
    CodecChooserDialog dialog(this, format.videoCodecHandler, format.videoCodecQuality, format.videoCodecKeyFrameRate,
                              format.videoCodecDataRate, bits);
    // Cancelling leaves the record as it was. After OK the five values are taken together, since
    // the name and options belong to the chosen handler.
    if (dialog.ShowModal() == wxID_OK) {
        format.videoCodecHandler = dialog.handler;
        format.videoCodecName = dialog.description;
        format.videoCodecQuality = dialog.quality;
        format.videoCodecKeyFrameRate = dialog.keyFrameRate;
        format.videoCodecDataRate = dialog.dataRate;
    }
    RefreshSummary();
}

void ProductionPage245::OnChooseAudioFormat()
{
    ProductionSettings& settings = Settings();
    AudioFormatDialog dialog(this, settings.output.pcmFormat);
    // The format block and its display name are kept in different records and must be changed
    // together, or the name would no longer describe the block.
    if (dialog.ShowModal() == wxID_OK) {
        settings.output.pcmFormat = dialog.Format();
        settings.output.format.audioFormatName = AudioFormatDialog::FormatName();
    }
    RefreshSummary();
}
