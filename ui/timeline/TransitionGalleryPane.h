#pragma once
// The switchable pane that shows the transition gallery under its header strip.
// Enter applies the selected transition, Ctrl+Enter runs the main window's finish
// command and Tab moves the focus between the gallery and the header.
#include "ui/timeline/TransitionGalleryListener.h"
#include "ui/toolkit/panels/PaneFormView.h"

class TransitionGallery;
class TransitionPaneListener;

class TransitionGalleryPane : public PaneFormView, public TransitionGalleryListener {
public:
    static constexpr int kMargin = 5;

    TransitionGalleryPane(wxWindow* parent, const wxString& pictureFolder = wxString());

    void SetListener(TransitionPaneListener* listener) { m_listener = listener; }
    // The gallery, filled with its pictures.
    TransitionGallery& GetGallery() const;
    // Selects the first transition and tells the listener; called each time the pane
    // is shown.
    void ShowFirstTransition();

    void OnTransitionSelected(const wxString& name) override;
    void OnTransitionActivated(const wxString& name) override;
    void OnTransitionContextMenu(int screenX, int screenY, const wxString& name) override;

private:
    void LayoutGallery();
    void OnCharHook(wxKeyEvent& event);

    TransitionPaneListener* m_listener = nullptr;
    TransitionGallery* m_gallery;
};
