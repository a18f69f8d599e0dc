/*
 * Edits the movie encoder options held inside a stored atom container. ShowMovieExportDialog
 * parses the container, reads the options from it, runs the dialog on a copy and, after OK, writes
 * them back and hands the serialized container to the settings. The dialog converts between stored
 * units and what the user sees: a 0x400 quality scale against percent, 16.16 fixed point against
 * whole numbers, and bytes against kilobits. Both directions must stay in step.
 */
#include "production/view/MovieExportDialog.h"

#include <algorithm>
#include <array>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "document/settings/QuickTimeExportSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "production/encoding/EncoderChoice.h"
#include "production/session/ProductionIds.h"
#include "production/format/MovieExportSettingsAtoms.h"
#include "resources/StringTable.h"

namespace {

constexpr uint32_t kFullQuality = 0x400; // the codec scale's lossless end
constexpr std::array kSampleRates = {22050, 32000, 44100, 48000};

// Clamps first, so larger values read as 100, then rounds to the nearest percent. The rounding
// undoes the truncation when storing: 33 percent is stored as 337, which is 32.9 percent and shows
// as 33 again.
int QualityPercent(uint32_t quality)
{
    return static_cast<int>((std::min(quality, kFullQuality) * 100 + kFullQuality / 2) / kFullQuality);
}

wxSpinCtrl* NumberField(wxWindow* parent, int maximum, int value)
{
    return new wxSpinCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                          maximum, value);
}

// The exporter's container as it is stored, or the default one when none can be read.
AtomContainer StoredAtoms(const QuickTimeExportSettings& settings)
{
    AtomContainer atoms;
    if (Succeeded(AtomContainer::Parse(settings.settingsContainer, atoms)))
        return atoms;
    // The defaults are built in a separate object, so the caller's settings do not change if the
    // user cancels.
    QuickTimeExportSettings defaults;
    defaults.BuildDefaultH264Atoms();
    AtomContainer::Parse(defaults.settingsContainer, atoms);
    return atoms;
}

} // namespace

MovieExportDialog::MovieExportDialog(wxWindow* parent, const MovieEncoderOptions& options)
    : DialogBase(parent, IDD_MOVIE_EXPORT, LoadResourceString(IDS_MOVIE_EXPORT_TITLE)), m_options(options)
{
    auto* grid = new wxFlexGridSizer(2, wxSize(Margin, Margin / 2));
    m_quality = NumberField(this, 100, QualityPercent(options.spatialQuality));
    AddRow(grid, IDS_MOVIE_EXPORT_QUALITY, m_quality);
    // The upper 16 bits hold the whole frames per second: 0x1E0000 shows as 30. A fraction is
    // dropped, so 29.97 shows as 29.
    m_frameRate = NumberField(this, 120, static_cast<int>(options.frameRateFixed >> 16));
    AddRow(grid, IDS_MOVIE_EXPORT_FRAME_RATE, m_frameRate);
    m_keyFrames = NumberField(this, 3000, static_cast<int>(options.keyFrameRate));
    AddRow(grid, IDS_MOVIE_EXPORT_KEY_FRAMES, m_keyFrames);
    // Bytes become thousands of bits: 500000 shows as 4000.
    m_dataRate = NumberField(this, 100000, static_cast<int>(options.dataRate * 8 / 1000));
    AddRow(grid, IDS_MOVIE_EXPORT_DATA_RATE, m_dataRate);
    ContentSizer()->Add(grid, 0, wxEXPAND);

    m_sound = new wxCheckBox(this, wxID_ANY, LoadResourceString(IDS_MOVIE_EXPORT_SOUND));
    m_sound->SetValue(options.soundEnabled);
    ContentSizer()->Add(m_sound, 0, wxTOP, Margin);
    auto* soundGrid = new wxFlexGridSizer(2, wxSize(Margin, Margin / 2));
    m_sampleRate = new wxChoice(this, wxID_ANY);
    for (const int rate : kSampleRates) {
        m_sampleRate->Append(wxString::Format("%d Hz", rate));
        // The entry just appended is the last one, hence the count less one.
        if (rate == options.SampleRate())
            m_sampleRate->SetSelection(static_cast<int>(m_sampleRate->GetCount()) - 1);
    }
    // A stored rate that is not in the list selects 44100 Hz. TransferDataFromWindow relies on
    // there being a selection, as it indexes kSampleRates with it.
    if (m_sampleRate->GetSelection() == wxNOT_FOUND)
        m_sampleRate->SetSelection(2); // 44100 Hz
    AddRow(soundGrid, IDS_MOVIE_EXPORT_SAMPLE_RATE, m_sampleRate);
    m_channels = new wxChoice(this, wxID_ANY);
    m_channels->Append(LoadResourceString(IDS_MOVIE_EXPORT_MONO));
    m_channels->Append(LoadResourceString(IDS_MOVIE_EXPORT_STEREO));
    // More than two channels also show as stereo, and are stored as 2 after OK.
    m_channels->SetSelection(options.channels >= 2 ? 1 : 0);
    AddRow(soundGrid, IDS_MOVIE_EXPORT_CHANNELS, m_channels);
    ContentSizer()->Add(soundGrid, 0, wxEXPAND | wxTOP, Margin / 2);
    FinishLayout(wxOK | wxCANCEL);
}

void MovieExportDialog::AddRow(wxSizer* grid, int labelId, wxWindow* field)
{
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(field, 0, wxEXPAND);
}

// Reverses the constructor's conversions. Quality 75 becomes 75 * 1024 / 100 = 768, and 0 is
// stored as 1, which shows as 0 again.
bool MovieExportDialog::TransferDataFromWindow()
{
    // One quality drives both the key frames and the frames between them.
    m_options.spatialQuality = m_options.temporalQuality =
        std::max<uint32_t>(1, static_cast<uint32_t>(m_quality->GetValue()) * kFullQuality / 100);
    m_options.frameRateFixed = static_cast<uint32_t>(m_frameRate->GetValue()) << 16;
    m_options.keyFrameRate = static_cast<uint32_t>(m_keyFrames->GetValue());
    // 4000 becomes 500000 bytes. The field's maximum of 100000 gives 100000000 before the
    // division, which fits 32 bits.
    m_options.dataRate = static_cast<uint32_t>(m_dataRate->GetValue()) * 1000 / 8;
    m_options.soundEnabled = m_sound->GetValue();
    // The cast comes before the shift because 48000 << 16 is 3145728000, too large for a signed
    // 32-bit int.
    m_options.sampleRateFixed = static_cast<uint32_t>(kSampleRates[static_cast<size_t>(m_sampleRate->GetSelection())])
                                << 16;
    // Position 0 is mono and 1 is stereo, so the channel count is the position plus one.
    m_options.channels = static_cast<uint16_t>(m_channels->GetSelection() + 1);
    return true;
}

bool ShowMovieExportDialog(wxWindow* parent, QuickTimeExportSettings& settings)
{
    wxString unavailable;
    // Comes before any parsing or window, so a failure here leaves the settings untouched.
    if (!StartMovieEngine(&unavailable)) {
        GetUserPrompt().Ask(unavailable, PromptOk | PromptIconError);
        return false;
    }
    AtomContainer atoms = StoredAtoms(settings);
    MovieEncoderOptions options;
    ReadMovieEncoderOptions(atoms, options); // what cannot be read keeps its default
    MovieExportDialog dialog(parent, options);
    if (dialog.ShowModal() != wxID_OK)
        return true;
    // The options go back into the container they were read from, not into a new one.
    WriteMovieEncoderOptions(dialog.Options(), atoms);
    return MovieExportSettingsAtoms::Read(atoms.Serialize(), settings);
}
