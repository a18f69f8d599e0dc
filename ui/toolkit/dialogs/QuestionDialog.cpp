#include "ui/toolkit/dialogs/QuestionDialog.h"

#include "resources/StringTable.h"

namespace {

constexpr int kStrDoNotAskAgain = 27700;

} // namespace

QuestionDialog::QuestionDialog(wxWindow* parent, const wxString& title, const wxString& text)
    : CheckedMessageDialog(parent, wxID_ANY, title, text, LoadResourceString(kStrDoNotAskAgain), wxYES_NO)
{
    // The dialog's own handling ends a No as a cancel: No is an answer here.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_NO); }, wxID_NO);
    SetEscapeId(wxID_NO);
}
