/*
 * Turns this start's command line into one packet and sends it to the instance behind the socket.
 * HandOffToRunningInstance looks for an instance first, then builds the packet, then maps the send
 * result to an outcome. Every Failed outcome leaves its reason in the message.
 */
#include "app/startup/HandOffSender.h"

#include "app/AppStringIds.h"
#include "app/startup/StartupModes.h"
#include "document/output/OutputTypeTable.h"
#include "model/media/RecordingNumber.h"
#include "platform/files/PathHelpers.h"
#include "platform/handoff/HandOffClient.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrTextTooLong = 27001;
constexpr int kStrNotTaken = 27003;
constexpr int kStrUnreachable = 27004;

bool GoesAsText(const wxString& path)
{
    wxString title, extension;
    SplitFileTitle(path, &title, &extension);
    return extension.CmpNoCase(OutputExtension(0)) == 0 || extension.CmpNoCase(RecordingExtension) == 0;
}

wxString TextPrefix(const StartupCommandLine& commandLine)
{
    // Tested before the mode, so it wins: "--produce-after-open" followed by "/E" gives "H", not
    // "E".
    if (commandLine.m_bFollowUpProduce)
        return StartupModes::kProducePrefix;
    if (StartupModes::Is(commandLine.m_strMode, StartupModes::kSharedPrefix))
        return StartupModes::kSharedPrefix;
    return StartupModes::kDefaultPrefix;
}

} // namespace

std::optional<CopyDataPacket> BuildHandOffPacket(const StartupCommandLine& commandLine, wxString* error)
{
    const wxString path = commandLine.GetAbsoluteFileName();
    if (path.empty())
        return CopyDataPacket(HandOffKind::Activate);
    bool fits = false;
    if (GoesAsText(path)) {
        // No separator follows the prefix: a path /tmp/clip opened with /E would travel as
        // "E/tmp/clip" plus its extension.
        const wxString text = TextPrefix(commandLine) + path;
        CopyDataPacket packet = CopyDataPacket::TextCommand(text, &fits);
        if (fits)
            return packet;
        *error = FormatResourceString(kStrTextTooLong, text);
        return std::nullopt;
    }
    // This form carries the S, P and R switches and the helper follow-up; a text command holds
    // just the prefix and the path.
    HandOffRecord record;
    record.switchS = commandLine.m_bSwitchS;
    record.switchP = commandLine.m_bSwitchP;
    record.switchR = commandLine.m_bSwitchR;
    record.followUpHelper = commandLine.m_bFollowUpHelper;
    record.followUpProduce = commandLine.m_bFollowUpProduce;
    record.path = path;
    CopyDataPacket packet = CopyDataPacket::OpenFile(record, &fits);
    if (fits)
        return packet;
    *error = FormatResourceString(kStringPathTooLong, path);
    return std::nullopt;
}

HandOffOutcome HandOffToRunningInstance(const StartupCommandLine& commandLine, const wxString& socketPath,
                                        wxString* message)
{
    if (!IsInstanceRunning(socketPath))
        return HandOffOutcome::NoInstance;
    const std::optional<CopyDataPacket> packet = BuildHandOffPacket(commandLine, message);
    if (!packet)
        return HandOffOutcome::Failed;
    switch (SendHandOff(socketPath, *packet)) {
    // The instance can end between the probe and the send; the caller then starts normally, as if
    // none had been found.
    case HandOffResult::NoInstance: return HandOffOutcome::NoInstance;
    case HandOffResult::Taken: return HandOffOutcome::HandedOver;
    case HandOffResult::Refused:
        *message = FormatResourceString(kStrNotTaken, commandLine.GetFileName());
        return HandOffOutcome::Failed;
    case HandOffResult::Failed: break;
    }
    *message = FormatResourceString(kStrUnreachable, socketPath);
    return HandOffOutcome::Failed;
}
