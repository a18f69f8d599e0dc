#include "ui/panes/core/MediaFileEntry.h"

#include <array>

#include "document/media/ObjectFileLoader.h"
#include "model/media/RecordingNumber.h"
#include "model/TimeText.h"
#include "model/TimeValues.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"
#include "ui/panes/core/PaneIds.h"
#include "ui/toolkit/core/FileSizeText.h"

namespace {

constexpr std::array<int, MediaFileEntry::GroupCount> kGroupHeadings = {
    paneids::kStrGroupVideo,      paneids::kStrGroupAudio,     paneids::kStrGroupPicture,
    paneids::kStrGroupCatalogued, paneids::kStrGroupRecording, paneids::kStrGroupObject,
};

bool HasExtensionOf(const wxString& extension, std::initializer_list<const char*> list)
{
    for (const char* candidate : list)
        if (extension.CmpNoCase(candidate) == 0)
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
    default: return -1;
    }
}

wxString MediaFileEntry::GroupHeading(int group)
{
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
    entry.fileSize = GetFileSizeOrZero(path);
    entry.sizeText = FormatKilobyteSize(entry.fileSize);
    return entry;
}

void ApplyMediaFileFacts(MediaFileEntry& entry, const MediaFileFactsRead& facts)
{
    if (facts.kind != MediaKind::Unsupported)
        entry.kind = facts.kind;
    entry.factsRead = true;
    entry.width = facts.width;
    entry.height = facts.height;
    entry.durationSeconds = static_cast<double>(facts.duration) / UnitsPerSecond;
    entry.dimensionsText = facts.width > 0 && facts.height > 0
                               ? wxString::Format(wxT("%d x %d"), facts.width, facts.height)
                               : wxString();
    entry.durationText.clear();
    if (facts.duration > 0)
        FormatTimeValue(&entry.durationText, &facts.duration, g_currentFrameRate, 1);
}

MediaKind GuessMediaKind(const wxString& path)
{
    if (IsRecordingFilePath(path))
        return MediaKind::Recording;
    if (IsObjectFilePath(path))
        return MediaKind::Other;
    wxString extension;
    SplitFileTitle(path, nullptr, &extension);
    if (HasExtensionOf(extension, {"png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff", "webp"}))
        return MediaKind::StillPicture;
    if (HasExtensionOf(extension, {"wav", "mp3", "m4a", "aac", "ogg", "oga", "flac", "opus", "wma"}))
        return MediaKind::Audio;
    if (HasExtensionOf(extension, {"avi", "mp4", "mov", "mkv", "webm", "wmv", "asf", "mpg", "mpeg", "m4v", "flv",
                                   "swf", "ogv"}))
        return MediaKind::Video;
    return MediaKind::Unsupported;
}
