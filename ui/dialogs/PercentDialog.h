#pragma once
// A clip's speed as a percentage, with the clip's length now and at that speed beside
// it, recomputed as the percentage is typed. OK refuses 0.
#include <cstdint>

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/toolkit/dialogs/DialogBase.h"

class PercentDialog : public DialogBase {
public:
    static constexpr int kLongestPercent = 3; // characters

    // length: the clip's length at 100 percent, in 100-ns units.
    PercentDialog(wxWindow* parent, const wxString& caption, unsigned percent, int64_t length);

    unsigned GetPercent() const { return m_percent; }
    wxTextCtrl* PercentEdit() const { return m_edit; }
    wxString NewLengthText() const { return m_newLength->GetLabel(); }
    bool Confirm();

private:
    unsigned TypedPercent() const;
    void ShowNewLength();

    int64_t m_length;
    unsigned m_percent;
    wxTextCtrl* m_edit;
    wxStaticText* m_newLength;
};
