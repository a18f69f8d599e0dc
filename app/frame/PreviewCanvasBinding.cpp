/*
 * Connects one preview canvas to the open project by registering itself with the canvas's
 * transport as both host and project. Requests from the frame are passed on to the transport,
 * while the transport's questions are answered from the timeline model of m_document. That model
 * is looked up again for each answer, so replacing it inside the document leaves no old pointer
 * here. The renderer is different: it stays bound to the project preview until BindRenderer runs
 * again, which SetProject does, and ShowProjectPreview too when the preview has no content.
 */
#include "app/frame/PreviewCanvasBinding.h"

#include <algorithm>

#include <wx/aui/framemanager.h>

#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "model/overlays/AnnotationElement.h"
#include "model/media/RecordingRecord.h"
#include "model/TimeSelectionModel.h"
#include "model/TimeValues.h"
#include "model/overlays/RegionItemCollection.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "playback/view/PreviewCanvas.h"

// The canvas, settings and bar manager are kept by reference and must outlive the binding. No
// project is bound yet; SetProject does that.
PreviewCanvasBinding::PreviewCanvasBinding(PreviewCanvas& canvas, const ProductionSettings& settings,
                                           wxAuiManager& bars, const wxString& barName,
                                           std::function<bool(const std::vector<wxString>&)> dropFiles)
    : m_canvas(canvas), m_settings(settings), m_bars(bars), m_barName(barName), m_dropFiles(std::move(dropFiles))
{
    m_canvas.Transport().SetHost(this);
    m_canvas.Transport().SetProject(this);
}

// Playback stops first, while the transport still has its host and project to call. The renderer
// is released next, and the two pointers to this object are cleared last, as they would dangle
// once it is gone.
PreviewCanvasBinding::~PreviewCanvasBinding()
{
    m_canvas.Transport().Stop();
    m_canvas.ProjectPreview().BindRenderer(nullptr);
    m_canvas.Transport().SetProject(nullptr);
    m_canvas.Transport().SetHost(nullptr);
}

// Null without a document or while the document has no model, so callers check the result and fall
// back to a neutral answer.
TimelineModel* PreviewCanvasBinding::Model() const
{
    return m_document ? m_document->GetModel() : nullptr;
}

// A missing model, a missing renderer and a renderer that is not a TimelineRenderer all end in
// null, which unbinds the preview.
void PreviewCanvasBinding::BindRenderer()
{
    const TimelineModel* model = Model();
    m_canvas.ProjectPreview().BindRenderer(model ? dynamic_cast<TimelineRenderer*>(model->GetRenderer()) : nullptr);
}

void PreviewCanvasBinding::BeginUpdate()
{
    m_canvas.ProjectPreview().BeginUpdate();
}

void PreviewCanvasBinding::EndUpdate()
{
    m_canvas.ProjectPreview().EndUpdate();
}

// ----- What the frame asks of the canvas -----

void PreviewCanvasBinding::LockCommands(bool locked)
{
    m_canvas.Transport().LockCommands(locked);
}

void PreviewCanvasBinding::SetNavigationBlocked(bool blocked)
{
    m_canvas.Transport().SetNavigationBlocked(blocked);
}

void PreviewCanvasBinding::SetNavigationOverride(bool on)
{
    m_canvas.Transport().SetNavigationOverride(on);
}

int64_t PreviewCanvasBinding::GetPosition() const
{
    return m_canvas.Transport().GetPosition();
}

void PreviewCanvasBinding::Stop()
{
    m_canvas.Transport().Stop();
}

void PreviewCanvasBinding::Play()
{
    m_canvas.Transport().Play(false, true);
}

void PreviewCanvasBinding::SeekTo(int64_t time)
{
    m_canvas.Transport().SeekTo(time, true);
}

void PreviewCanvasBinding::ShowClipAt(int64_t time)
{
    m_canvas.Transport().ShowClipAt(time);
}

void PreviewCanvasBinding::Pause()
{
    m_canvas.Transport().Pause();
}

void PreviewCanvasBinding::Reset()
{
    m_canvas.Transport().Reset(true);
}

void PreviewCanvasBinding::ShowProjectPreview(bool withStop)
{
    if (withStop)
        m_canvas.Transport().Stop();
    // Another window's turn closed the project's graph: open it again on the renderer.
    if (!m_canvas.ProjectPreview().Source().HasContent())
        BindRenderer();
    m_canvas.Transport().ShowProjectPreview(false);
}

void PreviewCanvasBinding::ShowProjectIfIdle()
{
    // Both conditions matter: a canvas that shows something is left alone, and an empty project
    // has nothing to show.
    if (m_canvas.Transport().GetMode() == PreviewCanvasTransport::ModeEmpty && GetProjectDuration() > 0) {
        ShowProjectPreview(false);
        // Where the time selection ends, as the preview shows it after every change.
        int64_t start = 0, end = 0;
        g_timeSelection.GetSelection(&start, &end);
        SeekTo(end);
    }
}

void PreviewCanvasBinding::SetProject(ProjectDocument* document)
{
    // The document is stored first because BindRenderer finds the model through it. A null
    // document is accepted and leaves the preview unbound.
    m_document = document;
    BindRenderer();
    m_canvas.SetProjectSize(static_cast<int>(m_settings.dimensions.width),
                            static_cast<int>(m_settings.dimensions.height));
    m_canvas.Transport().ShowProjectPreview(false);
}

// A client width of 1000 leaves 800 for the bar. One of 400 would leave 200, so the result is
// raised to 320, which is also the answer without a managed window.
int PreviewCanvasBinding::MaxBarWidth() const
{
    const wxWindow* frame = m_bars.GetManagedWindow();
    return std::max(kMinBarWidth, frame ? frame->GetClientSize().x - kMinPanesWidth : kMinBarWidth);
}

void PreviewCanvasBinding::ApplyBarLimits(int dx)
{
    wxAuiPaneInfo& bar = m_bars.GetPane(m_barName);
    if (!bar.IsOk() || !bar.IsShown() || bar.IsFloating() || dx == 0)
        return;
    // MaxBarWidth is at least kMinBarWidth, as clamp requires of its bounds. With a canvas of 500,
    // dx of 400 and a limit of 800, the wanted 900 becomes 800.
    const int width = std::clamp(m_canvas.GetSize().x + dx, kMinBarWidth, MaxBarWidth());
    if (width == m_canvas.GetSize().x)
        return;
    // A docked bar keeps the width of its row: a minimum of the new width makes the row
    // take it, and the bar's own minimum comes back afterwards.
    const wxSize minimum = bar.min_size;
    bar.BestSize(width, bar.best_size.y).MinSize(width, minimum.y);
    m_bars.Update();
    // The restored minimum is capped at kMinBarWidth, so that the bar can be made narrower again
    // later. The second Update puts it into effect.
    bar.MinSize(std::min(minimum.x, kMinBarWidth), minimum.y);
    m_bars.Update();
}

// ----- What the canvas asks of the frame -----

void PreviewCanvasBinding::GetPlayRange(int64_t range[2])
{
    g_timeSelection.GetOrderedSelection(&range[0], &range[1]);
    // A selection from 2,000,000 to 6,000,000 is only 4,000,000 long and gives way to the whole
    // project; one of exactly 5,000,000 is played as selected.
    if (range[1] - range[0] < kMinPlayLength) {
        range[0] = 0;
        range[1] = GetProjectDuration();
    }
}

int64_t PreviewCanvasBinding::GetProjectDuration()
{
    const TimelineModel* model = Model();
    return model ? model->GetDuration() : 0;
}

int64_t PreviewCanvasBinding::GetBoundaryStepOffset()
{
    // Half a frame: a jump from a boundary goes on to the next one.
    const double rate = GetFrameRate();
    // At 25 frames a second this is a fiftieth of a second in model units, with any fraction
    // dropped. A rate of 0, as without a model, gives no offset and avoids the division.
    return rate > 0 ? static_cast<int64_t>(UnitsPerSecond / rate / 2) : 0;
}

DropEffect PreviewCanvasBinding::OnDragOver(const PreviewDropData& data)
{
    return data.hasFiles && !data.files.empty() ? DropEffect::Copy : DropEffect::None;
}

bool PreviewCanvasBinding::OnDrop(const PreviewDropData& data)
{
    // An empty dropFiles is tested before the call, since calling an empty std::function throws.
    // The result tells whether the files were taken.
    return data.hasFiles && m_dropFiles && m_dropFiles(data.files);
}

// ----- The open project's model -----

void PreviewCanvasBinding::OnPreviewModeChanged(bool projectPreviewShown)
{
    if (m_modeListener)
        m_modeListener(projectPreviewShown);
}

double PreviewCanvasBinding::GetFrameRate()
{
    const TimelineModel* model = Model();
    return model ? model->GetFrameRate() : 0.0;
}

void PreviewCanvasBinding::AdjustTimePair(int64_t* first, int64_t* second)
{
    if (const TimelineModel* model = Model())
        model->MapRange(first, second);
}

int64_t PreviewCanvasBinding::NextListEntryTime(int64_t from, int64_t to)
{
    const TimelineModel* model = Model();
    // Without a model the end of the range is returned.
    return model ? model->GetNextAnnotationElementTime(from, to) : to;
}

// Only exact matches count, and each one adds the same time again, so three elements at that time
// give three equal entries.
std::vector<int64_t> PreviewCanvasBinding::CollectListEntriesAt(int64_t time)
{
    std::vector<int64_t> entries;
    if (const TimelineModel* model = Model()) {
        for (int index = 0; index < model->GetAnnotationElementCount(); ++index) {
            const AnnotationElement* element = model->GetAnnotationElementAt(index);
            if (element && element->GetTime() == time)
                entries.push_back(time);
        }
    }
    return entries;
}

bool PreviewCanvasBinding::GetRecordingRegion(int number, RecordingRegion* out)
{
    // A numbered recording's region is the region item of its number.
    const TimelineModel* model = Model();
    RegionItem* item = nullptr;
    // The item is checked as well as the search result, and out is written only on success.
    if (!model || !model->GetRegionItems().FindItem(number, &item) || !item)
        return false;
    *out = {item->left, item->top, item->width, item->height, item->frameWidth, item->frameHeight};
    return true;
}

bool PreviewCanvasBinding::GetRecordingName(int number, wxString* out)
{
    RecordingRecord* record = nullptr;
    TimelineModel* model = Model();
    if (!model || !model->FindRecordingRecord(number, &record) || !record)
        return false;
    *out = record->name;
    return true;
}
