#pragma once
// A resizable dialog around a TrackerView, with its button row anchored to the lower
// right corner: the derived dialog's row controls first, then OK and Cancel, all as
// large as OK.
#include <wx/dialog.h>
#include <wx/sizer.h>

#include "ui/toolkit/dialogs/TrackerView.h"

class TrackerDialog : public wxDialog {
public:
    TrackerDialog(wxWindow* parent, wxWindowID id, const wxString& title);

    TrackerView* View() const { return m_view; }

protected:
    // Where derived dialogs add controls left of the view's row and below it.
    wxBoxSizer* ControlsSizer() const { return m_controls; }
    // Adds a control to the button row, before OK, sized like OK.
    void AddRowControl(wxWindow* control);
    // Lays the dialog out once the derived controls are in.
    void FinishLayout();

private:
    TrackerView* m_view;
    wxBoxSizer* m_controls;
    wxBoxSizer* m_buttonRow;
    wxWindow* m_ok;
};

// Sizes window for content of the requested size plus its frame and a margin, not
// below its current size nor beyond the work area of the main window's monitor, and
// centres it there.
void FitWindowToWorkArea(wxWindow* window, int requestedWidth, int requestedHeight);
