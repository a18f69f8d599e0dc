#include "ui/toolkit/dialogs/DialogBase.h"

DialogBase::DialogBase(wxWindow* parent, wxWindowID id, const wxString& title, long style)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, style),
      m_content(new wxBoxSizer(wxVERTICAL))
{
}

void DialogBase::FinishLayout(long buttonFlags)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_content, wxSizerFlags(1).Expand().Border(wxALL, Margin));
    if (buttonFlags != 0) {
        if (wxSizer* buttons = CreateSeparatedButtonSizer(buttonFlags))
            top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, Margin));
    }
    SetSizerAndFit(top);
    WidenForTitle();
    // A window manager centres a dialog over a window that is up, but not over one still
    // coming up, such as a question asked while a project opens at start.
    CentreOnParent();
}

void DialogBase::Relayout()
{
    Layout();
    GetSizer()->SetSizeHints(this);
    Fit();
    WidenForTitle();
}

void DialogBase::WidenForTitle()
{
    // Wide enough that the window's title shows whole beside its title-bar buttons.
    const int titleWidth = GetTextExtent(GetTitle()).x + TitleBarAllowance;
    if (GetSize().x < titleWidth)
        SetSize(titleWidth, -1);
}

void DialogBase::CloseOnOkWhen(std::function<bool()> confirm)
{
    Bind(
        wxEVT_BUTTON,
        [this, confirm = std::move(confirm)](wxCommandEvent&) {
            if (confirm())
                EndModal(wxID_OK);
        },
        wxID_OK);
}
