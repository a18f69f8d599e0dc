#pragma once
// The watched folder of a watch-mode start: every new file directly inside it is
// opened once, in folder mode with the watch argument, one after another. A file
// counts as new when it was written and closed, renamed into its name, or moved in
// (a created file that has kept its size for a while). Files that arrive while one
// is being opened wait their turn.
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <set>

#include <wx/timer.h>

#include "platform/shell/FolderWatcher.h"

class WatchedFolder {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // Opens path in folder mode with the watch argument.
    using Opener = std::function<void(const wxString& path, const wxString& mode, const wxString& argument)>;

    static constexpr std::chrono::milliseconds kSettleTime{2000};
    static constexpr std::chrono::milliseconds kPollInterval{500};

    WatchedFolder(const wxString& folder, const wxString& argument, Opener open,
                  Clock clock = std::chrono::steady_clock::now);

    // Starts watching (and polling on a timer); false when the folder cannot be watched.
    bool Start();
    // Takes the changes that arrived and opens the files that are ready.
    void Poll();

private:
    void Take(const FolderChange& change);
    void OpenReady();

    wxString m_folder;
    wxString m_argument;
    Opener m_open;
    Clock m_clock;
    FolderWatcher m_watcher;
    wxTimer m_timer;
    struct Candidate {
        std::chrono::steady_clock::time_point since;
        long long size;
    };
    std::map<wxString, Candidate> m_created; // created, not yet written or settled
    std::deque<wxString> m_ready;
    std::set<wxString> m_opened;
    bool m_opening = false;
};
