/*
 * Shows the encoder settings as a check box and two lists, and turns the selections back into
 * stored indexes on OK. ConfigureEncoderDll first checks that the encoders exist, then runs the
 * dialog on a copy and takes the copy over only after OK. A list position is the stored value
 * itself, so the order of the entries must match the profile arrays.
 */
#include "production/view/EncoderOptionsDialog.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/prompt/UserPrompt.h"
#include "production/encoding/EncoderDllJob.h"
#include "production/session/ProductionIds.h"
#include "resources/StringTable.h"

EncoderOptionsDialog::EncoderOptionsDialog(wxWindow* parent, const EncoderDllSettings& settings)
    : DialogBase(parent, IDD_ENCODER_OPTIONS, LoadResourceString(IDS_ENCODER_OPTIONS_TITLE)), m_settings(settings)
{
    m_twoPass = new wxCheckBox(this, wxID_ANY, LoadResourceString(IDS_ENCODER_TWO_PASS));
    m_twoPass->SetValue(settings.encoderOption335 != 0);
    ContentSizer()->Add(m_twoPass, 0, wxBOTTOM, Margin);
    auto* grid = new wxFlexGridSizer(2, wxSize(Margin, Margin / 2));
    m_sound = AddProfileRow(grid, IDS_ENCODER_SOUND, EncoderDllJob::kAudioProfiles, settings.encoderAudioChoice);
    m_picture = AddProfileRow(grid, IDS_ENCODER_PICTURE, EncoderDllJob::kVideoProfiles, settings.encoderVideoChoice);
    ContentSizer()->Add(grid, 0, wxEXPAND);
    FinishLayout(wxOK | wxCANCEL);
    m_twoPass->SetFocus();
}

// The profiles in order, then the entry that leaves the stream out (its index is the
// stream-off selection).
wxChoice* EncoderOptionsDialog::AddProfileRow(wxSizer* grid, int labelId, std::span<const int64_t> rates,
                                              uint32_t selection)
{
    // The entry for leaving the stream out is appended after the last profile, so its position
    // equals the profile count. A profile added without moving kStreamOff would make that entry
    // mean something else; these checks stop the build instead.
    static_assert(EncoderDllJob::kStreamOff == EncoderDllJob::kAudioProfiles.size());
    static_assert(EncoderDllJob::kStreamOff == EncoderDllJob::kVideoProfiles.size());
    auto* choice = new wxChoice(this, wxID_ANY);
    // Labels show thousands: a rate of 128000 reads as 128.
    for (const int64_t rate : rates)
        choice->Append(FormatResourceString(IDS_ENCODER_PROFILE, static_cast<int>(rate / 1000)));
    choice->Append(LoadResourceString(IDS_ENCODER_STREAM_OFF));
    // A selection equal to the profile count is the stream-off entry and still valid. A larger
    // stored value falls back to the first profile, so the list has a selection when it is read
    // back.
    choice->SetSelection(selection <= rates.size() ? static_cast<int>(selection) : 0);
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(choice, 0, wxEXPAND);
    return choice;
}

bool EncoderOptionsDialog::TransferDataFromWindow()
{
    // Any nonzero stored flag shows as checked, and is stored as 1 afterwards.
    m_settings.encoderOption335 = m_twoPass->GetValue() ? 1 : 0;
    m_settings.encoderAudioChoice = static_cast<uint32_t>(m_sound->GetSelection());
    m_settings.encoderVideoChoice = static_cast<uint32_t>(m_picture->GetSelection());
    return true;
}

bool ConfigureEncoderDll(wxWindow* parent, EncoderDllSettings& settings)
{
    wxString missing;
    // Checked before the dialog is built, so without the encoders the user sees the reason and the
    // settings stay untouched.
    if (!EncoderDllJob::EncodersAvailable(&missing)) {
        GetUserPrompt().Ask(missing, PromptOk | PromptIconError);
        return false;
    }
    EncoderOptionsDialog dialog(parent, settings);
    if (dialog.ShowModal() == wxID_OK)
        settings = dialog.Settings();
    return true;
}
