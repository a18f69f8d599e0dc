/*
 * Fills the base dialog with the caller's message, a title and a check box label from the string
 * resources, and a lone OK button.
 */
#include "ui/timeline/MediaNoticeDialog.h"

#include "resources/StringTable.h"

namespace {

constexpr int kStrNoticeTitle = 1996;
constexpr int kStrDoNotShowAgain = 1997;

} // namespace

MediaNoticeDialog::MediaNoticeDialog(wxWindow* parent, const wxString& message)
    : CheckedMessageDialog(parent, kDialogId, LoadResourceString(kStrNoticeTitle), message,
                           LoadResourceString(kStrDoNotShowAgain), wxOK)
{
}
