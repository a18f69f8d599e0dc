/*
 * Keeps a video display surface in a floating wxAUI bar and keeps the preset, shown flag and
 * floating place in the host's preview layout. Showing starts in the surface, which has the pane
 * create the bar through the host on first use, place it and size it before it becomes visible.
 * The bar is looked up by name each time, and a missing one comes back as a pane info that is not
 * IsOk. SetSource has to come before the first show, because without a host no bar is added.
 */
#include "playback/view/PreviewPane.h"

#include <wx/aui/framemanager.h>
#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "model/timeline/TimelineModel.h"
#include "playback/preview/PreviewLayout.h"
#include "playback/view/DockedBarLayout.h"
#include "resources/StringTable.h"
#include "ui/hosts/PreviewPaneHost.h"

namespace {

constexpr int kStrSmall = 410702, kStrMedium = 410703, kStrLarge = 410704, kStrHide = 410705, kStrToLibrary = 410709;

// Ties a menu id to its stored preset and its text. The ids do not run in preset order (small is
// 1794 but preset 0), so the preset cannot be computed from the id.
struct SizeCommand {
    int id;
    int preset;
    int textId;
};
constexpr SizeCommand kSizeCommands[] = {
    {PreviewPane::kSizeSmall, 0, kStrSmall},
    {PreviewPane::kSizeMedium, 1, kStrMedium},
    {PreviewPane::kSizeLarge, 2, kStrLarge},
};

} // namespace

PreviewPane::PreviewPane(wxWindow* parent, wxAuiManager& bars, const wxString& barName)
    : wxPanel(parent, wxID_ANY), m_bars(bars), m_barName(barName), m_surface(*this)
{
    // The parent owns and deletes this child; the surface refers to it by the id that
    // VideoControlId returns.
    new wxWindow(this, kVideoControl);
    // wxAutoBufferedPaintDC requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        m_surface.Relayout();
        event.Skip();
    });
    Bind(wxEVT_CONTEXT_MENU, &PreviewPane::ShowContextMenu, this);
    // The range runs by id value, 1792 to 1794, which is why medium comes first and small last.
    Bind(wxEVT_MENU, &PreviewPane::OnSizeCommand, this, kSizeMedium, kSizeSmall);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        if (m_host)
            m_host->OnPaneCommand(event.GetId());
    }, kHide, kToLibrary);
}

void PreviewPane::SetSource(PreviewPaneHost* host)
{
    m_host = host;
    m_surface.SetSettingsSource(host);
}

void PreviewPane::InitialUpdate()
{
    // A new child window starts visible, so without a bar to hold it the pane would appear inside
    // its parent.
    if (!m_bars.GetPane(m_barName).IsOk())
        Hide();
    m_surface.Attach();
}

void PreviewPane::EnsureBar()
{
    if (m_bars.GetPane(m_barName).IsOk() || !m_host)
        return;
    m_host->AddPaneBar();
    // This ends by hiding the surface and the bar, so a caller that wants the pane visible must
    // show both after EnsureBar returns.
    RestoreFloatingPosition();
    // At the size of the chosen preset, as the pane had it from the start.
    const PreviewLayout* layout = m_host->GetPreviewLayout();
    const wxSize size = VideoDisplaySurface::PresetSize(layout ? layout->previewSizeIndex : 0);
    m_surface.SetSourceSize(size.x, size.y);
}

bool PreviewPane::IsPaneShown() const
{
    const wxAuiPaneInfo& bar = m_bars.GetPane(m_barName);
    return bar.IsOk() && bar.IsShown();
}

void PreviewPane::OnSizeCommand(wxCommandEvent& event)
{
    for (const SizeCommand& command : kSizeCommands) {
        if (command.id != event.GetId())
            continue;
        // Without a layout the window still takes the new size, but the choice is not stored.
        if (PreviewLayout* layout = m_host ? m_host->GetPreviewLayout() : nullptr)
            layout->previewSizeIndex = command.preset;
        const wxSize size = VideoDisplaySurface::PresetSize(command.preset);
        m_surface.SetSourceSize(size.x, size.y);
    }
}

void PreviewPane::ShowContextMenu(wxContextMenuEvent& event)
{
    wxMenu menu;
    const PreviewLayout* layout = m_host ? m_host->GetPreviewLayout() : nullptr;
    for (const SizeCommand& command : kSizeCommands) {
        const wxSize size = VideoDisplaySurface::PresetSize(command.preset);
        // Adjacent radio items form one group, so checking the stored preset clears the others.
        menu.AppendRadioItem(command.id,
                             wxString::Format("%s (%d \u00d7 %d)", LoadResourceString(command.textId), size.x, size.y));
        if (layout && layout->previewSizeIndex == command.preset)
            menu.Check(command.id, true);
    }
    menu.AppendSeparator();
    menu.Append(kToLibrary, LoadResourceString(kStrToLibrary));
    menu.Append(kHide, LoadResourceString(kStrHide));
    // From the keyboard: the centre of the video.
    wxPoint at = event.GetPosition() == wxDefaultPosition ? ClientToScreen(GetClientRect().GetPosition() +
                                                                           GetClientSize() / 2)
                                                          : event.GetPosition();
    // The event position is in screen coordinates, while PopupMenu expects client ones.
    PopupMenu(&menu, ScreenToClient(at));
}

void PreviewPane::SaveLayout()
{
    // A bar never shown leaves the stored place as it was.
    const wxAuiPaneInfo& bar = m_bars.GetPane(m_barName);
    if (PreviewLayout* layout = m_host ? m_host->GetPreviewLayout() : nullptr; layout && bar.IsOk())
        CaptureBarLayout(bar, layout->pane);
}

void PreviewPane::RestoreFloatingPosition()
{
    const PreviewLayout* layout = m_host ? m_host->GetPreviewLayout() : nullptr;
    wxAuiPaneInfo& bar = m_bars.GetPane(m_barName);
    if (!bar.IsOk())
        return;
    // Without a usable stored place the host's default position is taken, and without a host the
    // position the bar already has.
    if (layout && RestoreFloatingPlace(bar, layout->pane))
        FloatAt(bar.floating_pos);
    else
        FloatAt(m_host ? m_host->GetDefaultFloatPosition() : bar.floating_pos);
    // Hidden until the project is bound; whether the user had it shown stays stored.
    m_surface.Show(false, false);
}

void PreviewPane::FloatAt(wxPoint position)
{
    wxAuiPaneInfo& bar = m_bars.GetPane(m_barName);
    // The pane can only float.
    bar.FloatingPosition(position).Float().Dockable(false);
    // Changes to a pane info take effect only when the manager updates.
    m_bars.Update();
}

void PreviewPane::PaneSurface::SetSourceSize(int width, int height)
{
    wxAuiPaneInfo& bar = m_pane.m_bars.GetPane(m_pane.m_barName);
    if (bar.IsOk()) {
        // The margin is added once to each dimension, so a 320 by 240 video gets 328 by 248.
        // FloatingSize serves a frame created later; a frame that already exists is resized
        // directly.
        bar.FloatingSize(width + kFrameMargin, height + kFrameMargin);
        if (bar.frame)
            bar.frame->SetClientSize(width + kFrameMargin, height + kFrameMargin);
        m_pane.m_bars.Update();
    }
    // Runs the pane's size handler, and so the surface's Relayout, even when the pane's own size
    // did not change.
    m_pane.SendSizeEvent();
    m_pane.Refresh();
}

// Showing needs a model with a renderer; without one nothing is shown and the result is false.
// With remember set, the result is what gets stored, not the request.
bool PreviewPane::PaneSurface::Show(bool show, bool remember)
{
    bool shown = false;
    if (!show) {
        VideoDisplaySurface::Show(false, remember);
        wxAuiPaneInfo& bar = m_pane.m_bars.GetPane(m_pane.m_barName);
        if (bar.IsOk() && bar.IsShown()) {
            bar.Hide();
            m_pane.m_bars.Update();
        }
    } else if (GetModel() && GetModel()->GetRenderer()) {
        m_pane.EnsureBar();
        // Looked up after EnsureBar, since before it the bar may not have existed.
        wxAuiPaneInfo& bar = m_pane.m_bars.GetPane(m_pane.m_barName);
        shown = VideoDisplaySurface::Show(true, remember);
        if (bar.IsOk()) {
            bar.Show();
            m_pane.m_bars.Update();
        }
        Relayout();
    }
    PreviewLayout* layout = Host() ? Host()->GetPreviewLayout() : nullptr;
    if (remember && layout)
        layout->paneShown = shown;
    return shown;
}
