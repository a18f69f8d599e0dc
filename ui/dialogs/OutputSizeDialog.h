#pragma once
// The size of a packaged player output, chosen either by its total frame (the video
// and second areas follow) or by the two areas (the total follows), with the player
// previewed at that size. A refused value is put back and the reason shown at its
// edit; Enter in an edit moves on instead of closing. On OK the caller reads Layout().
#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "ui/dialogs/core/OutputSizeEditRules.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class PlayerPreviewFrame;
class wxStaticText;

struct OutputSizeDialogArgs {
    PlayerLayoutTemplate layoutTemplate;
    OutputSizeLayout layout;
    FrameSize entryVideo;            // the video size of the entry the dialog is opened for
    FrameSize videoAspect{4, 3};     // the project's video aspect, as a pair
    FrameSize secondAspect{4, 3};    // the second area's aspect, as a pair
    wxImage videoPicture;            // the project's first picture; may be empty
    wxImage secondPicture;
};

class OutputSizeDialog : public DialogBase {
public:
    OutputSizeDialog(wxWindow* parent, const OutputSizeDialogArgs& args, const ProductionSettings& settings);

    const OutputSizeLayout& Layout() const { return m_state.layout; }
    PlayerPreviewFrame* Preview() const { return m_preview; }
    wxTextCtrl* Edit(int id) const;
    wxCheckBox* EditAreas() const { return m_editAreas; }
    wxSlider* SecondWidthSlider() const { return m_slider; }

    // Leaving the edit with that id: its value is checked and taken, or put back.
    void LeaveEdit(int id);

private:
    wxTextCtrl* AddEdit(wxWindow* parent, wxSizer* row, int id);
    void ShowValues();
    void EnableForMode();
    void ResetSliderRange();
    void OnSlider();
    void Refused(const SizeEditResult& result, wxTextCtrl* at);
    void Changed(const SizeEditResult& result);
    void HideSecondArea();
    int EditValue(int id) const;

    OutputSizeState m_state;
    const ProductionSettings& m_settings;
    bool m_guard = false;
    wxTextCtrl* m_totalWidth;
    wxTextCtrl* m_totalHeight;
    wxTextCtrl* m_videoWidth;
    wxTextCtrl* m_videoHeight;
    wxTextCtrl* m_secondWidth;
    wxTextCtrl* m_secondHeight;
    wxCheckBox* m_keepVideoAspect;
    wxCheckBox* m_keepSecondAspect;
    wxCheckBox* m_editAreas;
    wxSlider* m_slider;
    wxStaticText* m_secondLabel;
    wxStaticText* m_sliderLabel;
    PlayerPreviewFrame* m_preview;
};
