/*
 * Builds media library entries in two steps: MakeMediaFileEntry sets one up from a path and a
 * kind, and ApplyMediaFileFacts later fills in the values read and the texts made from them.
 * GuessMediaKind can supply a first kind from the extension alone. The group functions turn a kind
 * into its group and heading.
 */
#include "ui/panes/core/MediaFileEntry.h"

#include <array>
#include <string>

#include "document/media/ObjectFileLoader.h"
#include "model/media/RecordingNumber.h"
#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "ui/panes/core/PaneIds.h"
#include "ui/toolkit/core/FileSizeText.h"

namespace {

// Indexed by MediaFileEntry::Group, so the headings must stand in the order of that enum.
constexpr std::array<int, MediaFileEntry::GroupCount> kGroupHeadings = {
    paneids::kStrGroupVideo,      paneids::kStrGroupAudio,     paneids::kStrGroupPicture,
    paneids::kStrGroupCatalogued, paneids::kStrGroupRecording, paneids::kStrGroupObject,
};

// lowered: the extension in lower case.
bool HasExtensionOf(const std::string& lowered, std::initializer_list<const char*> list)
{
    for (const char* candidate : list)
        if (lowered == candidate)
            return true;
    return false;
}

} // namespace

int MediaFileEntry::GroupOfKind(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Video: return Video;
    case MediaKind::Audio: return Audio;
    case MediaKind::StillPicture: return Picture;
    case MediaKind::RegisteredPicture: return Catalogued;
    case MediaKind::Recording: return Recording;
    case MediaKind::Other: return Object;
    // Unsupported ends up here; GetGroup then turns the -1 into Video.
    default: return -1;
    }
}

wxString MediaFileEntry::GroupHeading(int group)
{
    // The range check also catches the -1 of GroupOfKind, which would otherwise index outside the
    // table.
    return group >= 0 && group < GroupCount ? LoadResourceString(kGroupHeadings[static_cast<size_t>(group)])
                                            : wxString();
}

MediaFileEntry MakeMediaFileEntry(uint64_t id, const wxString& path, MediaKind kind)
{
    MediaFileEntry entry;
    entry.id = id;
    entry.path = path;
    entry.name = GetFileNameOfPath(path);
    entry.kind = kind;
    return entry;
}

void ApplyMediaFileFacts(MediaFileEntry& entry, const MediaFileFactsRead& facts)
{
    // A read that found no kind leaves the earlier one in place, so the entry stays in its group.
    if (facts.kind != MediaKind::Unsupported)
        entry.kind = facts.kind;
    // Set even when the file could not be read: it says that the reader has answered, not that it
    // found anything.
    entry.factsRead = true;
    entry.fileSize = facts.fileSize;
    entry.sizeText = FormatKilobyteSize(facts.fileSize);
    entry.width = facts.width;
    entry.height = facts.height;
    // The cast keeps parts of a second: 15,000,000 units of 100 ns become 1.5.
    entry.durationSeconds = static_cast<double>(facts.duration) / UnitsPerSecond;
    entry.dimensionsText = facts.width > 0 && facts.height > 0
                               ? wxString::Format(wxT("%d x %d"), facts.width, facts.height)
                               : wxString();
    // Cleared first, so a text from earlier facts does not outlive a duration of 0.
    entry.durationText.clear();
    if (facts.duration > 0)
        FormatTimeValue(&entry.durationText, &facts.duration, g_currentFrameRate, 1);
}

MediaKind GuessMediaKind(const wxString& path)
{
    // Plain string work on the extension: the library guesses for thousands of paths
    // at once on the UI thread, so the name is not copied and a short extension is
    // lowered in place.
    const size_t separator = path.rfind('/');
    const size_t nameStart = separator == wxString::npos ? 0 : separator + 1;
    // The search covers the whole path, so the dot may belong to a folder. In "/a.b/clip" it is at
    // 2 while the name starts at 5, and the test below answers Unsupported.
    const size_t dot = path.rfind('.');
    if (dot == wxString::npos || dot <= nameStart)
        return MediaKind::Unsupported; // no extension (a leading dot starts a name)
    const wxString extension = path.Mid(dot + 1);
    if (IsRecordingExtension(extension))
        return MediaKind::Recording;
    if (extension.CmpNoCase(ObjectFileExtension) == 0)
        return MediaKind::Other;
    std::string lowered;
    for (const wxUniChar letter : extension) {
        if (!letter.IsAscii()) {
            // The first letter outside ASCII ends the quick way: the whole extension is lowered at
            // once, replacing the part built so far.
            lowered = extension.Lower().utf8_string();
            break;
        }
        const char ascii = static_cast<char>(letter.GetValue());
        lowered += ascii >= 'A' && ascii <= 'Z' ? static_cast<char>(ascii - 'A' + 'a') : ascii;
    }
    if (HasExtensionOf(lowered, {"png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff", "webp"}))
        return MediaKind::StillPicture;
    if (HasExtensionOf(lowered, {"wav", "mp3", "m4a", "aac", "ogg", "oga", "flac", "opus", "wma"}))
        return MediaKind::Audio;
    if (HasExtensionOf(lowered, {"avi", "mp4", "mov", "mkv", "webm", "wmv", "asf", "mpg", "mpeg", "m4v", "flv",
                                   "swf", "ogv"}))
        return MediaKind::Video;
    return MediaKind::Unsupported;
}
