#include "ui/timeline/MediaNoticeDialog.h"

#include <wx/stattext.h>

#include "resources/StringTable.h"

namespace {

constexpr int kStrTitle = 1996;
constexpr int kStrDoNotShowAgain = 1997;
constexpr int kTextWidth = 360;

} // namespace

MediaNoticeDialog::MediaNoticeDialog(wxWindow* parent, const wxString& message)
    : DialogBase(parent, kDialogId, LoadResourceString(kStrTitle))
{
    auto* text = new wxStaticText(this, wxID_ANY, message);
    text->Wrap(FromDIP(kTextWidth));
    ContentSizer()->Add(text, wxSizerFlags().Border(wxBOTTOM, Margin));
    m_doNotShowAgain = new wxCheckBox(this, wxID_ANY, LoadResourceString(kStrDoNotShowAgain));
    ContentSizer()->Add(m_doNotShowAgain);
    FinishLayout(wxOK);
    m_doNotShowAgain->SetFocus();
}
