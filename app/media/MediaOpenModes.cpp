/*
 * Turns a mode text into a plan by changing single fields of the default plan, and splits a
 * hand-off text into such a mode and a path. The plan only describes the opening; carrying it out
 * is left to the caller.
 */
#include "app/media/MediaOpenModes.h"

#include "app/startup/StartupModes.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"

namespace {

constexpr int kStrHandedFileMissing = 1740;

} // namespace

MediaOpenPlan PlanMediaOpen(const wxString& mode)
{
    using StartupModes::Is;
    using Then = MediaOpenPlan::Then;
    MediaOpenPlan plan;
    if (Is(mode, StartupModes::kDefaultPrefix)) {
        plan.addToLibrary = plan.readMediaInfoFirst = true;
    } else if (Is(mode, StartupModes::kProducePrefix)) {
        plan.readMediaInfoFirst = plan.privateTimeline = true;
        plan.then = Then::ProductionWizard;
    } else if (Is(mode, StartupModes::kSharedPrefix)) {
        plan.addToLibrary = plan.readMediaInfoFirst = true;
        // Here the file ends up in the library alone, unlike the default mode, which also appends
        // it to the project.
        plan.appendToProject = false;
    } else if (Is(mode, MediaOpenModes::kFolder) || Is(mode, MediaOpenModes::kUnattended)) {
        plan.privateTimeline = true;
        plan.then = Then::UnattendedProduction;
        // Both modes produce unattended from a private timeline; only kUnattended closes the frame
        // as well.
        plan.closesFrame = Is(mode, MediaOpenModes::kUnattended);
        plan.appendToProject = false;
    } else if (Is(mode, StartupModes::kOpenRecording)) {
        plan.privateTimeline = true;
        plan.then = Then::ProductionWizard;
        plan.appendToProject = false;
    }
    // The unattended dialog mode and any other text only append the file.
    return plan;
}

std::optional<MediaOpenRequest> TakeHandOffText(const wxString& text)
{
    if (text.empty())
        return std::nullopt;
    // "F/tmp/a.png" gives the mode "F" and the path "/tmp/a.png".
    MediaOpenRequest request{text.Mid(1), text.Left(1)};
    if (!FileExists(request.path)) {
        AskUser(PromptOk | PromptIconWarning, kStrHandedFileMissing, request.path);
        return std::nullopt;
    }
    return request;
}
