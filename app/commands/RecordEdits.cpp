/*
 * Adds, renames and finds timeline markers, and adds and deletes zoom annotations. Markers and
 * annotations are both owned by the main video clip at their time, so adding one fails where no
 * clip lies. Methods check their input and ask the user first, then make the change inside
 * UndoableEdit. The adding methods carry success out of the edit in a captured flag, which also
 * decides whether a failure message is shown.
 */
#include "app/commands/RecordEdits.h"

#include <algorithm>

#include "app/commands/UndoableEdit.h"
#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "model/overlays/ZoomKeyframe.h"
#include "resources/AskUser.h"

namespace {

constexpr int kStrMarkerNotPlaced = 27701;
constexpr int kStrAddMarkerUndo = 27702;
constexpr int kStrNumberedMarker = 27703;
constexpr int kStrRenameMarkerUndo = 1302;
constexpr int kStrAnnotationExists = 237;
constexpr int kStrAnnotationNeedsClip = 258;
constexpr int kStrAnnotationFailed = 238;
constexpr int kStrAddAnnotationUndo = 27704;
constexpr int kStrDeleteAnnotationUndo = 27705;
constexpr int kStrAskDeleteClipAnnotations = 1425;
constexpr int kStrDeleteClipAnnotationsUndo = 1184;

// How long a new annotation takes to zoom into its region.
constexpr int64_t kAnnotationZoomLength = UnitsPerSecond;

} // namespace

RecordEdits::RecordEdits(ProjectDocument& document, UndoableEdit& undo) : m_document(document), m_undo(undo) {}

TimelineModel* RecordEdits::Model() const
{
    return m_document.GetModel();
}

bool RecordEdits::AddMarker(int64_t time, const wxString& name, bool quiet)
{
    TimelineModel* model = Model();
    if (!model)
        return false;
    // A negative id means that no main clip lies at this time; the edit is then skipped and the
    // marker counts as not placed.
    const int owner = model->FindItemAtTime(StreamMainVideo, time);
    bool placed = false;
    if (owner >= 0) {
        m_undo.Run(
            kStrAddMarkerUndo,
            [&] {
                auto marker = std::make_unique<TimelineMarker>();
                marker->id = model->NextFreeRecordId();
                marker->host = model;
                marker->ownerItemId = owner;
                marker->SetTime(time);
                marker->SetName(name);
                placed = Succeeded(model->AddMarker(std::move(marker)));
                return placed;
            },
            true);
    }
    // quiet drops only the message; the caller still learns of the failure from the result.
    if (!placed && !quiet)
        AskUser(PromptOk, kStrMarkerNotPlaced);
    return placed;
}

bool RecordEdits::RenameMarker(int index, const wxString& name)
{
    TimelineModel* model = Model();
    TimelineMarker* marker = model ? model->GetMarkerAt(index) : nullptr;
    // Refused before the edit begins, so an unknown index or an empty name leaves no undo step.
    if (!marker || name.empty())
        return false;
    return m_undo.Run(
        kStrRenameMarkerUndo,
        [&] {
            marker->SetName(name);
            return true;
        },
        true);
}

int RecordEdits::FindMarkerAt(int64_t time) const
{
    const TimelineModel* model = Model();
    if (!model)
        return -1;
    // The exact time is tried against all markers before the time one unit earlier. With markers
    // at 499 and 500, a search for 500 finds the second although the first comes earlier in the
    // list.
    for (int64_t at : {time, time - 1}) {
        for (int index = 0; index < model->GetMarkerCount(); ++index) {
            const TimelineMarker* marker = model->GetMarkerAt(index);
            if (marker && marker->GetTime() == at)
                return index;
        }
    }
    return -1;
}

wxString RecordEdits::NewMarkerName() const
{
    const TimelineModel* model = Model();
    const int count = model ? model->GetMarkerCount() : 0;
    // Numbering starts after the present count and skips names in use: with two markers it tries
    // 3, then 4 if a marker already has that name. The loop ends because the markers can occupy
    // only as many numbered names as there are markers.
    for (int number = count + 1;; ++number) {
        const wxString name = FormatResourceString(kStrNumberedMarker, number);
        bool taken = false;
        for (int index = 0; index < count && !taken; ++index)
            taken = model->GetMarkerAt(index) && model->GetMarkerAt(index)->name == name;
        if (!taken)
            return name;
    }
}

bool RecordEdits::AddAnnotationAt(int64_t time)
{
    TimelineModel* model = Model();
    if (!model)
        return false;
    int count = 0;
    model->GetZoomKeyframeCount(&count);
    // Becomes one more than the highest id in use: ids 1 and 4 give 5, and an empty list gives 1.
    // Gaps are not filled.
    int nextId = 1;
    for (int index = 0; index < count; ++index) {
        ZoomKeyframe* keyframe = nullptr;
        if (Failed(model->GetZoomKeyframeAt(index, &keyframe)) || !keyframe)
            continue;
        // Two annotations may not share a time, whatever their clips; the comparison uses the time
        // the model works out for the keyframe.
        if (model->GetZoomKeyframeTime(*keyframe) == time) {
            AskUser(PromptOk, kStrAnnotationExists);
            return false;
        }
        nextId = std::max(nextId, keyframe->id + 1);
    }
    const int owner = model->FindItemAtTime(StreamMainVideo, time);
    TimelineItem* clip = nullptr;
    // The clip is needed for more than ownership: its start and size go into the keyframe below.
    if (owner < 0 || !model->FindItem(owner, &clip)) {
        AskUser(PromptOk, kStrAnnotationNeedsClip);
        return false;
    }
    bool added = false;
    m_undo.Run(
        kStrAddAnnotationUndo,
        [&] {
            ZoomKeyframe keyframe;
            keyframe.ownerItemId = owner;
            keyframe.relativeTime = 1;
            // Counted from the clip's start, unlike the time passed in: time 700 on a clip that
            // starts at 500 is stored as 200.
            keyframe.start = time - clip->start;
            keyframe.length = kAnnotationZoomLength;
            keyframe.end = keyframe.start + keyframe.length;
            // The same length in seconds, here 1.0; it has to change together with length and end.
            keyframe.durationSeconds = static_cast<float>(keyframe.length) / UnitsPerSecond;
            // The clip's size can carry a sign; the region's edges take only its magnitude.
            keyframe.right = std::abs(clip->width);
            keyframe.bottom = std::abs(clip->height);
            keyframe.flags = 1;
            keyframe.id = nextId;
            added = Succeeded(model->AddZoomKeyframe(keyframe));
            return added;
        },
        true);
    if (!added)
        AskUser(PromptOk, kStrAnnotationFailed);
    return added;
}

bool RecordEdits::DeleteAnnotation(int id)
{
    TimelineModel* model = Model();
    ZoomKeyframe* keyframe = nullptr;
    // The keyframe is fetched only to learn whether the id exists, so an unknown id starts no undo
    // step.
    if (!model || Failed(model->GetZoomKeyframeById(id, &keyframe)))
        return false;
    return m_undo.Run(
        kStrDeleteAnnotationUndo, [&] { return Succeeded(model->RemoveZoomKeyframeById(id)); }, true);
}

int RecordEdits::CountClipAnnotations(int clipId) const
{
    const TimelineModel* model = Model();
    // Without a model or with a negative id the count is 0, which callers can treat like a clip
    // that has no annotations.
    return model && clipId >= 0 ? model->CountZoomKeyframesOfItem(clipId) : 0;
}

bool RecordEdits::DeleteClipAnnotations(int clipId)
{
    TimelineModel* model = Model();
    // The count comes first, so the user is not asked about a clip without annotations. A count
    // above 0 also shows that the model used in the edit exists.
    if (CountClipAnnotations(clipId) == 0 ||
        AskUser(PromptYesNo | PromptIconQuestion, kStrAskDeleteClipAnnotations) != AnswerYes)
        return false;
    return m_undo.Run(
        kStrDeleteClipAnnotationsUndo,
        [&] {
            // From the last to the first, so the indexes before stay valid.
            int count = 0;
            // This counts the annotations of all clips, since the loop walks the whole list and
            // picks out those of clipId by their owner.
            model->GetZoomKeyframeCount(&count);
            for (int index = count - 1; index >= 0; --index) {
                ZoomKeyframe* keyframe = nullptr;
                if (Succeeded(model->GetZoomKeyframeAt(index, &keyframe)) && keyframe && keyframe->ownerItemId == clipId)
                    model->RemoveZoomKeyframeAt(index);
            }
            return true;
        },
        true);
}
