#pragma once
// The video compressor dialog of the AVI page: the compressors this program can
// write an AVI with (those of the compressor registry that this FFmpeg has and that
// take the frames to compress), uncompressed frames, and the quality, key-frame and
// data-rate options of the chosen compressor where it has them.
#include <cstdint>
#include <vector>

#include "platform/avi/CompressorRegistry.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class wxCheckBox;
class wxChoice;
class wxScrollBar;
class wxScrollEvent;
class wxStaticText;
class wxTextCtrl;

class CodecChooserDialog : public DialogBase {
public:
    // The compressor's default quality, kept as -1 when the user leaves it.
    static constexpr int kDefaultQuality = 7500;
    static constexpr int kBestQuality = 10000;

    // handler 0 stands for the screen codec; bitsPerPixel describes the frames.
    CodecChooserDialog(wxWindow* parent, uint32_t handler, int quality, int keyFrameRate, int dataRate,
                       int bitsPerPixel);

    bool TransferDataFromWindow() override;
    void OnCompressorSelected();
    void UpdateDependentEdits();

    // The choice after OK.
    uint32_t handler = 0;
    wxString description;
    int quality = -1;
    int keyFrameRate = 0;
    int dataRate = 0;

    wxChoice* List() const { return m_list; }
    wxScrollBar* QualityBar() const { return m_quality; }
    wxCheckBox* KeyFramesBox() const { return m_keyFrames; }
    wxTextCtrl* KeyFrameField() const { return m_keyFrameEvery; }
    wxCheckBox* DataRateBox() const { return m_dataRate; }
    wxTextCtrl* DataRateField() const { return m_dataRateValue; }

private:
    const CompressorInfo* Selected() const;
    void OnScroll(wxScrollEvent& event);
    void ShowQuality(int position);

    std::vector<const CompressorInfo*> m_compressors; // row order; the uncompressed row is last
    wxChoice* m_list;
    wxStaticText* m_qualityLabel;
    wxScrollBar* m_quality;
    wxStaticText* m_qualityText;
    wxCheckBox* m_keyFrames;
    wxTextCtrl* m_keyFrameEvery;
    wxStaticText* m_keyFrameUnit;
    wxCheckBox* m_dataRate;
    wxTextCtrl* m_dataRateValue;
    wxStaticText* m_dataRateUnit;
    int m_givenQuality;
};
