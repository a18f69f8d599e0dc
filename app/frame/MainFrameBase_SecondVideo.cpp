// Where the main window shows the second video's own picture: the floating preview
// pane or the media library's preview strip.
#include "app/frame/MainFrameBase.h"

#include "playback/preview/PreviewLayout.h"
#include "playback/view/PreviewCanvas.h"
#include "playback/view/PreviewPane.h"
#include "ui/panes/ClipBinPane.h"

VideoDisplaySurface& MainFrameBase::SecondVideoSurface() const
{
    if (m_previewLayout.secondVideoInLibrary)
        return m_library->PreviewSurface();
    return GetPreviewPane().Surface();
}

bool MainFrameBase::IsSecondVideoShown() const
{
    return m_previewLayout.secondVideoInLibrary ? m_library->IsPreviewShown() : GetPreviewPane().IsPaneShown();
}

void MainFrameBase::SelectVideoSurface(bool inLibrary)
{
    // The surface given up goes first, keeping whether the user had the picture shown.
    SecondVideoSurface().Show(false, false);
    m_previewLayout.secondVideoInLibrary = inLibrary;
    (inLibrary ? GetPreviewPane().Surface() : m_library->PreviewSurface()).SetModel(nullptr);
    VideoDisplaySurface& surface = SecondVideoSurface();
    surface.SetModel(m_document.GetModel());
    GetPreviewCanvasWindow().ProjectPreview().SetSecondVideoTarget(&surface);
    if (m_previewLayout.paneShown)
        surface.Show(true, false);
    surface.Relayout();
}

bool MainFrameBase::ToggleSecondVideo()
{
    const bool show = !IsSecondVideoShown();
    return SecondVideoSurface().Show(show, true) == show;
}
