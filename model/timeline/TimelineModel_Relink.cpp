// Keeping items pointed at usable files: relinking missing media after a project was
// loaded (replacement table, search folders, the user), carrying renamed, deleted and
// updated files into the items that use them, and probing every item's file again.
#include "model/media/CheckedMedia.h"
#include "model/media/MediaFileInfo.h"
#include "model/media/MediaSourcePath.h"
#include "model/ModelIds.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

// Changes of files with this extension are passed over (editors' scratch files).
const wxString IgnoredExtension = wxT("tmp");

bool IsComparedStream(int stream)
{
    return IsMediaStream(stream);
}

// The file an item path stands for (marked paths name it inside).
wxString FileOfPath(const TimelineItem& item)
{
    if (!item.HasFlag(ItemFlagMarkedPath))
        return item.path;
    wxString media;
    GetMediaSourcePath(item.path, &media, nullptr);
    return media;
}

// The item path for a replacement file: marked paths keep their marker and rest.
wxString RewrapPath(const TimelineItem& item, const wxString& file)
{
    if (!item.HasFlag(ItemFlagMarkedPath))
        return file;
    wxString media, rest;
    GetMediaSourcePath(item.path, &media, &rest);
    // The rest is read from the item's present path, so item.path must still hold the old value
    // when this is called.
    return MakeMediaSourcePath(file, rest);
}

// ReplaceMediaPath asks this after it has dealt with the folder kinds. The kinds listed here are
// matched against whole file paths, and a kind that is not listed is ignored.
bool WholePathKind(MediaChangeKind kind)
{
    return kind == MediaChangeKind::Renamed || kind == MediaChangeKind::Deleted ||
           kind == MediaChangeKind::Attributes || kind == MediaChangeKind::Updated;
}

// Files of the checked kind must also be playable. One that is not where its item
// says is looked for in the search folders first.
bool IsUnusableCheckedFile(const TimelineItem& item, const std::vector<wxString>& searchFolders)
{
    // For marked paths and other extensions the answer is false, so KeepsItsMedia decides about
    // them by whether the file exists and has a name.
    if (item.HasFlag(ItemFlagMarkedPath) || !HasCheckedMediaExtension(item.path))
        return false;
    wxString kept = item.path;
    if (!FileExists(kept) || GetFileNameOfPath(item.path).empty()) {
        for (const wxString& folder : searchFolders) {
            // AddSearchFolder stores folders with their trailing separator, so the name can simply
            // be appended.
            kept = folder + GetFileNameOfPath(item.path);
            if (FileExists(kept))
                break;
        }
    }
    return !CheckMediaFile(kept);
}

// Recordings and items without a path have nothing to relink; other items keep a
// file that exists and is usable.
template <typename Exists>
bool KeepsItsMedia(const TimelineItem& item, const wxString& file, bool unusable, Exists exists)
{
    // The order of the tests matters: for recordings and empty paths the exists callback is not
    // called. It is passed in so that RelinkMissingMedia can answer from its set of files already
    // found.
    return item.HasFlag(ItemFlagRecording) || item.path.empty() ||
           (exists(file) && !GetFileNameOfPath(item.path).empty() && !unusable);
}

// The item path for a missing file: its known replacement, or the file of that name
// in a search folder (which becomes its known replacement); nothing when neither is.
std::optional<wxString> FindReplacement(TimelineModel& model, const TimelineItem& item, const wxString& file)
{
    const std::vector<wxString>& replaced = model.GetReplacedPaths();
    // The two lists run in parallel: the position of the file in the replaced paths is the index
    // of its replacement. Whether that replacement still exists is not tested here.
    const auto known = std::find(replaced.begin(), replaced.end(), file);
    if (known != replaced.end())
        return RewrapPath(item, model.GetReplacementPaths()[static_cast<size_t>(known - replaced.begin())]);
    // Folders are tried in list order and the first one that has a file of this name wins; the
    // contents are not compared.
    for (const wxString& folder : model.GetSearchFolders()) {
        const wxString candidate = folder + GetFileNameOfPath(file);
        if (FileExists(candidate)) {
            // Stored under the bare file, not the item path, so the next item using the same file
            // finds it in the lookup above, even when its marker or rest differs.
            model.AddReplacedPath(file, candidate);
            return RewrapPath(item, candidate);
        }
    }
    return std::nullopt;
}

// Whether to keep an item whose file cannot be played; asked once per file.
PromptAnswer AskToKeepUnusable(std::map<wxString, PromptAnswer>& answers, const wxString& file)
{
    // The map lives for one run of RelinkMissingMedia. Three items on the same unusable file lead
    // to one question, and the second and third get the stored answer.
    auto answer = answers.find(file);
    if (answer == answers.end())
        answer = answers
                     .emplace(file, GetUserPrompt().Ask(LoadResourceString(IDS_MEDIA_UNUSABLE_KEEP) + file,
                                                        PromptYesNo | PromptIconWarning))
                     .first;
    return answer->second;
}

// The file the user picks in place of a missing one; nothing when cancelled. The
// dialog only offers existing files: a stale answer counts as cancelled.
std::optional<wxString> AskWhereFileIs(const wxString& file)
{
    FileChoice choice;
    choice.filter = LoadResourceString(IDS_MEDIA_FILE_FILTER);
    choice.title = FormatResourceString(IDS_MEDIA_WHERE_IS, GetFileNameOfPath(file));
    // The dialog is given the folder of the missing file to start from.
    SplitFolderAndName(file, &choice.folder, nullptr);
    const std::optional<wxString> picked = GetUserPrompt().ChooseFile(choice);
    if (!picked || !FileExists(*picked))
        return std::nullopt;
    return picked;
}

// Points the item at the picked file; later missing files are looked for beside it.
void RelinkToPickedFile(TimelineModel& model, TimelineItem& item, const wxString& file, const wxString& picked)
{
    // Recorded under the missing file, so further items that use it are relinked by
    // FindReplacement without asking the user again.
    model.AddReplacedPath(file, picked);
    item.path = RewrapPath(item, picked);
    wxString pickedFolder;
    SplitFolderAndName(picked, &pickedFolder, nullptr);
    model.AddSearchFolder(pickedFolder);
    // What is registered is the whole item path, including marker and rest, as RelinkMissingMedia
    // does for items that keep their file.
    model.AddMediaPath(item.path);
}

} // namespace

void TimelineModel::AddSearchFolder(const wxString& folder)
{
    // The separator goes on before the comparison, so the folder is compared in the form in which
    // it is stored and a file name can be appended directly.
    const wxString added = WithTrailingSeparator(folder);
    if (std::find(m_searchFolders.begin(), m_searchFolders.end(), added) == m_searchFolders.end())
        m_searchFolders.push_back(added);
}

void TimelineModel::AddReplacedPath(const wxString& path, const wxString& replacement)
{
    // The first replacement known for a path stays: later lookups find that one.
    if (std::find(m_replacedPaths.begin(), m_replacedPaths.end(), path) != m_replacedPaths.end())
        return;
    // Both lists must grow together: FindReplacement uses an index from the first one to read the
    // second.
    m_replacedPaths.push_back(path);
    m_replacementPaths.push_back(replacement);
}

void TimelineModel::AddMediaPath(const wxString& path)
{
    // The set tells whether the path is new, while the vector keeps the order in which paths were
    // first added.
    if (m_mediaPathSet.insert(path).second)
        m_mediaPaths.push_back(path);
}

bool TimelineModel::IsItemMediaMissing(int id) const
{
    return std::find(m_missingMediaItems.begin(), m_missingMediaItems.end(), id) != m_missingMediaItems.end();
}

// The id is found by comparing addresses, so the argument must be the model's own item; a copy
// would match nothing and nothing would be marked. An id already listed is not added twice.
void TimelineModel::MarkMediaMissing(TimelineItem& item)
{
    for (const auto& [id, entry] : m_items)
        if (entry == &item && !IsItemMediaMissing(id))
            m_missingMediaItems.push_back(id);
}

// An id that is not in the list leaves it unchanged, so callers need not ask first.
void TimelineModel::ClearMediaMissing(int id)
{
    m_missingMediaItems.erase(std::remove(m_missingMediaItems.begin(), m_missingMediaItems.end(), id),
                              m_missingMediaItems.end());
}

// Returns 0 after a full run, 1 when the user cancels, and E_FAIL when it may not ask and a file
// has no replacement. Items relinked before an early return keep their new paths, and
// m_mediaRelinked tells whether the run changed or gave up something.
HResult TimelineModel::RelinkMissingMedia(int interactive, std::vector<int>* removals)
{
    // The loop runs over copied ids and looks each item up again, so no iterator into m_items is
    // held while a dialog is open.
    std::vector<int> ids;
    for (const auto& [id, item] : m_items)
        ids.push_back(id);
    std::map<wxString, PromptAnswer> keepAnswers;
    m_mediaRelinked = false;
    // Items given up on go to the caller's list, or without one are removed at the end.
    std::vector<int> removeNow;
    const auto giveUp = [&](int id) {
        (removals ? *removals : removeNow).push_back(id);
        m_mediaRelinked = true;
    };
    // An id may be listed twice, once as unusable and once as given up. That does no harm, because
    // RemoveItemWithTransitions returns at once when the item is gone. Reflow is passed as 0, so
    // the caller has to reflow afterwards.
    const auto removeAll = [this](const std::vector<int>& doomed) {
        for (const int id : doomed)
            RemoveItemWithTransitions(id, 0, nullptr, 0);
    };

    // Many items share a file: one that was found is not looked for again.
    std::set<wxString> found;
    const auto exists = [&found](const wxString& file) {
        if (found.count(file))
            return true;
        // Misses are not remembered: a file that is absent now is tested on disk again for the
        // next item that uses it.
        if (!FileExists(file))
            return false;
        found.insert(file);
        return true;
    };

    for (const int id : ids) {
        TimelineItem* item = Find(id);
        if (!item)
            continue;
        // The search folders are read afresh for each item, since a file picked for an earlier
        // item may have added one.
        const bool unusable = IsUnusableCheckedFile(*item, m_searchFolders);
        const wxString file = FileOfPath(*item);
        if (KeepsItsMedia(*item, file, unusable, exists)) {
            AddMediaPath(item->path);
            // The item may have been marked while its file was away; now that the file is usable
            // the mark has to go.
            ClearMediaMissing(id);
            continue;
        }
        const std::optional<wxString> replacement = FindReplacement(*this, *item, file);
        if (unusable && AskToKeepUnusable(keepAnswers, file) == AnswerNo && removals) {
            removals->push_back(id);
            m_mediaRelinked = true;
        }
        if (replacement) {
            // The flag is raised only by a real change of path. An unusable file that lies in a
            // search folder can be found again under its old path, and that does not count as
            // relinked.
            m_mediaRelinked = m_mediaRelinked || item->path != *replacement;
            item->path = *replacement;
            ClearMediaMissing(id);
            continue;
        }
        // Without permission to ask, the first file that cannot be found ends the run. The item is
        // reported in the caller's list but stays in the model, and later items are not looked at.
        if (!interactive) {
            if (removals)
                removals->push_back(id);
            removeAll(removeNow);
            return E_FAIL;
        }
        const PromptAnswer answer = AskUser(PromptYesNoCancel | PromptIconQuestion, IDS_MEDIA_MISSING_LOOK, file);
        // Cancel stops the whole run, not just this item. Items given up on earlier are removed
        // now if there is no caller's list; otherwise they are just reported there.
        if (answer == AnswerCancel) {
            removeAll(removeNow);
            return 1;
        }
        // Closing the file dialog without a choice has the same effect as answering No: the item
        // is given up.
        const std::optional<wxString> picked = answer == AnswerYes ? AskWhereFileIs(file) : std::nullopt;
        if (picked) {
            RelinkToPickedFile(*this, *item, file, *picked);
            m_mediaRelinked = true;
        } else {
            giveUp(id);
        }
    }
    removeAll(removeNow);
    // After a full run the reported items are removed too, so the caller's list then holds ids
    // that Find no longer knows.
    if (removals)
        removeAll(*removals);
    return 0;
}

bool TimelineModel::ItemUsesPath(const TimelineItem& item, const wxString& path) const
{
    // The comparison is exact, including upper and lower case. For marked paths the file inside is
    // compared, so items that differ in marker or rest still match the same file.
    return IsComparedStream(item.stream) && !item.HasFlag(ItemFlagRecording) && FileOfPath(item) == path;
}

// Returns true when a difference was handed to ApplyMediaChange. It does not reflow by itself:
// callers gather the results and reflow once at the end.
bool TimelineModel::ProbeAndApplyChange(TimelineItem& item, int id, const wxString& path)
{
    MediaFileFacts facts;
    // A file that cannot be read now (gone, or still being written) changes nothing
    // of the item: shrinking it to nothing would lose the user's edits.
    if (Failed(GetMediaFileInfo(path, &facts, 0))) {
        // A file that exists but cannot be read just now is not marked; the item counts as missing
        // only when the file is gone.
        if (!FileExists(path))
            MarkMediaMissing(item);
        return false;
    }
    // Sizes are compared after the renderer's adjustment, here and in RefreshChangedMedia alike.
    // Comparing the raw size with an adjusted one would report a change where there is none.
    if (RendererSurface* renderer = GetRenderer())
        if (facts.width > 0 && facts.height > 0)
            renderer->AdjustFrameSize(&facts.width, &facts.height);
    // A sound item of a video file has no frame size of its own to compare or take.
    const bool showsPicture = !IsAudioStream(item.stream);
    const bool sizeChanged = showsPicture && (facts.width != item.width || facts.height != item.height);
    // Losing sound counts as a change, gaining it alone does not. A difference in duration counts
    // however small, while RefreshChangedMedia tolerates one frame.
    const bool changed =
        sizeChanged || facts.duration != item.mediaDuration || (!facts.hasAudio && item.hasAudio == 1);
    if (!changed)
        return false;
    MediaChangeRecord record;
    record.stream = item.stream;
    record.itemId = id;
    // A sound item gets its own size back, so ApplyMediaChange writes the values it already has.
    record.width = showsPicture ? facts.width : item.width;
    record.height = showsPicture ? facts.height : item.height;
    record.hasAudio = facts.hasAudio ? 1 : 0;
    record.start = item.start;
    record.end = item.end;
    record.mediaDuration = facts.duration;
    record.path = path;
    ApplyMediaChange(record, 0);
    return true;
}

// Returns 1 when the list of changed paths has grown, otherwise 0. A path that was already in the
// list therefore gives 0 even if items were altered, so the result says nothing about whether the
// timeline changed.
int TimelineModel::ReplaceMediaPath(MediaChangeKind kind, std::vector<wxString>* changed, wxString oldPath,
                                    wxString newPath)
{
    if (m_loadingWord || oldPath.empty() || m_items.empty())
        return 0;
    const size_t changedBefore = changed->size();
    auto noteChanged = [&](const wxString& path) {
        if (std::find(changed->begin(), changed->end(), path) == changed->end())
            changed->push_back(path);
    };

    if (kind == MediaChangeKind::FolderUpdated || kind == MediaChangeKind::FolderRenamed) {
        const wxString folder = WithTrailingSeparator(oldPath);
        const bool used = std::any_of(m_items.begin(), m_items.end(), [&](const ItemMap::Entry& entry) {
            wxString itemFolder;
            SplitFolderAndName(FileOfPath(*entry.second), &itemFolder, nullptr);
            // Folders must match exactly: an item in a subfolder of the changed folder does not
            // trigger the refresh. One match is enough, and the refresh then probes the items of
            // other folders as well.
            return IsComparedStream(entry.second->stream) && !entry.second->HasFlag(ItemFlagRecording) &&
                   itemFolder == folder;
        });
        if (used)
            RefreshChangedMedia(changed, 0);
        return changed->size() > changedBefore ? 1 : 0;
    }
    if (!WholePathKind(kind))
        return 0;
    bool anyItem = false, reflowFormat = false;
    // A file saved by writing a scratch file and renaming it over the old name comes
    // back under the name its items use: they find their media again.
    if (kind == MediaChangeKind::Renamed && !newPath.empty()) {
        for (const auto& [id, item] : m_items) {
            if (!ItemUsesPath(*item, newPath) || !IsItemMediaMissing(id))
                continue;
            // The mark is lifted before probing, because the probe sets it again if the file has
            // vanished in the meantime.
            ClearMediaMissing(id);
            reflowFormat |= ProbeAndApplyChange(*item, id, newPath);
            noteChanged(newPath);
        }
    }
    wxString extension;
    SplitFileTitle(oldPath, nullptr, &extension);
    // Scratch files end here, after the loop above has seen the new name. When "a.tmp" is renamed
    // to "a.mp4", missing items on "a.mp4" are revived there, and nothing is looked up under
    // "a.tmp".
    if (!oldPath.Contains(wxT("/")) || extension.CmpNoCase(IgnoredExtension) == 0) {
        if (reflowFormat)
            ReflowTimeline({.refreshFormat = true});
        return changed->size() > changedBefore ? 1 : 0;
    }

    // The matching ids are gathered before anything changes, since the loop below rewrites paths
    // and may shift other items of the stream.
    std::vector<int> ids;
    for (const auto& [id, item] : m_items)
        if (ItemUsesPath(*item, oldPath))
            ids.push_back(id);
    for (const int id : ids) {
        TimelineItem* item = Find(id);
        if (!item)
            continue;
        anyItem = true;
        switch (kind) {
        case MediaChangeKind::Renamed:
            // A rename leaves the contents as they were, so the path is exchanged and the file is
            // not probed.
            item->path = RewrapPath(*item, newPath);
            ClearMediaMissing(id);
            break;
        case MediaChangeKind::Deleted:
            // Programs that save by deleting and renaming would otherwise wipe the
            // user's edits: the item stays, its media counts as missing.
            MarkMediaMissing(*item);
            break;
        default:
            if (FileExists(oldPath))
                ClearMediaMissing(id);
            // The |= always runs the probe. With || the first true result would skip the call, and
            // the remaining items on this file would keep their old length and size.
            reflowFormat |= ProbeAndApplyChange(*item, id, oldPath);
            break;
        }
    }
    if (anyItem)
        noteChanged(oldPath);

    bool anySegment = false;
    int segmentReflowWord = 0;
    // Media segments inside main video items carry paths of their own, which are compared directly
    // and without markers, so they need this second pass.
    for (const auto& [id, item] : m_items) {
        if (item->stream != StreamMainVideo || item->HasFlag(ItemFlagRecording))
            continue;
        for (size_t index = 0; index < item->segments.size(); ++index) {
            if (item->segments[index]->type != SegmentMedia)
                continue;
            auto& segment = static_cast<MediaSegment&>(*item->segments[index]);
            if (segment.path != oldPath)
                continue;
            anySegment = true;
            if (kind == MediaChangeKind::Renamed) {
                segment.path = newPath;
            } else if (kind == MediaChangeKind::Deleted) {
                item->segments.erase(item->segments.begin() + static_cast<std::ptrdiff_t>(index));
                segmentReflowWord = 1;
                // The next segment has moved into this slot and must be visited too. At index 0
                // the unsigned value wraps around, and the loop's increment brings it back to 0.
                --index;
            } else {
                MediaFileFacts facts;
                GetMediaFileInfo(oldPath, &facts, 0);
                segmentReflowWord = 1;
                // Segment times count from the start of their item, so the new end is compared
                // with the item's length. In an item from 1000 to 5000, a segment starting at 3000
                // with a file of 900 ends at 3900 and stays; with 1200 it would end at 4200, past
                // 4000, and is removed. A segment whose file cannot be read is removed as well.
                const int64_t newEnd = segment.start + facts.duration;
                if (Succeeded(GetMediaFileInfo(oldPath, &facts, 0)) && newEnd <= (item->end - item->start)) {
                    segment.end = newEnd;
                    reflowFormat = true;
                } else {
                    item->segments.erase(item->segments.begin() + static_cast<std::ptrdiff_t>(index));
                    --index;
                }
            }
        }
    }
    if (anySegment)
        noteChanged(oldPath);

    // At most one of these reflows runs. A rename that touched items comes first and uses the
    // default options, even if segments were changed too.
    if (anyItem && kind == MediaChangeKind::Renamed)
        ReflowTimeline();
    else if (anySegment)
        ReflowTimeline({.updateWord = segmentReflowWord, .refreshFormat = reflowFormat});
    else if (reflowFormat)
        ReflowTimeline({.refreshFormat = true});
    return changed->size() > changedBefore ? 1 : 0;
}

// Returns E_FAIL while a reflow or update is under way, 0 when nothing differs and 1 when items
// were changed. The differences are collected first and applied afterwards, because applying one
// can shift items that are still to be compared.
HResult TimelineModel::RefreshChangedMedia(std::vector<wxString>* changed, int flag)
{
    if (m_reflowBusy || m_updatePending)
        return E_FAIL;
    const int64_t frame = FrameLengthUnits(GetFrameRate());
    std::vector<MediaChangeRecord> records;
    // Each file is probed once per run, however many items use it; failed probes are remembered
    // too.
    std::map<wxString, MediaFileFacts> probed;
    for (const auto& [id, item] : m_items) {
        if (!IsComparedStream(item->stream) || item->HasFlag(ItemFlagRecording))
            continue;
        const wxString path = FileOfPath(*item);
        auto found = probed.find(path);
        if (found == probed.end()) {
            MediaFileFacts facts;
            if (Failed(GetMediaFileInfo(path, &facts, 0)))
                facts.duration = -1; // unreadable now: left as it is
            if (RendererSurface* renderer = GetRenderer())
                if (facts.width > 0 && facts.height > 0)
                    renderer->AdjustFrameSize(&facts.width, &facts.height);
            found = probed.emplace(path, facts).first;
        }
        const MediaFileFacts& facts = found->second;
        if (facts.duration < 0) {
            if (!FileExists(path))
                MarkMediaMissing(*item);
            continue;
        }
        // A difference of up to one frame is accepted. With a frame of 400 and an item of 10000, a
        // file of 10400 counts as unchanged and one of 10401 as changed. Marked items of the
        // second video stream are not compared by length.
        const bool lengthChanged = std::llabs(facts.duration - item->mediaDuration) > frame &&
                                   !(item->stream == StreamSecondVideo && item->HasFlag(ItemFlagMarkedPath));
        // Items without a stored size, with 0 in either direction, are left out of the size
        // comparison.
        const bool sizeChanged = item->width != 0 && item->height != 0 &&
                                 (facts.width != item->width || facts.height != item->height);
        const bool audioGone = item->hasAudio == 1 && !facts.hasAudio;
        if (!lengthChanged && !sizeChanged && !audioGone)
            continue;
        MediaChangeRecord record;
        record.stream = item->stream;
        record.itemId = id;
        record.width = facts.width;
        record.height = facts.height;
        record.hasAudio = facts.hasAudio ? 1 : 0;
        record.start = item->start;
        record.end = item->end;
        record.mediaDuration = facts.duration;
        record.path = path;
        records.push_back(record);
        if (std::find(changed->begin(), changed->end(), path) == changed->end())
            changed->push_back(path);
    }
    for (MediaChangeRecord& record : records)
        ApplyMediaChange(record, flag);
    if (records.empty())
        return 0;
    ReflowTimeline({.refreshFormat = true});
    return 1;
}

// Fits one item to the facts in the record: trim, segments, neighbours in the stream, attachments,
// then the stored facts. It does not reflow, so callers must.
void TimelineModel::ApplyMediaChange(MediaChangeRecord& record, int flag)
{
    TimelineItem* item = Find(record.itemId);
    if (!item)
        return;
    record.item = item;
    // A file that went away keeps its items: relinking can find it again.
    if (!FileExists(record.path)) {
        MarkMediaMissing(*item);
        return;
    }
    const int64_t newDuration = record.mediaDuration;
    const bool lengthChanged = newDuration != item->mediaDuration;
    // How far the end has to move. For an item from 1000 to 5000, a new duration of 6000 gives
    // 2000 and one of 3000 gives -1000.
    const int64_t growth = item->start + newDuration - item->end;
    if (lengthChanged) {
        // After a change of length the old trim no longer fits the file, so the item uses it from
        // 0 to its new end.
        item->mediaIn = 0;
        item->mediaOut = newDuration;
        item->outerIn = item->outerOut = 0;
        if (growth > 0) {
            // The shift starts behind the old end, so it has to come before item->end is moved.
            ShiftStream(item->stream, item->end + 1, growth, 0);
            item->end = item->start + newDuration;
        }
    }
    // Going backwards keeps the indexes of the segments still to be visited valid after an erase.
    for (size_t index = item->segments.size(); index-- > 0;) {
        const ItemSegment& segment = *item->segments[index];
        const bool dropRamp = segment.type == SegmentLevelRamp && !record.hasAudio && item->hasAudio && flag == 0;
        const bool dropCut = segment.type == SegmentCut && lengthChanged;
        if (dropRamp || dropCut)
            item->segments.erase(item->segments.begin() + static_cast<std::ptrdiff_t>(index));
    }
    const int id = record.itemId;
    if (item->stream == StreamMainVideo || item->stream == StreamSecondVideo) {
        if (lengthChanged && growth < 0) {
            // The range is relative to the item's start and covers the part cut off: for an item
            // from 1000 to 5000 shrinking to 3000 it is 3000 to 4000. It needs the old end, so it
            // runs before item->end is set; the shift below then starts behind the new end.
            DeleteRangeFromAttachments(id, item->end + growth - item->start, item->end - item->start, 1);
            item->end = item->start + newDuration;
            ShiftStream(item->stream, item->end + 1, growth, 0);
        }
        if (record.width != item->width || record.height != item->height) {
            if (RendererSurface* renderer = GetRenderer()) {
                for (ZoomKeyframe& keyframe : renderer->zoomKeyframes) {
                    // The rectangle is pushed back inside the frame and keeps its width where it
                    // can. With left 1500, right 1900 and a new width of 1280, it moves by 620 to
                    // 880 and 1280. One wider than the frame stops at left 0 and is narrowed.
                    // Height works the same way.
                    if (keyframe.right > record.width) {
                        keyframe.left = std::max(0, keyframe.left - (keyframe.right - record.width));
                        keyframe.right = record.width;
                    }
                    if (keyframe.bottom > record.height) {
                        keyframe.top = std::max(0, keyframe.top - (keyframe.bottom - record.height));
                        keyframe.bottom = record.height;
                    }
                }
            }
        }
    } else if (newDuration < item->mediaDuration) {
        item->end = item->start + newDuration;
    }
    // The stored facts are overwritten last, because the comparisons above need the old duration,
    // size and sound.
    item->mediaDuration = newDuration;
    item->width = record.width;
    item->height = record.height;
    item->hasAudio = record.hasAudio;
    UpdateDuration();
}
