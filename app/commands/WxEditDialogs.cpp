/*
 * Puts each question into a modal dialog over the parent window and turns the outcome into a
 * return value. The questions for a value give nothing unless the dialog ends with wxID_OK, so a
 * cancel differs from an entered zero or empty text. The two optional messages also report their
 * check box. Captions and texts arrive as string table ids and are loaded at each call.
 */
#include "app/commands/WxEditDialogs.h"

#include <cmath>

#include <wx/richmsgdlg.h>

#include "resources/StringTable.h"
#include "ui/dialogs/PercentDialog.h"
#include "ui/dialogs/RenameDialog.h"
#include "ui/dialogs/SettingsDialog3115.h"
#include "ui/dialogs/TimeRangeDialog.h"
#include "ui/toolkit/dialogs/NumberEntryDialog.h"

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
    // The box counts however the notice was closed, because the result of ShowModal is not looked
    // at.
    return dialog.IsCheckBoxChecked();
}

std::optional<wxString> WxEditDialogs::AskName(int captionId, const wxString& name)
{
    RenameDialog dialog(m_parent, LoadResourceString(captionId), name);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetName();
}

EditDialogs::OptionalAnswer WxEditDialogs::AskOptionalQuestion(int captionId, int textId)
{
    wxRichMessageDialog dialog(m_parent, LoadResourceString(textId), LoadResourceString(captionId),
                               wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    dialog.ShowCheckBox(LoadResourceString(kStrDoNotAskAgain));
    // Anything but wxID_YES is a no, and the box is read in either case, so a no can come back
    // together with a ticked box.
    const bool yes = dialog.ShowModal() == wxID_YES;
    return {yes, dialog.IsCheckBoxChecked()};
}

std::optional<unsigned> WxEditDialogs::AskPercent(int captionId, unsigned percent, int64_t length)
{
    PercentDialog dialog(m_parent, LoadResourceString(captionId), percent, length);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPercent();
}

std::optional<double> WxEditDialogs::AskSeconds(int captionId, int64_t lower, int64_t upper, double seconds)
{
    // The dialog takes its start value in time units, like the two limits. Rounding keeps a
    // product that lands just below a whole unit from losing that unit.
    TimeRangeDialog dialog(m_parent, lower, upper, std::llround(seconds * kUnitsPerSecond),
                           LoadResourceString(captionId));
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetSeconds();
}

std::optional<wxString> WxEditDialogs::AskObjectName(const wxString& name)
{
    SettingsDialog3115 dialog(m_parent, name);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetName();
}
