#include "app/companions/CompanionNotice.h"

#include <chrono>

#include "platform/files/PathHelpers.h"
#include "platform/handoff/HandOffClient.h"
#include "platform/handoff/HandOffSocket.h"

namespace {

// A companion that does not answer within this time is not waited for.
constexpr std::chrono::seconds kNoticeTimeout{1};

} // namespace

wxString CompanionSocketPath()
{
    wxString folder;
    SplitFolderAndName(GetHandOffSocketPath(), &folder, nullptr);
    return folder + wxT("companion.sock");
}

bool NotifyCompanionOfProduction()
{
    const wxString socket = CompanionSocketPath();
    return IsInstanceRunning(socket) &&
           SendHandOff(socket, CopyDataPacket(HandOffKind::Notify), kNoticeTimeout) == HandOffResult::Taken;
}
