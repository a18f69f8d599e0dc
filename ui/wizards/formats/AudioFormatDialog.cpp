/*
 * Lets the user pick a PCM format from three lists and builds the matching format block. The
 * constructor reduces the given block to a usable PCM header and selects the rows nearest to its
 * meaning; TransferDataFromWindow maps the rows back to numbers through the same tables. m_format
 * holds the starting block until OK replaces it.
 */
#include "ui/wizards/formats/AudioFormatDialog.h"

#include <algorithm>
#include <array>

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/WaveFormatBlocks.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

// Row order of the rate list: a row number is used directly as an index here, so entries and rows
// must stay in step.
constexpr std::array<uint32_t, 7> kRates = {8000, 11025, 16000, 22050, 32000, 44100, 48000};
constexpr std::array<uint16_t, 2> kBits = {8, 16};
// Compared with the block's first two bytes, low byte first: 01 00 gives 1.
constexpr uint16_t kPcmTag = 1;

template <typename Values, typename Value>
int IndexOf(const Values& values, Value value, int fallback)
{
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? fallback : static_cast<int>(found - values.begin());
}

} // namespace

AudioFormatDialog::AudioFormatDialog(wxWindow* parent, const std::vector<uint8_t>& format)
    : DialogBase(parent, wxID_ANY, LoadResourceString(WizardText::AudioChooserTitle))
{
    // Only a whole PCM block is taken as it is: a damaged or missing one, or one of
    // another kind, starts from the default.
    const bool usable = IsCompleteWaveFormat(format) && (format[0] | format[1] << 8) == kPcmTag;
    // Anything after the header is cut off, so m_format has a fixed length whichever block came
    // in.
    m_format = usable ? std::vector<uint8_t>(format.begin(), format.begin() + kWaveFormatHeaderBytes)
                      : DefaultPcmFormat();
    m_rate = new wxChoice(this, IDC_AUDIO_RATE);
    for (const uint32_t rate : kRates)
        m_rate->Append(wxString::Format("%u Hz", rate));
    m_bits = new wxChoice(this, IDC_AUDIO_BITS);
    for (const uint16_t bits : kBits)
        m_bits->Append(wxString::Format("%u bit", bits));
    m_channels = new wxChoice(this, IDC_AUDIO_CHANNELS);
    m_channels->Append(LoadResourceString(WizardText::Mono));
    m_channels->Append(LoadResourceString(WizardText::Stereo));
    // Values outside the tables fall back to row 3 (22050 Hz) and row 1 (16 bit). A block with
    // 96000 Hz and 24 bits therefore opens as 22050 Hz, 16 bit. Any channel count other than 2
    // shows as mono.
    m_rate->SetSelection(IndexOf(kRates, WaveSampleRate(m_format), 3));
    m_bits->SetSelection(IndexOf(kBits, WaveBitsPerSample(m_format), 1));
    m_channels->SetSelection(WaveChannels(m_format) == 2 ? 1 : 0);

    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    const std::pair<int, wxChoice*> rows[] = {{WizardText::SampleRateLabel, m_rate},
                                              {WizardText::SampleBitsLabel, m_bits},
                                              {WizardText::ChannelsLabel, m_channels}};
    for (const auto& [label, choice] : rows)
        AddGridRow(grid, label, choice, true);
    ContentSizer()->Add(grid, 1, wxEXPAND);
    FinishLayout(wxOK | wxCANCEL);
}

bool AudioFormatDialog::TransferDataFromWindow()
{
    const uint16_t channels = m_channels->GetSelection() == 1 ? 2 : 1;
    // GetSelection gives -1 when no row is selected; raising it to 0 keeps the index inside the
    // table. Rate row 5 and bits row 1 with stereo give 2 channels, 44100 Hz, 16 bit.
    const uint32_t rate = kRates[static_cast<size_t>(std::max(m_rate->GetSelection(), 0))];
    const uint16_t bits = kBits[static_cast<size_t>(std::max(m_bits->GetSelection(), 0))];
    m_format = MakePcmFormat(channels, rate, bits);
    return true;
}
