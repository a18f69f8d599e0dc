/*
 * Collects references to media outside the project folder, plans one destination per distinct
 * source, transfers the files on a worker, and then rewrites the references whose file arrived.
 * The collected relocations hold pointers into items, segments and a local copy of the file list,
 * so these must stay in place from collection to rewriting. Planning comes before the transfer and
 * rewriting after it, because a failed transfer has to leave its references on the old path.
 * Failed sources are listed to the user at the end.
 */
#include "document/package/MediaCopy.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <wx/filename.h>

#include "document/package/FileTransfer.h"
#include "document/package/ModalProgressRun.h"
#include "document/package/PackageIds.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "document/package/RecordingRecordFiles.h"
#include "model/items/ItemSegment.h"
#include "model/media/MediaSourcePath.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "resources/AskUser.h"

namespace {

// The list of failures shows this many sources; the next one, the 22nd, adds only a line of dots.
constexpr size_t ListedFailures = 21;
constexpr size_t ShownNameLength = 20;

// One reference to a file outside the project folder: the text that holds it (or the
// recording record whose file it is) and how the path inside that text is rewritten.
struct Relocation {
    wxString source;
    wxString* owner = nullptr; // null for a recording record's file
    bool marked = false;       // owner is a marked path standing for source
    int recordNumber = -1;     // the recording record, looked up again under its lock
};

struct CopyEntry {
    wxString source;
    wxString destination;
    int64_t size = 0;
    bool succeeded = false;
};

wxString NormalizedFolder(const wxString& folder)
{
    // DirName takes the last component as a folder even without a trailing separator. The result
    // is absolute and ends in a separator, so two folders can be compared as text and a file name
    // can be appended directly.
    wxFileName name = wxFileName::DirName(folder);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name.GetPath(wxPATH_GET_SEPARATOR);
}

class RelocationCollector {
public:
    explicit RelocationCollector(const wxString& projectFolder) : m_folder(projectFolder) {}

    void AddPath(wxString* owner, bool mayBeMarked)
    {
        wxString media;
        // A text that yields no media name is taken as a plain path, so it is still gathered, and
        // is later replaced as a whole.
        if (mayBeMarked && GetMediaSourcePath(*owner, &media, nullptr) == 0 && !media.empty())
            Add({media, owner, true});
        else
            Add({*owner, owner, false});
    }
    void AddRecordingRecords(TimelineModel& model)
    {
        model.ForEachRecordingRecord([this](const RecordingRecord& record) {
            // The record's number is kept instead of a pointer, as the record may change or go
            // while the files are transferred.
            if (!record.filePath.empty())
                Add({record.filePath, nullptr, false, record.number});
        });
    }
    std::vector<Relocation>& Relocations() { return m_relocations; }

private:
    void Add(Relocation relocation)
    {
        wxString folder;
        SplitFolderAndName(relocation.source, &folder, nullptr);
        // Only files directly in the project folder are left out. With the folder /p/, the source
        // /p/a.avi stays where it is, while /p/sub/a.avi is gathered into /p/.
        if (relocation.source.empty() || NormalizedFolder(folder) == m_folder)
            return;
        m_relocations.push_back(std::move(relocation));
    }

    const wxString m_folder;
    std::vector<Relocation> m_relocations;
};

// The destinations of the sources, each source once, none on an existing file nor on
// a name given to another source.
std::vector<CopyEntry> PlanTransfers(const std::vector<Relocation>& relocations, const wxString& folder)
{
    std::vector<CopyEntry> entries;
    std::set<wxString> sources;
    std::set<wxString> claimed;
    for (const Relocation& relocation : relocations) {
        const int64_t size = GetFileSize64(relocation.source);
        // GetFileSize64 gives -1 for a missing file, so missing and empty files get no entry: they
        // are neither transferred nor listed as failures. A source seen before is dropped here
        // too, though all its relocations remain for the rewriting.
        if (size <= 0 || !sources.insert(relocation.source).second)
            continue;
        wxString title;
        wxString extension;
        SplitFileTitle(relocation.source, &title, &extension);
        const wxString dot = extension.empty() ? wxString() : wxT(".") + extension;
        wxString destination = folder + title + dot;
        // Nothing has been transferred yet, so a look at the disk alone would miss names planned
        // in this loop. For /a/clip.avi and /b/clip.avi the first gets clip.avi and the second
        // clip(1).avi, or clip(2).avi if clip(1).avi already exists.
        for (int counter = 1; claimed.count(destination) || wxFileName::Exists(destination); ++counter)
            destination = folder + title + wxString::Format(wxT("(%d)"), counter) + dot;
        claimed.insert(destination);
        entries.push_back({relocation.source, destination, size, false});
    }
    return entries;
}

wxString ShortName(const wxString& path)
{
    const wxString name = GetFileNameOfPath(path);
    return name.length() > ShownNameLength ? name.Left(ShownNameLength) + wxT("...") : name;
}

// Runs on the worker and writes only the succeeded flags of the entries. Needs at least one entry:
// PlanTransfers admits only sizes above 0, which keeps total from being zero in the divisions.
void TransferAll(std::vector<CopyEntry>& entries, bool copy, ProgressTaskList& tasks)
{
    int64_t total = 0;
    for (const CopyEntry& entry : entries)
        total += entry.size;
    const wxString verb = LoadResourceString(copy ? kStrCopyVerb : kStrMoveVerb);
    int64_t done = 0;
    for (CopyEntry& entry : entries) {
        tasks.SetDetailText(FormatResourceString(kStrCopyingFile, verb, ShortName(entry.source)));
        // The bar counts bytes over all files. With 200 of 800 bytes done and 100 of the current
        // file copied, it shows 300 * 100 / 800 = 37.
        const TransferProgress progress = [&](int64_t bytes) { tasks.SetProgress((done + bytes) * 100 / total); };
        // The move is told not to replace, so a file that took the planned name since then makes
        // this entry fail and is kept.
        entry.succeeded = copy ? CopyFileTo(entry.source, entry.destination, progress)
                               : MoveFileTo(entry.source, entry.destination, false, progress);
        // A failed file counts in full as well, so the bar still reaches 100.
        done += entry.size;
        tasks.SetProgress(done * 100 / total);
    }
}

void Rewrite(TimelineModel& model, const Relocation& relocation, const wxString& destination)
{
    if (relocation.owner == nullptr) {
        const auto lock = model.LockRecordingRecords();
        RecordingRecord* record = nullptr;
        // The record is changed only if it still exists and still names the source; one that got
        // another path during the run keeps it.
        if (model.FindRecordingRecord(relocation.recordNumber, &record) && record->filePath == relocation.source)
            record->filePath = destination;
        return;
    }
    if (!relocation.marked) {
        *relocation.owner = destination;
        return;
    }
    wxString rest;
    wxString media;
    // The marked path is taken apart again so that the part after the media name survives the
    // change of file.
    if (GetMediaSourcePath(*relocation.owner, &media, &rest) == 0 && media == relocation.source)
        *relocation.owner = MakeMediaSourcePath(destination, rest);
}

} // namespace

HResult MediaCopy::CopyMediaIntoProjectFolder(ProjectDocument& document, const wxString& /*projectPath*/,
                                              ProductionSettings* settings)
{
    if (settings == nullptr)
        return E_FAIL;
    const wxString folder = NormalizedFolder(settings->dimensions.projectFolder);
    // Only the value 1 copies; with any other the sources leave their old folders.
    const bool copy = settings->dimensions.gatherMode == 1;
    TimelineModel& model = *document.GetModel();

    RelocationCollector collector(folder);
    for (const auto& [id, item] : model.GetItemMap()) {
        // Items flagged as recordings are passed over with their segments. Recording files come in
        // below, through the file list and the recording records.
        if (!IsMediaStream(item->stream) || item->HasFlag(ItemFlagRecording))
            continue;
        collector.AddPath(&item->path, item->HasFlag(ItemFlagMarkedPath));
        for (const auto& segment : item->segments) {
            if (segment->type == SegmentMedia)
                collector.AddPath(&static_cast<MediaSegment&>(*segment).path, true);
        }
    }
    // The relocations point at strings inside this vector, so it must not grow or be reassigned
    // before the rewriting is done. Entries that are not recording files go back unchanged with
    // SetFileList.
    std::vector<wxString> fileList = document.GetFileList();
    for (wxString& path : fileList) {
        if (IsRecordingFilePath(path))
            collector.AddPath(&path, false);
    }
    // This has to come before the records are collected, since a record with an empty path is
    // skipped there.
    FillRecordingRecordPaths(model);
    collector.AddRecordingRecords(model);

    std::vector<CopyEntry> entries = PlanTransfers(collector.Relocations(), folder);
    if (!entries.empty()) {
        model.ScrapRenderGraph(); // no media file may stay open while it is moved
        std::unique_ptr<ModalProgressRun> run = CreateModalProgressRun();
        ProgressTaskList& tasks = run->Tasks();
        tasks.SetTitle(LoadResourceString(copy ? kStrCopyMediaTitle : kStrMoveMediaTitle));
        tasks.SetTotal(100);
        // The worker uses entries by reference. They are declared outside this block and read
        // again only after RunModal has returned, when the worker is finished.
        tasks.SetWorker([&entries, copy, &tasks] {
            TransferAll(entries, copy, tasks);
            return 0u;
        });
        run->RunModal();
    }

    std::map<wxString, wxString> arrived;
    for (const CopyEntry& entry : entries) {
        if (entry.succeeded)
            arrived[entry.source] = entry.destination;
    }
    // Goes through the relocations, not the entries: a source used by an item and two segments has
    // one entry but three references to rewrite.
    for (const Relocation& relocation : collector.Relocations()) {
        const auto found = arrived.find(relocation.source);
        if (found != arrived.end())
            Rewrite(model, relocation, found->second);
    }
    document.SetFileList(fileList);
    model.ReflowTimeline();

    wxString failures;
    size_t failed = 0;
    for (const CopyEntry& entry : entries) {
        if (entry.succeeded)
            continue;
        if (++failed > ListedFailures) {
            failures += wxT("...\n");
            break;
        }
        failures += entry.source + wxT("\n");
    }
    if (failed > 0)
        AskUser(PromptOk | PromptIconWarning, copy ? kStrCopyMediaFailed : kStrMoveMediaFailed, failures);
    return S_OK;
}
