#pragma once
// The movie exporter's own settings: picture quality, frame and key-frame rates, data
// rate, and whether sound goes in with which rate and channels. Edits a copy of the
// options; the caller takes Options() after OK.
#include "platform/movie/MovieEncoderOptions.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class QuickTimeExportSettings;
class wxCheckBox;
class wxChoice;
class wxSpinCtrl;

class MovieExportDialog : public DialogBase {
public:
    MovieExportDialog(wxWindow* parent, const MovieEncoderOptions& options);

    bool TransferDataFromWindow() override;
    const MovieEncoderOptions& Options() const { return m_options; }

    wxSpinCtrl* QualityField() const { return m_quality; }
    wxSpinCtrl* DataRateField() const { return m_dataRate; }
    wxSpinCtrl* FrameRateField() const { return m_frameRate; }
    wxCheckBox* SoundBox() const { return m_sound; }

private:
    void AddRow(wxSizer* grid, int labelId, wxWindow* field);

    MovieEncoderOptions m_options;
    wxSpinCtrl* m_quality;
    wxSpinCtrl* m_frameRate;
    wxSpinCtrl* m_keyFrames;
    wxSpinCtrl* m_dataRate;
    wxCheckBox* m_sound;
    wxChoice* m_sampleRate;
    wxChoice* m_channels;
};

// Runs the dialog over the settings' stored exporter container (the default H.264 and
// AAC container when none can be read). OK stores the edited container and the values
// read back from it; Cancel keeps the settings as they were and still returns true.
// False, after saying why, when movies cannot be written here or the result cannot be
// stored.
bool ShowMovieExportDialog(wxWindow* parent, QuickTimeExportSettings& settings);
