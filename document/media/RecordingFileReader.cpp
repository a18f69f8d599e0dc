/*
 * Turns the element tree of a recording file into a RecordingContent. Open loads the text and
 * passes it on with the file's folder; ReadFrom walks the tree, with helpers for the timed entries
 * and the packed activity lists. The result is collected in a local value and moved into the
 * member at the end, so the getters show either a completed read or an empty recording. A missing
 * list counts as empty, while an entry without a readable time or a refused activity block fails
 * the whole read.
 */
#include "document/media/RecordingFileReader.h"

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/media/ActivityBlocks.h"
#include "document/media/RecordingFileNames.h"
#include "platform/files/PathHelpers.h"

namespace {

// Appends the entries of one named list to out. The cursor "at" lives across the FindChild calls
// so that the loop moves on to the next entry, while "field" starts at 0 for each entry.
bool ReadEntries(const MarkupDocument& document, const wxString& name, std::vector<RecordingEntry>& out)
{
    MarkupDocument list;
    int cursor = 0;
    if (!document.FindChild(name, list, cursor))
        return true; // no entries
    MarkupDocument element;
    int at = 0;
    while (list.FindChild(recordingfile::Entry, element, at)) {
        RecordingEntry entry;
        int field = 0;
        if (!element.ReadValue(recordingfile::EntryTime, entry.timeMs, field, MarkupValueType::Int32))
            return false;
        // Only the time is required; an entry without a text is kept.
        element.ReadText(recordingfile::EntryText, entry.text, field);
        out.push_back(entry);
    }
    return true;
}

template <typename Record>
bool ReadBlock(const MarkupDocument& activity, const wxString& name, std::vector<Record>& out)
{
    std::vector<uint8_t> bytes;
    int cursor = 0;
    if (!activity.ReadBlock(name, bytes, cursor))
        return true; // an absent list is empty
    return activityblocks::Unpack(bytes, RecordingFileReader::MaxActivityRecords, out);
}

// A part named without a folder lies beside the recording.
wxString PartPath(const wxString& stored, const wxString& folder)
{
    // An empty name stays empty, so an absent part does not turn into the folder itself. With
    // folder /rec, screen.mp4 becomes /rec/screen.mp4, while /media/a.mp4 stays as it is.
    if (stored.empty() || stored.StartsWith(wxT("/")) || folder.empty())
        return stored;
    return WithTrailingSeparator(folder) + stored;
}

} // namespace

HResult RecordingFileReader::Open(const wxString& path)
{
    // Cleared before the file is read, so that a failed load does not leave the previous recording
    // in the getters.
    m_content = RecordingContent{};
    wxString text;
    if (!ReadFileText(path, text))
        return E_FAIL;
    wxString folder;
    SplitFolderAndName(path, &folder, nullptr);
    return ReadFrom(MarkupDocument::FromText(text), folder);
}

HResult RecordingFileReader::ReadFrom(const MarkupDocument& document, const wxString& folder)
{
    using namespace recordingfile;
    m_content = RecordingContent{};
    RecordingContent content;
    MarkupDocument root, parts, info, activity;
    int cursor = 0;
    if (!document.FindChild(Root, root, cursor))
        return E_FAIL;
    int at = 0;
    int32_t version = 0;
    if (!root.ReadValue(Version, version, at, MarkupValueType::Int32) || version < 1)
        return E_FAIL;
    // The cursor goes back to 0 for each search under the root, so one element's place does not
    // limit the search for the next.
    at = 0;
    if (root.FindChild(Parts, parts, at)) {
        for (int part = 0; part < 3; ++part) {
            int field = 0;
            wxString stored;
            parts.ReadText(PartNames[part], stored, field);
            content.parts[part] = PartPath(stored, folder);
        }
    }
    at = 0;
    if (root.FindChild(Info, info, at)) {
        int field = 0;
        info.ReadText(InfoText, content.infoText, field);
        field = 0;
        info.ReadValue(InfoMode, content.infoMode, field, MarkupValueType::Int32);
        field = 0;
        info.ReadValue(Width, content.width, field, MarkupValueType::Int32);
        field = 0;
        info.ReadValue(Height, content.height, field, MarkupValueType::Int32);
    }
    if (!ReadEntries(root, Markers, content.markers) || !ReadEntries(root, Captions, content.captions))
        return E_FAIL;
    at = 0;
    if (root.FindChild(Activity, activity, at)) {
        RecordedActivity& a = content.activity;
        int field = 0;
        activity.ReadBlock(Flags, a.flags, field);
        // The flags are plain bytes and skip Unpack, so their count is checked here against the
        // same limit.
        if (a.flags.size() > MaxActivityRecords || !ReadBlock(activity, Pointer, a.pointer) ||
            !ReadBlock(activity, Rectangles, a.rectangles) || !ReadBlock(activity, Buttons, a.buttons) ||
            !ReadBlock(activity, CaptureChanges, a.captureChanges) || !ReadBlock(activity, Spots, a.spots))
            return E_FAIL;
    }
    m_content = std::move(content);
    return S_OK;
}

bool RecordingFileReader::GetInfo(std::vector<RecordingEntry>* markers) const
{
    *markers = m_content.markers;
    return !markers->empty();
}
