#pragma once
// The watched folder of a watch-mode start: every new file directly inside it is
// opened once, in folder mode with the watch argument, one after another. A file is
// new once it has been written and closed, renamed into its name, or moved in from
// elsewhere; a file still open for writing is left alone until it is closed. Files
// that arrive while one is being opened (and produced) wait their turn, and the files
// the program writes into the folder itself are never taken in.
#include <chrono>
#include <deque>
#include <functional>
#include <set>

#include <wx/timer.h>

#include "platform/shell/FolderWatcher.h"

class WatchedFolder {
public:
    // Opens path in folder mode with the watch argument.
    using Opener = std::function<void(const wxString& path, const wxString& mode, const wxString& argument)>;

    static constexpr std::chrono::milliseconds kPollInterval{500};

    WatchedFolder(const wxString& folder, const wxString& argument, Opener open);

    // Starts watching (and polling on a timer); false when the folder cannot be watched.
    bool Start();
    // Takes the changes that arrived and opens the files that are ready.
    void Poll();
    // A file the program writes itself (a production's output or its companions):
    // never taken in, also when it is already waiting.
    void IgnoreOwnFile(const wxString& path);
    const wxString& GetFolder() const { return m_folder; }

private:
    void Take(const FolderChange& change);
    void OpenReady();

    wxString m_folder;
    wxString m_argument;
    Opener m_open;
    FolderWatcher m_watcher;
    wxTimer m_timer;
    std::deque<wxString> m_ready;
    std::set<wxString> m_taken; // queued or opened once: never again
    std::set<wxString> m_own;
    bool m_opening = false;
};
