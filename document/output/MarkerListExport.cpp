/*
 * Writes timeline markers as a small element document, and looks up a component's folder in the
 * profile. ExportMarkerList builds the whole text in memory and writes it once at the end, so the
 * file is not touched while markers are still being gathered. FindRegisteredComponentFolder is
 * independent of it.
 */
#include "document/output/MarkerListExport.h"

#include "document/DocumentIds.h"
#include "document/output/FileNameText.h"
#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/output/OutputNaming.h"
#include "model/TimeValues.h"
#include "model/markers/TimelineMarker.h"
#include "model/markers/TimelineMarkers.h"
#include "platform/files/PathHelpers.h"
#include "platform/profile/ProfileStore.h"
#include "resources/AskUser.h"

namespace {
const wxString kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const wxString kListElement = "MarkerList";
const wxString kMarkerElement = "Marker";
const wxString kMarkerNameValue = "Name";
const wxString kTimeValue = "Time";
// Seconds with millisecond digits and a point whatever the user's locale.
constexpr int kTimeDecimals = 3;
} // namespace

bool ExportMarkerList(const TimelineMarkers& markers, const wxString& path, int64_t rangeStart, int64_t rangeEnd)
{
    // One end at -1 is enough to switch the range off; times are then written from the timeline's
    // zero.
    const bool rangeSet = rangeStart != -1 && rangeEnd != -1;
    MarkupDocument document = MarkupDocument::FromText(kHeader);
    document.BeginElement(kListElement);
    for (int index = 0; index < markers.GetMarkerCount(); ++index) {
        const TimelineMarker* marker = markers.GetMarkerAt(index);
        if (!marker)
            continue;
        const int64_t time = marker->GetTime();
        // Both ends belong to the range, so a marker exactly at rangeEnd is still written.
        if (rangeSet && (time < rangeStart || time > rangeEnd))
            continue;
        // With a range starting at 10 seconds, a marker at 12.5 seconds is written as 2.500.
        const int64_t offset = rangeSet ? time - rangeStart : time;
        document.BeginElement(kMarkerElement);
        document.WriteText(kMarkerNameValue, marker->name);
        document.WriteText(kTimeValue,
                           wxString::FromCDouble(static_cast<double>(offset) / UnitsPerSecond, kTimeDecimals));
        document.EndElement(kMarkerElement);
    }
    document.EndElement(kListElement);
    if (WriteFileText(path, document.Text()))
        return true;
    AskUser(PromptOk | PromptIconError, kStrMarkerListNotWritten, path);
    return false;
}

bool FindRegisteredComponentFolder(wxString* folder)
{
    const wxString named = GetProfile().GetString(kComponentsSection, kComponentFolderEntry, wxString());
    // Set before the empty test, so the caller's string does not keep an old value when no folder
    // is named.
    if (folder)
        *folder = named;
    if (named.empty())
        return false;
    // The file name is appended directly below, so the folder needs its trailing separator: /opt/x
    // becomes /opt/x/.
    const wxString normalized = NormalizePath(WithTrailingSeparator(named));
    if (folder)
        *folder = normalized;
    // A false from here still leaves the normalized folder in the caller's string.
    return FileExists(normalized + kComponentConfirmFile);
}
