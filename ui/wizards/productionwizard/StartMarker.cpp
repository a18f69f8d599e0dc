/*
 * Keeps one extra marker at time zero in the renderer copy of the export job, and carries its name
 * to and from the settings. The renderer's marker list owns the marker, while the wizard holds a
 * plain pointer that Find checks against that list before use. Ensure makes the marker,
 * TakeStoredName and StoreName move the name in either direction, and PrepareChapters runs these
 * steps before the chapters are rebuilt.
 */
#include "ui/wizards/productionwizard/StartMarker.h"

#include <algorithm>
#include <memory>

#include "document/DocumentIds.h"
#include "model/ModelIds.h"
#include "model/items/StreamType.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ProductionExportJob.h"
#include "resources/StringTable.h"
#include "ui/wizards/productionwizard/CheckTreePage.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ChapterTreeRules.h"

namespace StartMarker {

namespace {

TimelineRenderer* RendererCopy(const ProductionWizard& wizard)
{
    return wizard.exportJob ? wizard.exportJob->Renderer() : nullptr;
}

wxString StoredName(const ProductionSettings& settings)
{
    const wxString& name = settings.outputList.startChapterName;
    // An empty stored name means the default text, so storing an empty marker name brings the
    // default back at the next read.
    return name.empty() ? LoadResourceString(kStrStartChapterName) : name;
}

} // namespace

bool IsNamedBySettings(const ProductionWizard& wizard, const ProductionSettings& settings)
{
    const TimelineRenderer* renderer = RendererCopy(wizard);
    return renderer && ChapterTreeRules::UsesChapters(settings, !renderer->annotationElements.empty());
}

TimelineMarker* Find(const ProductionWizard& wizard)
{
    const TimelineRenderer* renderer = RendererCopy(wizard);
    // The wizard's pointer is only compared with the addresses in the list, not followed, because
    // the list may have destroyed the marker already.
    if (!renderer || !wizard.startMarker)
        return nullptr;
    // A sheet that was cancelled may have taken it out again.
    const bool placed = std::any_of(renderer->markers.begin(), renderer->markers.end(),
                                    [&](const auto& marker) { return marker.get() == wizard.startMarker; });
    return placed ? wizard.startMarker : nullptr;
}

TimelineMarker* Ensure(ProductionWizard& wizard, const ProductionSettings& settings)
{
    // A pointer whose marker has left the list becomes null here, so that a new marker can be made
    // below.
    wizard.startMarker = Find(wizard);
    TimelineRenderer* renderer = RendererCopy(wizard);
    TimelineModel* model = wizard.model;
    // Returns the marker that is still placed, or null when there is no renderer, no model or no
    // duration to put one on.
    if (wizard.startMarker || !renderer || !model || renderer->GetDuration() <= 0)
        return wizard.startMarker;
    auto& markers = renderer->markers;
    // A marker already at time 0 takes the place of the start line, so none is added. One at time
    // 1 would not count.
    if (std::any_of(markers.begin(), markers.end(), [](const auto& m) { return m && m->GetTime() == 0; }))
        return nullptr;
    // It belongs to the clip that opens the timeline, as a marker the user places would,
    // and its time is kept relative to that clip's start.
    auto marker = std::make_unique<TimelineMarker>();
    marker->id = model->NextFreeRecordId();
    marker->host = model;
    marker->ownerItemId = model->FindItemAtOrEndingAt(0, StreamMainVideo);
    marker->SetTime(0);
    // The name is chosen only when the marker is made; a marker found above keeps its name until
    // TakeStoredName is called.
    marker->SetName(IsNamedBySettings(wizard, settings) ? StoredName(settings) : LoadResourceString(IDS_CHAPTER_START));
    marker->listed = true;
    marker->level = 0;
    // The pointer has to be taken before the move, which leaves the local owner empty.
    wizard.startMarker = marker.get();
    markers.insert(markers.begin(), std::move(marker));
    return wizard.startMarker;
}

void TakeStoredName(ProductionWizard& wizard, const ProductionSettings& settings)
{
    if (TimelineMarker* marker = Find(wizard); marker && IsNamedBySettings(wizard, settings))
        marker->SetName(StoredName(settings));
}

void StoreName(ProductionWizard& wizard, ProductionSettings& settings)
{
    // Does nothing when the settings do not name the marker, so the plain start text does not
    // overwrite the user's stored name.
    if (TimelineMarker* marker = Find(wizard); marker && IsNamedBySettings(wizard, settings))
        settings.outputList.startChapterName = marker->name;
}

void PrepareChapters(ProductionWizard& wizard)
{
    if (!wizard.settings)
        return;
    ProductionSettings& settings = *wizard.settings;
    // Ensure runs only when the settings name the marker. The result is also false when a project
    // marker lies at time 0, as Ensure then returns null.
    const bool named = IsNamedBySettings(wizard, settings) && Ensure(wizard, settings);
    if (named)
        TakeStoredName(wizard, settings);
    // A project without markers has no chapters to list, and its production stays whole.
    TimelineRenderer* renderer = RendererCopy(wizard);
    // A named start marker is enough by itself. Otherwise one listed marker is needed: with three
    // markers, all unlisted, the chapters in the settings stay untouched.
    if (named || (renderer && std::any_of(renderer->markers.begin(), renderer->markers.end(),
                                          [](const auto& marker) { return marker && marker->listed; })))
        CheckTreePage::ApplyChapters(settings, renderer);
}

} // namespace StartMarker
