#pragma once
// The start screen: four large start actions, a link to the further start options,
// up to three recent projects and a check box for showing the screen at the next
// start. Every action is carried out by the main window: an action posts its command
// to the parent, a recent project travels as an open-file hand-off; then the dialog
// closes. Drawn by hand on a light grey background.
#include <array>

#include <wx/dialog.h>

#include "document/preferences/PathList.h"

class HandOffTarget;
class wxCheckBox;
class wxHyperlinkCtrl;
class wxHyperlinkEvent;

class WelcomeDialog : public wxDialog {
public:
    static constexpr int kTemplateId = 540;
    static constexpr int kHelpContext = 9869248;
    static constexpr int kShowAtStartupId = 1144;
    static constexpr int kFurtherLinkId = 2250;
    static constexpr std::array<int, 3> kRecentLabelIds = {2246, 2247, 2248};
    // The commands of the four actions, in the order of their areas.
    static constexpr std::array<int, 4> kActionCommands = {32908, 685, 32906, 1995};
    // The command of the further link.
    static constexpr int kFurtherCommand = 32815;

    WelcomeDialog(wxWindow* parent, HandOffTarget& handOff, bool showAtStartup);

    // The recent projects offered, newest first (at most three are shown).
    void SetRecentList(const PathList& recent);
    // The check box's state after the dialog closed.
    bool ShowAtStartup() const { return m_showAtStartup; }

    // Opens the n-th recent project (1-based) and closes.
    void OpenRecentItem(int n);
    // Carries out the action whose area holds point (client coordinates); false
    // when point lies in none.
    bool ClickAt(const wxPoint& point);
    const wxRect& ActionArea(size_t index) const { return m_actionAreas[index]; }
    wxHyperlinkCtrl* RecentLabel(size_t index) const { return m_recentLabels[index]; }
    wxHyperlinkCtrl* FurtherLink() const { return m_furtherLink; }
    wxCheckBox* ShowAtStartupBox() const { return m_showBox; }
    int HoveredAction() const { return m_hovered; }

private:
    void LayOut();
    void FillRecentLabels();
    void PostToParent(int command);
    // Stores the check box's state and ends the dialog; every way out goes here.
    void CloseDialog();
    int ActionAt(const wxPoint& point) const;
    void OnPaint(wxPaintEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRecent(wxHyperlinkEvent& event);
    void OnFurther(wxHyperlinkEvent& event);

    HandOffTarget& m_handOff;
    bool m_showAtStartup;
    PathList m_recent;
    std::array<wxRect, 4> m_actionAreas;
    int m_hovered = -1;
    std::array<wxHyperlinkCtrl*, 3> m_recentLabels{};
    wxHyperlinkCtrl* m_furtherLink = nullptr;
    wxCheckBox* m_showBox = nullptr;
};
