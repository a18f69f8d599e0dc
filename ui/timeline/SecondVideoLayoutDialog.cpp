/*
 * Builds the question, two radio buttons and a check box from string resources and presets them
 * from the caller's values. Only choice 0 selects the first button; any other value selects the
 * second, which GetChoice reads back as 1.
 */
#include "ui/timeline/SecondVideoLayoutDialog.h"

#include <wx/stattext.h>

#include "resources/StringTable.h"

namespace {

constexpr int kStrLayoutTitle = 1990;
constexpr int kStrInside = 1991;
constexpr int kStrApart = 1992;
constexpr int kStrRemember = 1993;
constexpr int kStrQuestion = 1994;

} // namespace

SecondVideoLayoutDialog::SecondVideoLayoutDialog(wxWindow* parent, int choice, bool remember)
    : DialogBase(parent, kDialogId, LoadResourceString(kStrLayoutTitle))
{
    ContentSizer()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kStrQuestion)),
                        wxSizerFlags().Border(wxBOTTOM, Margin));
    // wxRB_GROUP starts the group and the next radio button joins it, so picking one clears the
    // other. The two must stay next to each other in creation order.
    m_inside = new wxRadioButton(this, wxID_ANY, LoadResourceString(kStrInside), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    m_apart = new wxRadioButton(this, wxID_ANY, LoadResourceString(kStrApart));
    m_remember = new wxCheckBox(this, wxID_ANY, LoadResourceString(kStrRemember));
    ContentSizer()->Add(m_inside);
    ContentSizer()->Add(m_apart, wxSizerFlags().Border(wxTOP, 4));
    ContentSizer()->Add(m_remember, wxSizerFlags().Border(wxTOP, Margin));
    (choice == 0 ? m_inside : m_apart)->SetValue(true);
    m_remember->SetValue(remember);
    FinishLayout(wxOK | wxCANCEL);
    (choice == 0 ? m_inside : m_apart)->SetFocus();
}
