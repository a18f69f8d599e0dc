/*
 * Builds the document in the nesting the reader walks: a root holding the version, parts, info,
 * two entry lists and the activity blocks. Write finds the recording's folder, has WriteTo fill a
 * new document and saves its text; WriteTo can also fill a document of the caller's. Each
 * BeginElement is paired with an EndElement of the same name, and a new value must go inside the
 * pair under which the reader looks for it.
 */
#include "document/media/RecordingFileWriter.h"

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/media/ActivityBlocks.h"
#include "document/media/RecordingFileNames.h"
#include "platform/files/PathHelpers.h"

namespace {

// An empty list still gives an element, with no entries in it, which reads back as an empty list.
// The time goes before the text because the reader looks for the text with the cursor it has just
// used for the time.
void WriteEntries(MarkupDocument& document, const wxString& name, const std::vector<RecordingEntry>& entries)
{
    document.BeginElement(name);
    for (const RecordingEntry& entry : entries) {
        document.BeginElement(recordingfile::Entry);
        document.WriteValue(recordingfile::EntryTime, MarkupValueType::Int32, entry.timeMs);
        document.WriteText(recordingfile::EntryText, entry.text);
        document.EndElement(recordingfile::Entry);
    }
    document.EndElement(name);
}

// The part's name as stored: its file name when it lies in the recording's folder.
wxString StoredPartName(const wxString& part, const wxString& folder)
{
    wxString partFolder, name;
    SplitFolderAndName(part, &partFolder, &name);
    // Both folders get a trailing separator before the comparison, so /rec and /rec/ count as
    // equal. For a recording in /rec, /rec/a.mp4 is stored as a.mp4 and /other/a.mp4 keeps its
    // full path.
    return !folder.empty() && WithTrailingSeparator(partFolder) == WithTrailingSeparator(folder) ? name : part;
}

} // namespace

void RecordingFileWriter::WriteTo(const RecordingContent& content, const wxString& folder, MarkupDocument& document)
{
    using namespace recordingfile;
    document.BeginElement(Root);
    document.WriteValue(Version, MarkupValueType::Int32, CurrentVersion);
    document.BeginElement(Parts);
    for (int part = 0; part < 3; ++part)
        document.WriteText(PartNames[part], StoredPartName(content.parts[part], folder));
    document.EndElement(Parts);
    document.BeginElement(Info);
    document.WriteText(InfoText, content.infoText);
    document.WriteValue(InfoMode, MarkupValueType::Int32, content.infoMode);
    document.WriteValue(Width, MarkupValueType::Int32, content.width);
    document.WriteValue(Height, MarkupValueType::Int32, content.height);
    document.EndElement(Info);
    WriteEntries(document, Markers, content.markers);
    WriteEntries(document, Captions, content.captions);
    const RecordedActivity& activity = content.activity;
    document.BeginElement(Activity);
    // The flags are bytes already; the other lists go through Pack, the counterpart of the
    // reader's Unpack.
    document.WriteBlock(Flags, activity.flags);
    document.WriteBlock(Pointer, activityblocks::Pack(activity.pointer));
    document.WriteBlock(Rectangles, activityblocks::Pack(activity.rectangles));
    document.WriteBlock(Buttons, activityblocks::Pack(activity.buttons));
    document.WriteBlock(CaptureChanges, activityblocks::Pack(activity.captureChanges));
    document.WriteBlock(Spots, activityblocks::Pack(activity.spots));
    document.EndElement(Activity);
    document.EndElement(Root);
}

HResult RecordingFileWriter::Write(const wxString& path, const RecordingContent& content)
{
    wxString folder;
    SplitFolderAndName(path, &folder, nullptr);
    MarkupDocument document;
    WriteTo(content, folder, document);
    return WriteFileText(path, document.Text()) ? S_OK : E_FAIL;
}
