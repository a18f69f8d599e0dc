#include "app/WxEditDialogs.h"

#include <wx/richmsgdlg.h>

#include "resources/StringTable.h"
#include "ui/toolkit/NumberEntryDialog.h"

namespace {

constexpr int kStrDoNotShowAgain = 27632;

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
