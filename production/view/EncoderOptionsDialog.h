#pragma once
// The encoded-video output's encoder settings: the bit-rate profile of the sound and
// of the picture (or the stream left out) and two-pass encoding. Edits a copy of the
// settings; the caller takes Settings() after OK.
#include <cstdint>
#include <span>

#include "document/settings/EncoderDllSettings.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class wxCheckBox;
class wxChoice;

class EncoderOptionsDialog : public DialogBase {
public:
    EncoderOptionsDialog(wxWindow* parent, const EncoderDllSettings& settings);

    bool TransferDataFromWindow() override;
    const EncoderDllSettings& Settings() const { return m_settings; }

    wxCheckBox* TwoPassBox() const { return m_twoPass; }
    wxChoice* SoundChoice() const { return m_sound; }
    wxChoice* PictureChoice() const { return m_picture; }

private:
    wxChoice* AddProfileRow(wxSizer* grid, int labelId, std::span<const int64_t> rates, uint32_t selection);

    EncoderDllSettings m_settings;
    wxCheckBox* m_twoPass;
    wxChoice* m_sound;
    wxChoice* m_picture;
};

// Runs the dialog over settings; OK stores the edited values, Cancel keeps them and
// still returns true. False, after saying why, when this FFmpeg lacks the encoders.
bool ConfigureEncoderDll(wxWindow* parent, EncoderDllSettings& settings);
