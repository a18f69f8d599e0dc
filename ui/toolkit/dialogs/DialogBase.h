#pragma once
// The house base of every dialog: a vertical sizer with a margin, a content area the
// dialog fills with its controls, and the standard button row under it. A dialog
// builds its controls in its constructor, then calls FinishLayout once; its handlers
// are bound with Bind() and can be called directly in tests without the modal loop.
#include <functional>

#include <wx/dialog.h>
#include <wx/sizer.h>

class DialogBase : public wxDialog {
public:
    DialogBase(wxWindow* parent, wxWindowID id, const wxString& title,
               long style = wxDEFAULT_DIALOG_STYLE);

protected:
    // Where the dialog's own controls go, top to bottom.
    wxBoxSizer* ContentSizer() const { return m_content; }
    // Adds the button row (wxOK, wxCANCEL, wxYES_NO ... flags; 0 for none) and fits
    // the dialog around its contents and its title.
    void FinishLayout(long buttonFlags);
    // Fits the dialog again after controls were shown or hidden.
    void Relayout();
    // OK ends the dialog only once confirm agrees (it tells the user why not itself).
    void CloseOnOkWhen(std::function<bool()> confirm);

    static constexpr int Margin = 10;
    // Room the title bar's buttons and edges take beside the title.
    static constexpr int TitleBarAllowance = 120;

private:
    void WidenForTitle();

    wxBoxSizer* m_content;
};
