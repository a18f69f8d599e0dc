/*
 * Shows a bound renderer's project through one source. Binding outside an update and the outermost
 * EndUpdate both lead to Rebind, which shows the project or, failing that, closes the graph and
 * requests the empty view.
 */
#include "playback/view/ProjectPreviewWnd.h"

#include "playback/renderer/TimelineRenderer.h"

ProjectPreviewWnd::ProjectPreviewWnd(wxWindow* parent, const PlaybackClock* clock)
    : VideoPreviewWindow(parent), m_source(clock)
{
    m_source.SetFrameTarget(this);
    Region().SetObjectModel([this] { return m_renderer ? m_renderer->Model() : nullptr; });
}

void ProjectPreviewWnd::BindRenderer(TimelineRenderer* renderer)
{
    m_renderer = renderer;
    // Zero also replaces a position that BeginUpdate stored.
    m_source.timeShownFirst = 0;
    if (m_updateDepth == 0)
        Rebind();
}

void ProjectPreviewWnd::BeginUpdate()
{
    if (m_updateDepth++ == 0) {
        m_source.timeShownFirst = m_source.GetPosition();
        m_source.CloseGraph();
    }
}

void ProjectPreviewWnd::EndUpdate()
{
    // An EndUpdate without a matching begin is ignored.
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        Rebind();
}

void ProjectPreviewWnd::Rebind()
{
    if (!m_renderer || Failed(m_source.ShowProject(*m_renderer))) {
        m_source.CloseGraph();
        if (m_emptyRequest)
            m_emptyRequest->ShowEmpty();
    }
}
