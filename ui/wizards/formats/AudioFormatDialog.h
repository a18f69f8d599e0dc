#pragma once
// The sound format of an AVI: PCM at a sample rate, a sample size and one or two
// channels. Starts from the given format when it is a whole PCM block, else from the
// program's default PCM format.
#include <cstdint>
#include <vector>

#include "ui/toolkit/dialogs/DialogBase.h"

class wxChoice;

class AudioFormatDialog : public DialogBase {
public:
    AudioFormatDialog(wxWindow* parent, const std::vector<uint8_t>& format);

    bool TransferDataFromWindow() override;
    // The chosen format (an 18-byte PCM block) and its name.
    const std::vector<uint8_t>& Format() const { return m_format; }
    static wxString FormatName() { return "PCM"; }

    wxChoice* RateChoice() const { return m_rate; }
    wxChoice* BitsChoice() const { return m_bits; }
    wxChoice* ChannelsChoice() const { return m_channels; }

private:
    std::vector<uint8_t> m_format;
    wxChoice* m_rate;
    wxChoice* m_bits;
    wxChoice* m_channels;
};
