/*
 * Turns bare file names in a loaded timeline into full paths. One resolver takes the paths of
 * media items and their media segments, then those of the recording records, and prefixes the
 * folder where a file of that name exists there. It also keeps the running count that becomes the
 * result.
 */
#include "document/package/BareMediaPaths.h"

#include "model/items/ItemSegment.h"
#include "model/media/MediaSourcePath.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"

namespace {

class BarePathResolver {
public:
    explicit BarePathResolver(const wxString& folder) : m_folder(WithTrailingSeparator(folder)) {}

    // A path that may be marked (a media file named inside it).
    void Resolve(wxString& path)
    {
        wxString media;
        wxString rest;
        // For a marked path the lookup uses the media name inside it, and the rest is put back
        // around the full path. When that name has no file in the folder the text stays untouched.
        if (GetMediaSourcePath(path, &media, &rest) == 0 && !media.empty() && media != path) {
            if (ResolvePlain(media))
                path = MakeMediaSourcePath(media, rest);
            return;
        }
        ResolvePlain(path);
    }
    bool ResolvePlain(wxString& path)
    {
        if (!IsPlainFileName(path) || !FileExists(m_folder + path))
            return false;
        path = m_folder + path;
        ++m_changed;
        return true;
    }
    int Changed() const { return m_changed; }

private:
    const wxString m_folder;
    int m_changed = 0;
};

} // namespace

int PointBareMediaPathsAt(TimelineModel& model, const wxString& folder)
{
    BarePathResolver resolver(folder);
    for (const auto& [id, item] : model.GetItemMap()) {
        if (!IsMediaStream(item->stream))
            continue;
        resolver.Resolve(item->path);
        for (const auto& segment : item->segments) {
            if (segment->type == SegmentMedia)
                resolver.Resolve(static_cast<MediaSegment&>(*segment).path);
        }
    }
    model.ForEachRecordingRecord([&](RecordingRecord& record) { resolver.ResolvePlain(record.filePath); });
    return resolver.Changed();
}
