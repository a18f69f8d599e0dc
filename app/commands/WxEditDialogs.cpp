#include "app/commands/WxEditDialogs.h"

#include <wx/richmsgdlg.h>
#include <wx/textdlg.h>

#include "resources/StringTable.h"
#include "ui/toolkit/NumberEntryDialog.h"

namespace {

constexpr int kStrDoNotShowAgain = 27632;
constexpr int kStrDoNotAskAgain = 27700;

} // namespace

std::optional<double> WxEditDialogs::AskNumber(int captionId, double minimum, double maximum, double value)
{
    NumberEntryDialog dialog(m_parent, minimum, maximum, value, LoadResourceString(captionId));
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.Value();
}

bool WxEditDialogs::ShowOptionalNotice(int captionId, int textId)
{
    wxRichMessageDialog dialog(m_parent, LoadResourceString(textId), LoadResourceString(captionId),
                               wxOK | wxICON_INFORMATION);
    dialog.ShowCheckBox(LoadResourceString(kStrDoNotShowAgain));
    dialog.ShowModal();
    return dialog.IsCheckBoxChecked();
}

std::optional<wxString> WxEditDialogs::AskName(int captionId, const wxString& name)
{
    wxTextEntryDialog dialog(m_parent, LoadResourceString(captionId), LoadResourceString(captionId), name);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetValue();
}

EditDialogs::OptionalAnswer WxEditDialogs::AskOptionalQuestion(int captionId, int textId)
{
    wxRichMessageDialog dialog(m_parent, LoadResourceString(textId), LoadResourceString(captionId),
                               wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    dialog.ShowCheckBox(LoadResourceString(kStrDoNotAskAgain));
    const bool yes = dialog.ShowModal() == wxID_YES;
    return {yes, dialog.IsCheckBoxChecked()};
}
