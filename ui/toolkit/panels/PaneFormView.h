#pragma once
// The base of every switchable pane of the main window: a header strip across the
// top with the pane's own controls kept below it, and a short hint beside the
// header's hinted button after 15 s without input (at most once per showing and
// three times over all runs, while hints are on). Once that hint is spent, idle
// time points at the header's command button instead. Tab into the header lands on
// its entry button.
#include <wx/panel.h>

#include "ui/toolkit/panels/ButtonPanel.h"
#include "ui/toolkit/core/InactivityTimerManager.h"

// Set by the main window from the settings: hints on, and how often the idle hint
// has been shown (kept between runs).
inline int g_hintsEnabled = 0;
inline int g_idleHintCount = 0;

class PaneFormView : public wxPanel, public InactivityWatcher {
public:
    static constexpr uint32_t kIdleTimeoutMs = 15000;
    static constexpr int kMaxIdleHints = 3;

    explicit PaneFormView(wxWindow* parent, InactivityTimerManager* timers = nullptr);

    ButtonPanel& GetHeader() { return *m_header; }
    // Places the header across the top at its preferred height and moves the other
    // controls so that the highest starts 5 edges below it (no change when it
    // already does).
    void RecalcLayout();
    void SetKeepChildrenBelowHeader(bool keep) { m_keepChildrenBelowHeader = keep; }
    // Places the header, then gives body the rest of the pane below it.
    void FillBelowHeader(wxWindow& body);

    // Answers to the inactivity service; true when something was shown or hidden.
    bool OnIdleHint();
    bool OnIdleButtonHint();
    bool HideHint();
    // True when the focus is in a combo box whose list is dropped down: Esc and Enter
    // belong to that list then, not to the pane.
    bool IsFocusedComboDropped() const;

    void OnIdleTimeout() override
    {
        if (!OnIdleHint())
            OnIdleButtonHint();
    }
    void OnActivityResumed() override { HideHint(); }

private:
    // Points the shared hint at a header button until input hides it.
    void ShowButtonHint(ButtonPanel::Slot slot, int stringId);
    void OnCharHook(wxKeyEvent& event);

    ButtonPanel* m_header;
    const wxObject* m_droppedCombo = nullptr; // compared only
    bool m_hintShown = false;
    bool m_keepChildrenBelowHeader = true;
};
