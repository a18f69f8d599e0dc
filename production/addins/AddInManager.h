#pragma once
// The production add-ins: finds them in the user's add-in folder and the installed one,
// loads the trusted ones (platform/dynlib), learns each one's kind, hands each the
// host's two interfaces (AddInProtocol.h), lets it replace itself by an update in its
// own folder, and runs, configures or queries it on request. Nothing an add-in throws
// gets past a call; problems are shown through the UI dispatcher.
//
// Threads: loading, updating and the add-in list belong to the UI thread. Add-ins may
// call the host interfaces from any thread while the manager lives; those calls only
// store values, set the done event or tell the progress list.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "platform/thread/Event.h"
#include "production/addins/AddInProtocol.h"

class AddInHostCallbacks;
class ProgressTaskList;
class TrustedLibrary;

class AddInManager {
public:
    // The kinds FindByKind knows.
    enum Kind : int { KindWizard = 1, KindFinishing = 2, KindPublishing = 4 };
    // The wizard add-in's command that answers whether it will take the production.
    static constexpr int ReadyCommand = 1;

    // Where add-ins are found and where the first of those folders is supplied from.
    struct Folders {
        // Searched in order: the user's add-in folder first.
        std::vector<wxString> scanned;
        // Helper libraries are shipped in sub-folders of this one; empty: none copied.
        wxString program;
        // Add-ins waiting to be installed; empty: none.
        wxString updates;
    };
    // The user's add-in folder, the installed one, the shipped data and the user's
    // update folder.
    static Folders DefaultFolders();

    explicit AddInManager(AddInHostCallbacks* callbacks = nullptr, Folders folders = DefaultFolders());
    // Only the scanned folders: nothing is copied into the first.
    AddInManager(AddInHostCallbacks* callbacks, std::vector<wxString> scanned)
        : AddInManager(callbacks, Folders{std::move(scanned), {}, {}})
    {
    }
    ~AddInManager();
    AddInManager(const AddInManager&) = delete;
    AddInManager& operator=(const AddInManager&) = delete;

    // Loads every add-in once, after copying the helper libraries and updates into
    // the user's add-in folder; true when every file found answered. Refused and
    // failing files are reported and skipped, and helper libraries never load as
    // add-ins.
    bool LoadAddIns();
    void UnloadAll();
    int Count() const { return static_cast<int>(m_addIns.size()); }
    const wxString& KindName(int index) const;
    const wxString& Path(int index) const;
    // The first add-in of kind, or -1.
    int FindByKind(int kind) const;
    bool HasKind(int kind) const { return FindByKind(kind) != -1; }

    // Runs add-in index and waits until it says it is done (or the list is stopped).
    // With a list, on the calling thread, its progress going to that list; without,
    // the add-in runs on a worker behind a progress window of the manager's own (see
    // document/ModalProgressRun), which the UI thread shows: called on another thread,
    // the run is posted there through the UI dispatcher and this thread waits for it.
    // True when index is out of range or the run ended; false when the add-in cannot run.
    bool RunAddIn(int index, ProgressTaskList* list = nullptr);
    // The run-and-report export of add-in index, then the wait; its result (0 when missing).
    int LoadAndRun(int index);
    bool ConfigureAddIn(int index);
    // Kind-1 operations: nothing (0) unless index is the wizard add-in.
    bool SetAddInOption(int index, int value);
    bool QueryAddInText(int index, wxString* text);
    bool PassTextToAddIn(int index, const wxString& text);
    bool RunAddInCommand(int index, int command);
    bool PollAddIn(int index);
    // The settings a kind-1 add-in reports: its title, name and value pairs and summary.
    struct AddInSettings {
        wxString title;
        std::vector<std::pair<wxString, wxString>> values;
        wxString summary;
    };
    // True when the add-in answered with both texts.
    bool ReadAddInSettings(int index, AddInSettings* out);

    // The production the add-ins are told about; not owned.
    void SetCallbacks(AddInHostCallbacks* callbacks) { m_callbacks = callbacks; }
    AddInHostCallbacks* Callbacks() const { return m_callbacks; }

    // What add-ins reported, for their progress display (any thread).
    wxString Title() const;
    wxString Status() const;
    float Progress() const { return m_progress; }
    int32_t HostValue() const { return m_hostValue; }

    // ----- Host-interface operations, called through the tables -----
    void NotifyDone();
    void SetProgress(float percent);
    void ShowProgress(bool show);
    void SetTitle(const wxString& title);
    void SetStatus(const wxString& status);
    bool IsCancelled() const;
    void SetHostValue(int32_t value) { m_hostValue = value; }

    // The interfaces handed to add-ins: each the first member of a record that also
    // names the manager, so that the tables' functions find it.
    template <typename Face>
    struct InterfaceRecord {
        Face face;
        AddInManager* owner;
    };
    FwAddInHost* HostInterface() { return &m_hostFace.face; }
    FwProductionInfo* InfoInterface() { return &m_infoFace.face; }

private:
    struct AddIn {
        std::unique_ptr<TrustedLibrary> library;
        wxString kind;
        wxString path;
        wxString folder;
    };

    void LoadFolder(const wxString& folder, bool* allAnswered);
    bool InitAddIn(int index);
    bool UpdateAddIn(int index);
    void HandOver(int index, bool asWizard);
    // Calls an add-in's function; false (reported) when it threw.
    template <typename Call>
    bool Guarded(int index, Call call);
    bool WaitForDone();
    // Calls run (then waits for done) with its progress going to list.
    bool RunWithProgress(int index, void (*run)(), ProgressTaskList* list);
    // UI thread: the run behind the manager's own progress window, kept until the next.
    void RunInOwnWindow(int index, void (*run)());

    AddInHostCallbacks* m_callbacks; // not owned
    const Folders m_folders;
    std::vector<AddIn> m_addIns; // UI thread
    bool m_loaded = false;
    int m_selected = -1;
    Event m_done{Event::ResetMode::Auto, false};
    std::atomic<ProgressTaskList*> m_list{nullptr}; // the current run's list, not owned
    std::atomic<float> m_progress{0};
    std::atomic<int32_t> m_hostValue{1};
    mutable std::mutex m_textMutex;
    wxString m_title, m_status; // guarded by m_textMutex
    InterfaceRecord<FwAddInHost> m_hostFace;
    InterfaceRecord<FwProductionInfo> m_infoFace;
    std::unique_ptr<class ModalProgressRun> m_ownRun; // the last run's window, kept until the next
    std::atomic<bool> m_ownRunCancelled{false};       // the user cancelled that run
};

// The function tables of the two interfaces (AddInManager_Interfaces.cpp).
const FwAddInHostTable* AddInHostTable();
const FwProductionInfoTable* AddInInfoTable();

// Reports a problem with an add-in to the user, from any thread (through the UI dispatcher).
void ReportAddInProblem(const wxString& text);
