/*
 * Serves the floating preview pane as its host and keeps m_layout.paneShown in step with the user
 * closing its bar. Mode changes of the canvas reach the second video's surface through
 * OnPreviewModeChanged, which reads that flag but does not write it, so a temporary hide does not
 * lose the user's choice.
 */
#include "app/frame/PreviewPaneBinding.h"

#include "app/frame/MainFrameBase.h"
#include "playback/preview/PreviewLayout.h"
#include "playback/view/PreviewPane.h"

PreviewPaneBinding::PreviewPaneBinding(MainFrameBase& frame, PreviewPane& pane, PreviewLayout& layout)
    : m_frame(frame), m_pane(pane), m_layout(layout)
{
    m_pane.SetSource(this);
    m_frame.GetDockManager().Bind(wxEVT_AUI_PANE_CLOSE, &PreviewPaneBinding::OnBarClosed, this);
}

// Undoes the constructor in reverse order, so neither the dock manager nor the pane calls a
// destroyed binding.
PreviewPaneBinding::~PreviewPaneBinding()
{
    m_frame.GetDockManager().Unbind(wxEVT_AUI_PANE_CLOSE, &PreviewPaneBinding::OnBarClosed, this);
    m_pane.SetSource(nullptr);
}

wxPoint PreviewPaneBinding::GetDefaultFloatPosition()
{
    return m_frame.GetDefaultFloatPosition();
}

void PreviewPaneBinding::OnPreviewModeChanged(bool projectPreviewShown)
{
    VideoDisplaySurface& surface = m_frame.SecondVideoSurface();
    if (!projectPreviewShown)
        surface.Show(false, false);
    else if (m_layout.paneShown && !m_frame.IsSecondVideoShown())
        surface.Show(true, false);
}

void PreviewPaneBinding::OnFrameCloseRequest()
{
    m_pane.ShowPane(false, true);
}

void PreviewPaneBinding::OnPaneCommand(int id)
{
    if (id == PreviewPane::kHide)
        OnFrameCloseRequest();
    else if (id == PreviewPane::kToLibrary)
        m_frame.SelectVideoSurface(true);
}

void PreviewPaneBinding::AddPaneBar()
{
    m_frame.AddPreviewPaneBar();
}

void PreviewPaneBinding::OnBarClosed(wxAuiManagerEvent& event)
{
    // Skipping lets other handlers process the close too; this one only takes note of it.
    event.Skip();
    if (event.GetPane() && event.GetPane()->window == &m_pane) {
        // The frame hides the bar itself; the user's choice is what is kept.
        m_layout.paneShown = 0;
    }
}
