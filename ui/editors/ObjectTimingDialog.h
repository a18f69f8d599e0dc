#pragma once
// The object timing dialog: what a viewer's click on an overlay object does in the
// packaged player (go on playing, go to a time, open an address, go to a mark) and the
// two options. Edits a copy of the object's anchor; the caller takes Anchor() on OK.
#include "model/overlays/ObjectTimeAnchor.h"
#include "ui/toolkit/dialogs/DialogBase.h"

class TimelineMarkers;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class ObjectTimingDialog : public DialogBase {
public:
    // markers serves the marks and the project's length; null leaves times unchecked
    // and refused.
    ObjectTimingDialog(wxWindow* parent, const ObjectTimeAnchor& anchor, const TimelineMarkers* markers);

    const ObjectTimeAnchor& Anchor() const { return m_anchor; }

    // Checks the typed time (when it changed since the last check); a time that cannot
    // be read or lies outside the project shows a hint and the previous time returns.
    bool ValidateTime();
    // Checks the typed text (when it changed); an empty text is refused and restored.
    bool ValidateText();
    void SetAnchorMode(int mode);

private:
    void FillMarks();
    void UpdateEnables();
    void OnModeButton(wxCommandEvent& event);
    void OnMarkChosen();
    void OnPauseToggled();
    void OnOk(wxCommandEvent& event);
    int MarkCount() const;

    ObjectTimeAnchor m_anchor;
    const TimelineMarkers* m_markers; // not owned
    bool m_timeDirty = false;
    bool m_textDirty = false;
    wxRadioButton* m_modes[4];
    wxCheckBox* m_pause;
    wxCheckBox* m_newWindow;
    wxTextCtrl* m_time;
    wxTextCtrl* m_text;
    wxChoice* m_mark;
};
