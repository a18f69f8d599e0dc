/*
 * Turns a file into items on a timeline. BuildMediaTimeline has PlaceMedia put down video and
 * sound, then takes over the frame rate of the first video and reflows. A recording is first split
 * into its parts, each video going through PlaceVideoWithSound, and its end is cut before its
 * markers are added, because the length left decides which markers fit. LoadProjectTimeline leaves
 * the loading to the document and fills the same content record from it.
 */
#include "app/media/MediaTimeline.h"

#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "model/TimeValues.h"
#include "document/project/ProjectDocument.h"
#include "document/project/ProjectFormat.h"
#include "document/media/RecordingFileReader.h"
#include "model/media/MediaFileInfo.h"
#include "model/media/RecordingNumber.h"
#include "model/items/StreamType.h"
#include "model/items/TimelineItem.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"

namespace {


// An empty path or a file whose facts cannot be read counts as silent, so callers need no error
// path of their own.
bool HasSound(const wxString& path)
{
    MediaFileFacts facts;
    return !path.empty() && GetMediaFileInfo(path, &facts) >= 0 && facts.hasAudio;
}

} // namespace

int PlaceVideoWithSound(TimelineModel& model, const wxString& path, int videoStream, int soundStream, bool* sound,
                        int64_t start)
{
    *sound = false;
    int id = -1;
    // An empty path ends here with -1 and sound false, which lets PlaceMedia pass a recording's
    // absent second part without testing it.
    if (path.empty() || !model.AddVideoItem(&id, videoStream, path, start, 0, -1, -1, -1, 0))
        return -1;
    // Sound is tried only once the video is in place. If it cannot be added the video stays and
    // its id is still returned; only the sound flag tells the difference.
    if (HasSound(path)) {
        int soundId = -1;
        *sound = model.AddMediaItem(&soundId, soundStream, path, start, 0, 0) != 0;
    }
    return id;
}

namespace {

bool IsRecording(const wxString& path)
{
    wxString extension;
    SplitFileTitle(path, nullptr, &extension);
    return extension.CmpNoCase(RecordingExtension) == 0 || IsOlderRecordingExtension(extension);
}

} // namespace

int64_t RecordingEndMark(int64_t lastMarkerMs, double frameRate, int64_t mediaDuration)
{
    // A rate below 1, including 0, is raised to 1, so the division stays valid and the period is
    // at most one second.
    const int64_t framePeriod = static_cast<int64_t>(UnitsPerSecond / std::max(frameRate, 1.0));
    // A last marker at 4000 ms at 25 frames a second gives a mark at 3.96 s. It is used only if
    // the media runs longer than that; a marker at 0 gives a negative mark and so no cut.
    const int64_t mark = lastMarkerMs * UnitsPerMillisecond - framePeriod;
    return mark > 0 && mediaDuration > mark ? mark : -1;
}

namespace {

bool PlaceMedia(TimelineModel& model, const wxString& path, MediaTimelineContent* content)
{
    bool sound = false;
    // Any file that is not a recording is placed directly and succeeds only if its video could be
    // added; it has no markers and no second part.
    if (!IsRecording(path)) {
        content->mainPart = path;
        return PlaceVideoWithSound(model, path, StreamMainVideo, StreamMainAudio, &sound) != -1;
    }
    RecordingFileReader reader;
    if (reader.Open(path) != S_OK)
        return false;
    const RecordingContent& recording = reader.Content();
    content->mainPart = recording.parts[0];
    content->hasSecondPart = !recording.parts[1].empty();
    const int mainId = PlaceVideoWithSound(model, recording.parts[0], StreamMainVideo, StreamMainAudio, &sound);
    bool secondSound = false;
    PlaceVideoWithSound(model, recording.parts[1], StreamSecondVideo, StreamSecondAudio, &secondSound);
    // The separate sound file is a fallback for when neither video brought sound of its own;
    // adding it regardless would lay a further sound over theirs.
    if (!sound && !secondSound && !recording.parts[2].empty()) {
        int soundId = -1;
        model.AddMediaItem(&soundId, StreamSecondAudio, recording.parts[2], 0, 0, 0);
    }
    TimelineItem* main = nullptr;
    if (mainId != -1 && model.FindItem(mainId, &main) && !recording.markers.empty()) {
        // Uses the final entry of the marker list as it stands, without searching for the latest
        // time.
        const int64_t mark = RecordingEndMark(recording.markers.back().timeMs, main->frameRate, main->mediaDuration);
        if (mark != -1)
            model.AddItemCut(mainId, mark, main->mediaDuration, 0);
    }
    // The reflow comes between the cut and the length query, so that the markers below are
    // measured against the shortened timeline.
    model.ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    const int64_t length = model.GetStreamLength(StreamMainVideo);
    for (const RecordingEntry& entry : recording.markers) {
        const int64_t time = static_cast<int64_t>(entry.timeMs) * UnitsPerMillisecond;
        // Markers belong to the main video, so none are added without it. With a length of 3.96 s,
        // a marker at 4 s is left out.
        if (mainId == -1 || time < 0 || time > length)
            continue;
        auto marker = std::make_unique<TimelineMarker>();
        marker->SetName(entry.text);
        marker->host = &model;
        marker->ownerItemId = mainId;
        marker->SetTime(time);
        model.AddMarker(std::move(marker));
    }
    content->hasContent = recording.infoMode == 1;
    if (!recording.infoText.empty())
        content->mediaFiles.push_back(recording.infoText);
    // A recording without a usable screen video still counts when its second video or its sound
    // gave the timeline some length.
    return mainId != -1 || model.GetDuration() > 0;
}

} // namespace

bool BuildMediaTimeline(TimelineModel& model, const wxString& path, MediaTimelineContent* content)
{
    if (!PlaceMedia(model, path, content))
        return false;
    // The timeline counts in frames of its first video, as a project does.
    model.FollowFirstVideoRate();
    // A plain media file gets its only reflow here. A recording was reflowed in PlaceMedia before
    // the rate changed, so its layout is brought up to date.
    model.ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    return true;
}

bool IsProjectFile(const wxString& path)
{
    wxString extension;
    SplitFileTitle(GetFileNameOfPath(path), nullptr, &extension);
    return extension.CmpNoCase(ProjectFormat::ProjectExtension) == 0;
}

bool LoadProjectTimeline(ProjectDocument& document, const wxString& path, MediaTimelineContent* content)
{
    // The project's own dimensions land here, not in the settings of the open project.
    ProductionSettings projectSettings;
    if (!document.OpenFile(path, &projectSettings,
                           {.fullLoad = true, .queueReflow = false, .offerConvertedCopy = false}))
        return false;
    content->mainPart = path;
    content->hasContent = document.HasContent();
    document.GetMediaFiles(&content->mediaFiles);
    // A project that opens but has no duration is refused as well. The content record is already
    // filled by then, so callers should go by the result.
    return document.GetModel() && document.GetModel()->GetDuration() > 0;
}
