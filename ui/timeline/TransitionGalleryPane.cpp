/*
 * Shows the transition gallery under a header strip and passes on what the user does in it. The
 * gallery reports to this pane, and the pane forwards selection, activation and context menu calls
 * to its own listener, or drops them while none is set. Filling the gallery is put off: the idle
 * handler does it once the pane is on the screen, or GetGallery does it sooner for a caller that
 * needs the items.
 */
#include "ui/timeline/TransitionGalleryPane.h"

#include "ui/hosts/TransitionPaneListener.h"
#include "ui/timeline/TransitionGallery.h"

namespace {

constexpr int kStrGalleryTitle = 837;

} // namespace

TransitionGalleryPane::TransitionGalleryPane(wxWindow* parent, const wxString& pictureFolder)
    : PaneFormView(parent), m_gallery(new TransitionGallery(this, pictureFolder))
{
    SetKeepChildrenBelowHeader(false); // LayoutGallery places the gallery itself
    m_gallery->SetListener(this);
    // The pictures are loaded and scaled once the pane is on the screen, not while the
    // main window is built: most starts never show it.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        if (m_gallery->IsFilling() && IsShownOnScreen())
            m_gallery->Fill();
        // Skip lets the other idle handlers run, wxWidgets' own idle work among them.
        event.Skip();
    });
    GetHeader().CreateTitle();
    GetHeader().SetTitle(kStrGalleryTitle);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        RecalcLayout();
        LayoutGallery();
        event.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, &TransitionGalleryPane::OnCharHook, this);
    RecalcLayout();
    LayoutGallery();
}

TransitionGallery& TransitionGalleryPane::GetGallery() const
{
    m_gallery->Fill(); // once
    return *m_gallery;
}

void TransitionGalleryPane::LayoutGallery()
{
    const wxSize client = GetClientSize();
    const int header = GetHeader().GetPreferredHeight();
    // With a client area of 200 by 300 and a header 24 high, the gallery goes to (5, 29) and is
    // 190 by 266. The sizes stop at 0 because a small pane would give negative ones, and wxWidgets
    // reads -1 as "default size".
    m_gallery->SetSize(kMargin, kMargin + header, std::max(0, client.x - 2 * kMargin),
                       std::max(0, client.y - 2 * kMargin - header));
}

void TransitionGalleryPane::ShowFirstTransition()
{
    // Going through GetGallery fills the list first, so there is an item to select even if the
    // idle handler has not run yet.
    const TransitionGallery::Item* item = GetGallery().SortAndSelectFirst();
    if (item && m_listener)
        m_listener->OnTransitionSelected(item->name);
}

void TransitionGalleryPane::OnTransitionSelected(const wxString& name)
{
    if (m_listener)
        m_listener->OnTransitionSelected(name);
}

void TransitionGalleryPane::OnTransitionActivated(const wxString& name)
{
    if (m_listener)
        m_listener->OnTransitionActivated(name);
}

void TransitionGalleryPane::OnTransitionContextMenu(int screenX, int screenY, const wxString& name)
{
    if (m_listener)
        m_listener->OnTransitionContextMenu(screenX, screenY, name);
}

// Sees keys before the focused child does. Tab and Enter return without Skip, so the list does not
// get them as well and Enter cannot activate the same item a second time; other keys go on to the
// child.
void TransitionGalleryPane::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_TAB) {
        wxWindow* focus = FindFocus();
        // The list control may give the focus to an inner window of its own, so a direct child
        // counts as the gallery too.
        if (focus == m_gallery || (focus && focus->GetParent() == m_gallery))
            GetHeader().SetFocus();
        else
            m_gallery->SetFocus();
        return;
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        if (event.ControlDown()) {
            if (m_listener)
                m_listener->OnCtrlEnterCommand();
        } else if (const TransitionGallery::Item* item = m_gallery->GetSelectedItem(); item && m_listener) {
            m_listener->OnTransitionActivated(item->name);
        }
        return;
    }
    event.Skip();
}
