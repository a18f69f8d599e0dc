/*
 * Keeps a list of loaded add-in libraries and reaches each through exports looked up by name at
 * the time of the call. Loading supplies the first folder, then takes each library through the
 * kind query, the handing over of the host interfaces and the update query, in that order. A run
 * calls the add-in's export and then waits on m_done, which the add-in sets through the host
 * interface, while its progress and texts reach the current list through m_list. Calls into
 * exports go through Guarded, which turns an exception into a report and a false result. Indexes
 * are positions in the list and shift when an entry is removed.
 */
#include "production/addins/AddInManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "document/markup/MarkupDocument.h"
#include "document/package/ModalProgressRun.h"
#include "platform/dynlib/TrustedLibrary.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/prompt/UserPrompt.h"
#include "platform/thread/UiDispatcher.h"
#include "production/addins/AddInSupply.h"
#include "production/addins/AddInTexts.h"
#include "production/history/HistoryIds.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace fs = std::filesystem;

namespace {

// The names of the exports; a stored part of the protocol.
const char* const kKindExport = "fw_addin_kind";
const char* const kSetHostExport = "fw_addin_set_host";
const char* const kSetInfoExport = "fw_addin_set_info";
const char* const kUpdateExport = "fw_addin_update";
const char* const kRunExport = "fw_addin_run";
const char* const kRunReportExport = "fw_addin_run_report";
const char* const kConfigureExport = "fw_addin_configure";
const char* const kSetOptionExport = "fw_addin_set_option";
const char* const kQueryTextExport = "fw_addin_query_text";
const char* const kPassTextExport = "fw_addin_pass_text";
const char* const kCommandExport = "fw_addin_command";
const char* const kPollExport = "fw_addin_poll";
const char* const kReadSettingsExport = "fw_addin_read_settings";

const char* const kAddInFolderName = "addins/";
const char* const kUpdateFolderName = "addin-updates/";
// The longest description of an exception shown to the user.
constexpr size_t kLongestFailureText = 260;

// Copies in two calls: the first, without a target, only learns the capacity, and the second fills
// the string sized from it.
std::u16string ToUnits(const wxString& text)
{
    std::u16string units;
    int32_t capacity = 0;
    CopyTextToAddIn(text, nullptr, &capacity);
    units.resize(static_cast<size_t>(capacity));
    CopyTextToAddIn(text, units.data(), &capacity);
    return units;
}

} // namespace

void ReportAddInProblem(const wxString& text)
{
    UiDispatcher& dispatcher = GetUiDispatcher();
    // The text is captured by value because a posted report runs after this function has returned.
    auto show = [text] { GetUserPrompt().Ask(text, PromptOk | PromptIconWarning); };
    if (dispatcher.IsUiThread())
        show();
    else
        dispatcher.Post(show);
}

// Both records store this, so the manager must stay at one address while add-ins hold the
// interfaces.
AddInManager::AddInManager(AddInHostCallbacks* callbacks, Folders folders)
    : m_callbacks(callbacks), m_folders(std::move(folders)), m_hostFace{{AddInHostTable()}, this},
      m_infoFace{{AddInInfoTable()}, this}
{
}

AddInManager::~AddInManager()
{
    m_ownRun.reset(); // its worker has returned from the add-in before it unloads
    // Unloading here rather than through member destruction matters: the interface records, the
    // text mutex and the done event are declared after m_addIns and would be destroyed before it,
    // while a library being unloaded may still call the host.
    UnloadAll();
}

AddInManager::Folders AddInManager::DefaultFolders()
{
    return {{GetDataFolder() + kAddInFolderName, GetShippedDataFolder() + kAddInFolderName},
            GetShippedDataFolder(),
            GetDataFolder() + kUpdateFolderName};
}

void AddInManager::UnloadAll() { m_addIns.clear(); }

// at() throws for a bad index instead of reading past the list. The reference holds only until the
// list changes.
const wxString& AddInManager::KindName(int index) const { return m_addIns.at(static_cast<size_t>(index)).kind; }

const wxString& AddInManager::Path(int index) const { return m_addIns.at(static_cast<size_t>(index)).path; }

template <typename Call>
bool AddInManager::Guarded(int index, Call call)
{
    // Path would throw for a bad index, outside the try block, so the range is checked first and
    // the report then names no path.
    const wxString path = index >= 0 && index < Count() ? Path(index) : wxString();
    wxString failure;
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        failure = wxString::FromUTF8(exception.what()).Left(kLongestFailureText);
    } catch (...) {
        failure = "an unknown error";
    }
    ReportAddInProblem(FormatResourceString(IDS_ADDIN_FAILED, path) + "\n" + failure);
    return false;
}

// The work is done once. A false answer comes only from that first call: refused files are not
// tried again, and later calls return true.
bool AddInManager::LoadAddIns()
{
    if (m_loaded)
        return true;
    const std::vector<wxString>& scanned = m_folders.scanned;
    if (!scanned.empty()) {
        // The direct mkdir makes the folder for its owner alone; when it fails, for example
        // because a parent is missing, CreateFolderPath is tried instead.
        if (!FolderExists(scanned.front()))
            ::mkdir(scanned.front().utf8_string().c_str(), 0700) == 0 || CreateFolderPath(scanned.front());
        // Supplying comes before the scan, so that the libraries loaded below are the updated ones
        // and no file is replaced while in use here.
        const AddInSupply supply(scanned.front(), m_folders.program, m_folders.updates);
        // The braces run both steps, helper libraries first, before the first problem is shown.
        for (const auto& problems : {supply.CopyHelperLibraries(), supply.InstallUpdates()})
            for (const wxString& problem : problems)
                ReportAddInProblem(problem);
    }
    bool allAnswered = true;
    for (const wxString& folder : scanned)
        LoadFolder(folder, &allAnswered);
    m_loaded = true;
    return allAnswered;
}

// Adds the folder's add-ins to the list. allAnswered is only ever set to false here, so one
// refused file marks the whole load while the scan goes on.
void AddInManager::LoadFolder(const wxString& folder, bool* allAnswered)
{
    for (const fs::path& file : AddInSupply::LibraryFiles(folder)) {
        // Excluded names are passed over silently and do not count as refused.
        if (AddInSupply::IsExcluded(wxString::FromUTF8(file.filename().string())))
            continue;
        const wxString path = wxString::FromUTF8(file.string());
        wxString reason;
        std::unique_ptr<TrustedLibrary> library = TrustedLibrary::Load(path, m_folders.scanned, &reason);
        // The kind export is what makes a library an add-in. A library without it is refused and
        // unloaded at the end of this round, when its pointer goes.
        auto* kindQuery = library ? library->Find<void(char16_t*, int32_t)>(kKindExport) : nullptr;
        if (library && !kindQuery)
            reason = "it is not an add-in";
        if (!kindQuery) {
            ReportAddInProblem(FormatResourceString(IDS_ADDIN_REFUSED, path, reason));
            *allAnswered = false;
            continue;
        }
        char16_t buffer[FW_ADDIN_TEXT_CAPACITY] = {};
        // The entry is added before its kind is known, so that Guarded can name the path if the
        // query throws.
        m_addIns.push_back({std::move(library), wxString(), path, WithTrailingSeparator(folder)});
        const int index = Count() - 1;
        Guarded(index, [&] { kindQuery(buffer, FW_ADDIN_TEXT_CAPACITY); });
        // An add-in may fill the whole buffer, so the last unit is set to zero before the text is
        // read.
        buffer[FW_ADDIN_TEXT_CAPACITY - 1] = 0;
        m_addIns.back().kind = TextFromAddIn(buffer);
        // A query that threw before writing anything also ends here, as the buffer was all zeros.
        // Removing the entry unloads the library.
        if (m_addIns.back().kind.empty()) {
            m_addIns.pop_back(); // loaded, but of no kind: not offered
            continue;
        }
        InitAddIn(index);
    }
}

// Both exports are optional, and one that is absent is skipped without a report. asWizard changes
// only the ending of the description.
void AddInManager::HandOver(int index, bool asWizard)
{
    const TrustedLibrary& library = *m_addIns[static_cast<size_t>(index)].library;
    const wxString description = FormatResourceString(IDS_ADDIN_INFO_FORMAT, LoadResourceString(IDS_HOST_DESCRIPTION)) +
                                 (asWizard ? " (wizard)" : " (production)");
    // This text lives until the function returns, so the pointer given to the add-in is good only
    // during the call.
    const std::u16string units = ToUnits(description);
    if (auto* setHost = library.Find<void(FwAddInHost*, const char16_t*)>(kSetHostExport))
        Guarded(index, [&] { setHost(HostInterface(), units.c_str()); });
    if (auto* setInfo = library.Find<void(FwProductionInfo*)>(kSetInfoExport))
        Guarded(index, [&] { setInfo(InfoInterface()); });
}

bool AddInManager::InitAddIn(int index)
{
    // Remembers the add-in handled last, which LoadAndRun names when loading did not fully
    // succeed.
    m_selected = index;
    // The interfaces go over first, so they are in place when the update query runs.
    HandOver(index, KindName(index) == TextFromAddIn(FW_ADDIN_KIND_WIZARD));
    if (UpdateAddIn(index))
        return true;
    ReportAddInProblem(FormatResourceString(IDS_ADDIN_UPDATE_FAILED, KindName(index)));
    return false;
}

// True means the add-in can be used as it is, whether it was replaced or had nothing to replace.
// The update query is required: an add-in without it is reported.
bool AddInManager::UpdateAddIn(int index)
{
    AddIn& addIn = m_addIns[static_cast<size_t>(index)];
    auto* updateQuery = addIn.library->Find<int32_t(char16_t*, int32_t)>(kUpdateExport);
    if (!updateQuery) {
        ReportAddInProblem(FormatResourceString(IDS_ADDIN_NO_UPDATE_QUERY, addIn.path));
        return false;
    }
    char16_t buffer[FW_ADDIN_TEXT_CAPACITY] = {};
    int32_t hasUpdate = 0;
    if (!Guarded(index, [&] { hasUpdate = updateQuery(buffer, FW_ADDIN_TEXT_CAPACITY); }))
        return false;
    buffer[FW_ADDIN_TEXT_CAPACITY - 1] = 0;
    const wxString named = TextFromAddIn(buffer);
    // Both a set flag and a name are needed; either one missing means there is no update.
    if (!hasUpdate || named.empty())
        return true;
    // The replacement lies in the add-in's own folder, by name or by full path.
    wxString folder, name;
    SplitFolderAndName(named, &folder, &name);
    // With the add-in in /a/addins/, both new.so and /a/addins/new.so pass, while /b/new.so is
    // refused. The separator is added before comparing because addIn.folder ends in one.
    if (!IsPlainFileName(name) || (!folder.empty() && WithTrailingSeparator(folder) != addIn.folder)) {
        ReportAddInProblem(FormatResourceString(IDS_ADDIN_REFUSED, named, "the update is not in the add-in's folder"));
        return false;
    }
    const wxString replacement = addIn.folder + name;
    if (!FileExists(replacement) || replacement == addIn.path)
        return true; // nothing to do
    wxString reason;
    // The replacement is checked while the old library is still loaded, so a refused update leaves
    // the add-in working.
    if (!TrustedLibrary::CheckFile(replacement, {addIn.folder}, &reason)) {
        ReportAddInProblem(FormatResourceString(IDS_ADDIN_REFUSED, replacement, reason));
        return false;
    }
    // The library is released before its file is replaced. Function pointers found in it,
    // updateQuery among them, must not be called from here on.
    addIn.library.reset();
    // One rename in one folder: the old file or the new one, never a mix.
    if (std::rename(replacement.utf8_string().c_str(), addIn.path.utf8_string().c_str()) != 0)
        reason = "the update could not replace the add-in";
    else
        addIn.library = TrustedLibrary::Load(addIn.path, {addIn.folder}, &reason);
    // The old library is already gone, so a failed rename and a failed load both end with the
    // entry removed. After the erase addIn no longer refers to this add-in, and later indexes move
    // down by one.
    if (!addIn.library) {
        ReportAddInProblem(FormatResourceString(IDS_ADDIN_REFUSED, addIn.path, reason));
        m_addIns.erase(m_addIns.begin() + index);
        return false;
    }
    // The new library has received no interfaces yet. Its kind is not asked again; the entry keeps
    // the one the old file gave.
    HandOver(index, false);
    return true;
}

// Takes one of the values 1, 2 and 4 and compares the kind's text. They are not combined as flags:
// 3 gives -1. With several add-ins of a kind, the first loaded wins.
int AddInManager::FindByKind(int kind) const
{
    const char16_t* name = kind == KindWizard       ? FW_ADDIN_KIND_WIZARD
                           : kind == KindFinishing  ? FW_ADDIN_KIND_FINISHING
                           : kind == KindPublishing ? FW_ADDIN_KIND_PUBLISHING
                                                    : nullptr;
    if (!name)
        return -1;
    const wxString wanted = TextFromAddIn(name);
    for (int i = 0; i < Count(); ++i)
        if (m_addIns[static_cast<size_t>(i)].kind == wanted)
            return i;
    return -1;
}

// Wakes every 100 ms to see whether the user asked to stop. m_done resets itself and keeps a
// signal until a wait takes it, so an add-in may report done before its run export returns.
// Without a list nothing but that signal ends the wait.
bool AddInManager::WaitForDone()
{
    constexpr auto kStopCheck = std::chrono::milliseconds(100);
    while (!m_done.WaitFor(kStopCheck)) {
        // Read once into a local, so that the test and the call use the same pointer even if
        // m_list changes between them.
        ProgressTaskList* list = m_list;
        if (list && list->IsStopRequested())
            return false;
    }
    return true;
}

bool AddInManager::RunAddIn(int index, ProgressTaskList* list)
{
    // An index of -1 from FindByKind counts as success, so a caller can run an add-in that may not
    // be there.
    if (index < 0 || index >= Count())
        return true;
    m_selected = index;
    auto* run = m_addIns[static_cast<size_t>(index)].library->Find<void()>(kRunExport);
    if (!run)
        return false;
    if (list)
        return RunWithProgress(index, run, list);
    // On the UI thread the run must be direct: posting it and then waiting would block the very
    // thread that has to carry it out.
    if (GetUiDispatcher().IsUiThread()) {
        RunInOwnWindow(index, run);
        return true;
    }
    // The window belongs to the UI thread: the run goes there, and this thread waits
    // for its end as it would have waited for the add-in.
    Event ended{Event::ResetMode::Manual, false};
    // ended is captured by reference, which holds because this function does not return before it
    // is set.
    GetUiDispatcher().Post([this, index, run, &ended] {
        RunInOwnWindow(index, run);
        ended.Set();
    });
    ended.Wait();
    return true;
}

void AddInManager::RunInOwnWindow(int index, void (*run)())
{
    // A window of the manager's own while the add-in works on a worker thread.
    m_ownRun.reset();
    // Cleared for the new run only after the reset above has ended the previous one, whose add-in
    // could otherwise see its cancel withdrawn.
    m_ownRunCancelled = false;
    m_ownRun = CreateModalProgressRun();
    ProgressTaskList& tasks = m_ownRun->Tasks();
    const wxString title = Title();
    tasks.SetTitle(title.empty() ? LoadResourceString(IDS_ADDIN_PROGRESS_TITLE) : title);
    tasks.SetStatusText(Status());
    // The worker refers to tasks, which belongs to m_ownRun, so m_ownRun must not be replaced
    // while the worker runs.
    tasks.SetWorker([this, index, run, &tasks] {
        RunWithProgress(index, run, &tasks);
        return 0u;
    });
    m_ownRun->RunModal();
    // An add-in still at work after the user cancelled learns it from IsCancelled.
    m_ownRunCancelled = tasks.IsStopRequested();
}

// Returns true even when the add-in threw or the user stopped it: the answer says that the run is
// over, not that it succeeded.
bool AddInManager::RunWithProgress(int index, void (*run)(), ProgressTaskList* list)
{
    // Set before the call because the add-in may report progress from inside its run export.
    m_list = list;
    if (list) {
        // The total of 100 matches SetProgress, which passes percentages on as steps.
        list->SetTotal(100);
        list->SetDetailText(Status());
    }
    // An add-in that failed cannot say it is done: waiting would never end.
    if (Guarded(index, [&] { run(); }))
        WaitForDone();
    // The list is not owned and may go once the run is over, so later reports must not reach it.
    m_list = nullptr;
    return true;
}

// Runs on the calling thread without a list, so no stop request can end the wait.
int AddInManager::LoadAndRun(int index)
{
    if (!LoadAddIns()) {
        const wxString path = m_selected >= 0 && m_selected < Count() ? Path(m_selected) : wxString();
        ReportAddInProblem(FormatResourceString(IDS_ADDINS_NOT_LOADED, path));
        return 0;
    }
    if (index < 0 || index >= Count())
        return 0;
    m_selected = index;
    auto* run = m_addIns[static_cast<size_t>(index)].library->Find<int32_t()>(kRunReportExport);
    if (!run)
        return 0;
    // Stays 0 when the export throws, so a failed run gives the same answer as a missing one.
    int32_t result = 0;
    if (Guarded(index, [&] { result = run(); }))
        WaitForDone();
    // Only the lowest bit counts: 3 gives 1 and 2 gives 0.
    return result & 1;
}

bool AddInManager::ConfigureAddIn(int index)
{
    // Nothing to configure counts as success, as with RunAddIn.
    if (index < 0 || index >= Count())
        return true;
    auto* configure = m_addIns[static_cast<size_t>(index)].library->Find<void()>(kConfigureExport);
    if (!configure) {
        ReportAddInProblem(FormatResourceString(IDS_ADDIN_NOT_CONFIGURABLE, Path(index)));
        return false;
    }
    return Guarded(index, [&] { configure(); });
}

bool AddInManager::SetAddInOption(int index, int value)
{
    // The test for -1 is needed because FindByKind also returns -1 when there is no wizard, and
    // the two would then match. Only the first wizard in the list is accepted.
    if (index == -1 || index != FindByKind(KindWizard))
        return false;
    auto* setOption = m_addIns[static_cast<size_t>(index)].library->Find<void(int32_t)>(kSetOptionExport);
    return setOption && Guarded(index, [&] { setOption(value); });
}

bool AddInManager::QueryAddInText(int index, wxString* text)
{
    if (index == -1 || index != FindByKind(KindWizard) || !text)
        return false;
    auto* query = m_addIns[static_cast<size_t>(index)].library->Find<uint8_t(char16_t*, int32_t*)>(kQueryTextExport);
    if (!query)
        return false;
    uint8_t answered = 0;
    int32_t capacity = 0;
    std::vector<char16_t> buffer;
    const bool called = Guarded(index, [&] {
        // The first call passes no buffer and only asks for the capacity; the second receives the
        // text.
        query(nullptr, &capacity);
        constexpr int32_t kLongestAnswer = 1 << 20;
        // The add-in's number is not used as it stands: 0 or a negative one becomes 1, and 5000000
        // becomes 1048576. The buffer therefore has at least one unit for the closing zero.
        buffer.assign(static_cast<size_t>(std::clamp(capacity, 1, kLongestAnswer)), 0);
        int32_t size = static_cast<int32_t>(buffer.size());
        answered = query(buffer.data(), &size);
    });
    if (!called || buffer.empty())
        return false;
    buffer.back() = 0;
    *text = TextFromAddIn(buffer.data());
    // The text has been replaced by now even when the add-in answers no, so a caller should go by
    // the result.
    return answered != 0;
}

bool AddInManager::PassTextToAddIn(int index, const wxString& text)
{
    if (index == -1 || index != FindByKind(KindWizard))
        return false;
    auto* pass = m_addIns[static_cast<size_t>(index)].library->Find<void(const char16_t*)>(kPassTextExport);
    // Held in a local so that the pointer stays good throughout the call.
    const std::u16string units = ToUnits(text);
    return pass && Guarded(index, [&] { pass(units.c_str()); });
}

bool AddInManager::RunAddInCommand(int index, int command)
{
    if (index == -1 || index != FindByKind(KindWizard) || !LoadAddIns())
        return false;
    auto* run = m_addIns[static_cast<size_t>(index)].library->Find<uint8_t(int32_t)>(kCommandExport);
    uint8_t result = 0;
    // False stands for a missing export, a throw and an answer of 0 alike.
    return run && Guarded(index, [&] { result = run(command); }) && result != 0;
}

bool AddInManager::PollAddIn(int index)
{
    if (index == -1 || index != FindByKind(KindWizard) || !LoadAddIns())
        return false;
    auto* poll = m_addIns[static_cast<size_t>(index)].library->Find<uint8_t()>(kPollExport);
    uint8_t result = 0;
    return poll && Guarded(index, [&] { result = poll(); }) && result != 0;
}

// Appends to out->values without clearing them and may fill part of out before returning false, so
// a caller should pass a fresh record.
bool AddInManager::ReadAddInSettings(int index, AddInSettings* out)
{
    if (index == -1 || index != FindByKind(KindWizard) || !out)
        return false;
    using Read = uint8_t(char16_t*, int32_t*);
    auto* read = m_addIns[static_cast<size_t>(index)].library->Find<Read>(kReadSettingsExport);
    if (!read)
        return false;
    uint8_t answered = 0;
    std::vector<char16_t> buffer;
    const bool called = Guarded(index, [&] {
        int32_t length = 0;
        read(nullptr, &length);
        constexpr int32_t kLongestSettings = 1 << 20;
        // The same limits as for a text query: at least one unit, at most 1048576.
        buffer.assign(static_cast<size_t>(std::clamp(length, 1, kLongestSettings)), 0);
        int32_t size = static_cast<int32_t>(buffer.size());
        answered = read(buffer.data(), &size);
    });
    if (!called)
        return false;
    buffer.back() = 0;
    const MarkupDocument document = MarkupDocument::FromText(TextFromAddIn(buffer.data()));
    int cursor = 0;
    const bool hasTitle = document.ReadText(TextFromAddIn(FW_ADDIN_SETTINGS_TITLE), out->title, cursor);
    const wxString name = TextFromAddIn(FW_ADDIN_SETTINGS_NAME), value = TextFromAddIn(FW_ADDIN_SETTINGS_VALUE);
    std::pair<wxString, wxString> pair;
    // Names and values are read in turn from one moving cursor, so their order in the text
    // matters. A name without a value after it ends the loop and is not added.
    while (document.ReadText(name, pair.first, cursor) && document.ReadText(value, pair.second, cursor))
        out->values.push_back(pair);
    // The pairs have moved the cursor on, so the summary is looked for from the start again and
    // may stand anywhere in the text.
    cursor = 0;
    const bool hasSummary = document.ReadText(TextFromAddIn(FW_ADDIN_SETTINGS_SUMMARY), out->summary, cursor);
    return hasTitle && answered != 0 && hasSummary;
}

wxString AddInManager::Title() const
{
    // An add-in thread may be setting the title, so a copy is made under the lock and no reference
    // is given out.
    std::lock_guard lock(m_textMutex);
    return m_title;
}

wxString AddInManager::Status() const
{
    std::lock_guard lock(m_textMutex);
    return m_status;
}

void AddInManager::NotifyDone() { m_done.Set(); }

void AddInManager::SetProgress(float percent)
{
    // Keeps the number as reported, unclamped; only what the list is shown is limited.
    m_progress = percent;
    ProgressTaskList* list = m_list;
    // A value that is not finite is left out because turning NaN into an integer is undefined.
    // Otherwise 42.9 shows as 42 and 150 as 100.
    if (list && std::isfinite(percent))
        list->SetProgress(static_cast<int64_t>(std::clamp(percent, 0.0f, 100.0f)));
}

void AddInManager::ShowProgress(bool)
{
    // The production's progress window stays as the production shows it.
}

void AddInManager::SetTitle(const wxString& title)
{
    std::lock_guard lock(m_textMutex);
    m_title = title;
}

void AddInManager::SetStatus(const wxString& status)
{
    {
        std::lock_guard lock(m_textMutex);
        m_status = status;
    }
    // The lock is released before the list is told, so a list that asks for Status in return does
    // not block on it.
    if (ProgressTaskList* list = m_list)
        list->SetDetailText(status);
}

bool AddInManager::IsCancelled() const
{
    ProgressTaskList* list = m_list;
    // Two sources are needed: m_list is cleared once the wait ends, and after that only the flag
    // tells an add-in still at work that its own-window run was cancelled.
    return m_ownRunCancelled || (list && list->IsStopRequested());
}
