// The makers for the kinds that are neither videos nor pictures: catalogued recordings
// in the working folder and object files.
#include "playback/thumbnails/MediaInfoWorker.h"

#include <cmath>

#include "document/settings/FolderLocations.h"
#include "document/media/ObjectFileLoader.h"
#include "playback/compose/FrameCanvas.h"
#include "playback/compose/OverlayRenderer.h"
#include "platform/files/PathHelpers.h"

void MediaInfoWorker::SetWorkingFolder(const wxString& folder)
{
    std::lock_guard lock(m_queueMutex);
    m_workingFolder = folder;
}

std::unique_ptr<RgbFrame> MediaInfoWorker::MakeForKind(MediaKind kind, const wxString& path)
{
    switch (kind) {
    case MediaKind::RegisteredPicture: return MakeWorkingFolderFrame(path);
    case MediaKind::Other: return MakeObjectPicture(path);
    default: return nullptr;
    }
}

std::unique_ptr<RgbFrame> MediaInfoWorker::MakeWorkingFolderFrame(const wxString& path)
{
    // The request names a file by its catalogue name; anything more (a folder, "..")
    // would reach outside the working folder.
    const wxString name = GetFileNameOfPath(path);
    if (!IsPlainFileName(name))
        return nullptr;
    wxString folder;
    {
        std::lock_guard lock(m_queueMutex);
        folder = m_workingFolder;
    }
    // A missing folder holds no file: it is not created for a picture.
    if (!EnsureFolderPath(folder, false))
        return nullptr;
    const wxString file = WithTrailingSeparator(folder) + name;
    if (!FileExists(file))
        return nullptr;
    return MakeVideoFrame(file, 0);
}

std::unique_ptr<RgbFrame> MediaInfoWorker::MakeObjectPicture(const wxString& path)
{
    std::lock_guard lock(PictureMakingLock());
    const std::unique_ptr<OverlayObject> object = LoadObjectFromFile(path, nullptr);
    if (!object)
        return nullptr;
    const RectF& placement = object->placement;
    const double width = placement.HasArea() ? std::ceil(placement.width) : kCacheWidth;
    const double height = placement.HasArea() ? std::ceil(placement.height) : kCacheHeight;
    // The file is outside input: its area bounds the memory taken.
    if (!(width >= 1 && height >= 1 && width <= kMaxObjectSide && height <= kMaxObjectSide))
        return nullptr;
    auto picture = std::make_unique<RgbFrame>(static_cast<int>(width), static_cast<int>(height));
    picture->Fill(0x00000000);
    {
        FrameCanvas canvas(*picture);
        OverlayRenderer::DrawObject(*object, object->GetStart(),
                                    RectF{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, canvas);
    }
    return picture;
}
