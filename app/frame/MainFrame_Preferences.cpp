// The project's frame size chosen by the user or taken from its first video, edited
// preferences taken into the frame's settings, and the stored task template that the
// task panels reach through their hosts.
#include "app/frame/MainFrame.h"
#include "document/StoredTaskTemplate.h"
#include "model/StreamType.h"
#include "model/TimelineItem.h"
#include "model/TimelineModel.h"
#include "playback/view/PreviewCanvas.h"
#include "resources/StringTable.h"

namespace {

constexpr uint32_t kOptionOversizeNotice = 0x80000;
constexpr int kStrOversizeNotice = 1516;
constexpr int kStrDimensionsStep = 27277;
constexpr int kStrSizeOfFirstVideo = 27057;

} // namespace

void MainFrame::OnProjectDimensions()
{
    if (!m_chooseDimensions)
        return;
    BeginUndoStep(LoadResourceString(kStrDimensionsStep));
    ProductionSettings& settings = GetSettings();
    const ProjectDimensions old = settings.dimensions;
    ProjectDimensions chosen = old;
    if (!m_chooseDimensions(chosen)) {
        GetDocument().DiscardPendingSnapshot();
        return;
    }
    settings.dimensions = chosen;
    if (TimelineModel* model = GetDocument().GetModel()) {
        model->SetFrameSize(static_cast<int>(chosen.width), static_cast<int>(chosen.height));
        model->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    }
    // Giving a project its first size is no step to go back to.
    const bool resized = chosen.width != old.width || chosen.height != old.height;
    if (resized && (old.width != 0 || old.height != 0))
        EndUndoStep();
    else
        GetDocument().DiscardPendingSnapshot();
    GetDocument().SetModified(true);
    const bool oversize = static_cast<int64_t>(chosen.width) > chosen.maximumWidth ||
                          static_cast<int64_t>(chosen.height) > chosen.maximumHeight;
    if (oversize && (static_cast<uint32_t>(settings.general.optionWord) & kOptionOversizeNotice)) {
        const wxString text = FormatResourceString(kStrOversizeNotice, chosen.maximumWidth, chosen.maximumHeight);
        const bool again = GetUserPrompt().Ask(text, PromptYesNo | PromptIconInformation) == AnswerYes;
        settings.SetOptionFlag(kOptionOversizeNotice, again);
    }
    RefreshTitle();
}

void MainFrame::OnFirstVideo()
{
    ProductionSettings& settings = GetSettings();
    TimelineModel* model = GetDocument().GetModel();
    // A size the user chose or the project file brought stays.
    if (!model || settings.dimensions.width != 0 || settings.dimensions.height != 0)
        return;
    TimelineItem* first = nullptr;
    if (!model->FindItem(model->GetNthItemIdOfStream(StreamMainVideo, 0), &first) || first->width <= 0 ||
        first->height <= 0)
        return;
    settings.SetOutputSize(static_cast<uint32_t>(first->width), static_cast<uint32_t>(first->height));
    model->SetFrameSize(first->width, first->height);
    model->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    GetPreviewCanvasWindow().SetProjectSize(first->width, first->height);
    // The size is taken without asking; the status bar tells which it is.
    SetStatusText(FormatResourceString(kStrSizeOfFirstVideo, first->width, first->height));
    if (m_chooseDimensions)
        CallAfter(&MainFrame::OnProjectDimensions);
}

void MainFrame::ApplyPreferences(const ProductionSettings& edited)
{
    // Panes, the renderer and the hosts' callers keep pointers to the frame's
    // settings, so the edited copy is assigned into that one object.
    GetSettings() = edited;
    RebuildAccelerators();
    ApplyAutoSaveSetting();
    UpdateRecentMenuA();
    UpdateRecentMenuB();
}

bool MainFrame::SetTemplateEntry(int index, const AnnotationSubRecord& record)
{
    return StoredTaskTemplate(GetSettings().general).SetEntry(index, record);
}

bool MainFrame::GetTemplateEntry(int index, AnnotationSubRecord* out)
{
    return StoredTaskTemplate(GetSettings().general).GetEntry(index, out);
}
