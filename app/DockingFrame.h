#pragma once
// The editor's main window as it stands: a frame with docking bars (wxAUI) for the
// panes, the accelerators of the user's hotkeys, the working-copy auto-save, the
// window placement between runs and the receiving end of the hand-off, which opens
// handed files one after another.
#include <map>
#include <memory>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include "app/AutoSaveTimer.h"
#include "app/HandOffReceiver.h"
#include "app/OpenRequestQueue.h"
#include "document/HotkeyTable.h"
#include "document/ProductionSettings.h"
#include "document/ProjectDocument.h"
#include "ui/toolkit/core/DockBarSizes.h"

class ProfileStore;

class DockingFrame : public wxFrame, public HandOffTarget {
public:
    // Names of the docking bars in the layout.
    static const wxString kMediaBar;
    static const wxString kPreviewBar;
    static const wxString kTimelineBar;
    // The profile prefix of the bars' sizes.
    static const wxString kBarSection;

    DockingFrame(ProfileStore& profile, AutoSaveTimer::Clock clock = std::chrono::steady_clock::now);
    ~DockingFrame() override;

    // Builds the hotkey records from the settings and the accelerator table.
    void InitHotkeys();
    // Rebuilds the accelerator table from the hotkeys; the old table stays when no
    // new one can be made.
    void RebuildAccelerators();
    void RestoreWindowPlacement();
    void SaveWindowPlacement();

    // Serves the hand-off socket while the frame exists.
    HandOffServer::StartResult StartHandOff(const wxString& socketPath, wxString* error);
    bool AcceptHandOff(const CopyDataPacket& packet) override;
    // Queues an open of request.path; requests are opened one after another.
    void RequestOpenFile(OpenRequest request);

    // Starts or stops the auto-save as the settings say (a project with a path only).
    void ApplyAutoSaveSetting();
    void AutoSaveNow();

    const wxString& GetProjectPath() const { return m_projectPath; }
    ProductionSettings& GetSettings() { return m_settings; }
    HotkeyTable& GetHotkeys() { return m_hotkeys; }
    AutoSaveTimer& GetAutoSave() { return m_autoSave; }
    wxAuiManager& GetDockManager() { return m_dockManager; }

private:
    void BuildDockingBars();
    void SaveDockingBars();
    void OpenNext();
    void Open(const OpenRequest& request);
    void OnClose(wxCloseEvent& event);
    // Keeps the rectangle of the normal state, saved while maximised or minimised.
    void OnMoveOrSize(wxEvent& event);

    ProfileStore& m_profile;
    wxAuiManager m_dockManager;
    std::map<wxString, DockBarSizes> m_barSizes;
    ProductionSettings m_settings;
    HotkeyTable m_hotkeys;
    ProjectDocument m_document;
    wxString m_projectPath;
    OpenRequestQueue m_openRequests;
    AutoSaveTimer m_autoSave;
    wxRect m_normalRect;
    std::unique_ptr<HandOffReceiver> m_handOff;
};
