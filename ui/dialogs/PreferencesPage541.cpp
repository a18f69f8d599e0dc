/*
 * Builds the general preferences page from a settings record and writes the controls back into
 * that record when the page is left. The constructor fills the controls; after that they hold the
 * user's edits on their own, and the page does not touch the record until Leave. Leave first reads
 * the minutes, the durations and the folder into locals, each of which can refuse, and writes only
 * once all have passed. The duration table, the edits and the load and store helpers share one
 * index, so their order must agree.
 */
#include "ui/dialogs/PreferencesPage541.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "document/settings/FolderLocations.h"
#include "document/settings/ProductionSettings.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/dialogs/core/WorkFolderCheck.h"

namespace {

// Label strings, in the order the page shows them.
enum GeneralLabel {
    // The values run on from the first string id, so their order must match the string table, and
    // an entry put in the middle shifts all that follow. The last one is a message format with two
    // numbers, not a label.
    kGeneralFolder = IDS_GENERAL_FIRST_LABEL,
    kGeneralBrowse,
    kGeneralAutoSave,
    kGeneralMinutes,
    kGeneralHints,
    kGeneralAllNotices,
    kGeneralCheckMedia,
    kGeneralPlayAdded,
    kGeneralAskReplace,
    kGeneralThumbnails,
    kGeneralSnapEdges,
    kGeneralLengths,
    kGeneralPictures,
    kGeneralRegistered,
    kGeneralCaptions,
    kGeneralObjects,
    kGeneralPreviews,
    kGeneralSeconds,
    kGeneralMinutesRange,
};

// The bits of the option word that the notices check box covers.
constexpr uint32_t kNoticeBits = 0xFFFFFF;

// One duration line: its control, its label and its limits. Limits and step are in tenths of a
// second, so 1 to 600 means 0.1 to 60 seconds, and the preview's 100, 600 and 10 mean 10 to 60
// seconds in whole-second steps.
struct DurationRow {
    int editId;
    int labelId;
    int minimumTenths;
    int maximumTenths;
    int tenthsPerStep;
};

// Four lengths in tenths of a second, then the production preview in whole seconds.
constexpr std::array<DurationRow, PreferencesPage541::kDurationCount> kDurationRows = {{
    {IDC_DURATION_PICTURE, kGeneralPictures, 1, 600, 1},
    {IDC_DURATION_REGISTERED, kGeneralRegistered, 1, 600, 1},
    {IDC_DURATION_CAPTION, kGeneralCaptions, 1, 50, 1},
    {IDC_DURATION_OBJECT, kGeneralObjects, 1, 600, 1},
    {IDC_DURATION_PREVIEW, kGeneralPreviews, 100, 600, 10},
}};

// The row of the captions' length.
constexpr size_t kCaptionRow = 2;

// The case numbers are the row numbers of kDurationRows, so moving a row means moving its case
// here and in StoreDuration. An index outside 0 to 3 reads the preview length, which is row 4.
int64_t StoredDuration(const GeneralSettings& general, int index)
{
    switch (index) {
    case 0: return general.duration1240;
    case 1: return general.duration1242;
    case 2: return general.duration1244;
    case 3: return general.duration1246;
    default: return general.duration1248;
    }
}

// Writes the same field that StoredDuration reads for the index. The longest length in the table,
// 600 tenths or 60000 milliseconds, fits the 32-bit fields easily.
void StoreDuration(GeneralSettings& general, int index, int64_t milliseconds)
{
    const auto value = static_cast<uint32_t>(milliseconds);
    switch (index) {
    case 0: general.duration1240 = value; break;
    case 1: general.duration1242 = value; break;
    case 2: general.duration1244 = value; break;
    case 3: general.duration1246 = value; break;
    default: general.duration1248 = static_cast<int>(milliseconds); break;
    }
}

// An empty stored folder stands for the temporary folder, so the page shows that path instead of a
// blank; /tmp becomes /tmp/. Leave takes the folder from the edit, so the shown path then replaces
// the empty value.
wxString ShownFolder(const wxString& workFolder)
{
    return workFolder.empty() ? wxFileName::GetTempDir() + wxT("/") : workFolder;
}

} // namespace

PreferencesPage541::PreferencesPage541(wxWindow* parent, ProductionSettings& settings,
                                       const wxString& programDataFolder)
    : PreferencesPage(parent, IDD_PREFERENCES_GENERAL, IDS_PREFERENCES_PAGE_GENERAL), m_settings(settings),
      m_programDataFolder(programDataFolder)
{
    const GeneralSettings& general = settings.general;
    m_folder = new wxTextCtrl(this, IDC_WORK_FOLDER, ShownFolder(general.workFolder));
    wxBoxSizer* folderRow = AddLabelled(kGeneralFolder, m_folder, 1);
    auto* browse = new wxButton(this, IDC_WORK_FOLDER_BROWSE, LoadResourceString(kGeneralBrowse));
    folderRow->Add(browse, wxSizerFlags().CenterVertical().Border(wxLEFT, Gap));
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });

    auto* autoSaveRow = new wxBoxSizer(wxHORIZONTAL);
    m_autoSave = AddCheck(autoSaveRow, IDC_AUTO_SAVE, kGeneralAutoSave, general.autoSaveEnabled != 0);
    m_minutes = new wxTextCtrl(this, IDC_AUTO_SAVE_MINUTES, wxString::Format("%d", general.autoSaveMinutes),
                               wxDefaultPosition, wxSize(FromDIP(48), -1));
    m_minutesSpin = new wxSpinButton(this, IDC_AUTO_SAVE_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_minutesSpin->SetRange(kMinimumMinutes, kMaximumMinutes);
    // The stored interval may lie outside the range: 90 stays visible in the edit while the spin
    // button starts at 60.
    m_minutesSpin->SetValue(std::clamp(general.autoSaveMinutes, kMinimumMinutes, kMaximumMinutes));
    autoSaveRow->Add(m_minutes, wxSizerFlags().CenterVertical().Border(wxLEFT, Gap));
    autoSaveRow->Add(m_minutesSpin, wxSizerFlags().Expand().Border(wxLEFT, 2));
    autoSaveRow->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kGeneralMinutes)),
                     wxSizerFlags().CenterVertical().Border(wxLEFT, Gap));
    Column()->Add(autoSaveRow, wxSizerFlags().Border(wxBOTTOM, Gap));
    m_autoSave->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { FollowAutoSave(); });
    // The arrows only overwrite the text. ReadMinutes reads the edit alone, so the spin button's
    // own position is not what gets stored.
    m_minutesSpin->Bind(wxEVT_SPIN, [this](wxSpinEvent& event) {
        m_minutes->ChangeValue(wxString::Format("%d", event.GetPosition()));
    });
    // Setting a check box in code sends no event, so the first enabling has to be done by hand.
    FollowAutoSave();

    auto* checks = new wxFlexGridSizer(2, wxSize(FromDIP(16), Gap));
    AddCheck(checks, IDC_SHOW_HINTS, kGeneralHints, general.showHints != 0);
    // Some notices on and some off: the user may come back to "as they are".
    const uint32_t notices = static_cast<uint32_t>(general.optionWord) & kNoticeBits;
    // Only the low 24 bits count: a word of 0x01000003 gives 3, which is neither 0 nor 0xFFFFFF,
    // so the box starts undetermined.
    const bool mixed = notices != kNoticeBits && notices != 0;
    // The user can click back to the third state only after a mixed start; otherwise a click just
    // switches between all and none.
    m_allNotices = new wxCheckBox(this, IDC_ALL_NOTICES, LoadResourceString(kGeneralAllNotices), wxDefaultPosition,
                                  wxDefaultSize, wxCHK_3STATE | (mixed ? wxCHK_ALLOW_3RD_STATE_FOR_USER : 0));
    m_allNotices->Set3StateValue(notices == kNoticeBits ? wxCHK_CHECKED
                                 : notices == 0         ? wxCHK_UNCHECKED
                                                        : wxCHK_UNDETERMINED);
    checks->Add(m_allNotices);
    // The sizer joins the column before AddKeptNote is given the same column. The five boxes
    // created among the arguments of that call still go into this sizer, after the two already
    // there.
    Column()->Add(checks, wxSizerFlags().Border(wxTOP | wxBOTTOM, Gap));
    // Kept with the settings for other versions of the program; nothing here acts on them.
    AddKeptNote(Column(), this, IDC_KEPT_NOTE, IDS_KEPT_SWITCHES,
                {AddCheck(checks, IDC_CHECK_MEDIA, kGeneralCheckMedia, general.option1212 != 0),
                 AddCheck(checks, IDC_PLAY_ADDED, kGeneralPlayAdded, general.option1142 != 0),
                 AddCheck(checks, IDC_ASK_REPLACE, kGeneralAskReplace, general.option1143 != 0),
                 AddCheck(checks, IDC_THUMBNAILS, kGeneralThumbnails, general.option1918Inverse == 0),
                 AddCheck(checks, IDC_SNAP_EDGES, kGeneralSnapEdges, general.option1919 != 0)});

    auto* lengths = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(kGeneralLengths));
    auto* grid = new wxFlexGridSizer(3, wxSize(Gap, Gap));
    // The index ties together the limits, the control and the stored field. Each pass fills one
    // line of the three-column grid: label, edit, unit.
    for (size_t index = 0; index < kDurationRows.size(); ++index) {
        const DurationRow& row = kDurationRows[index];
        m_durations[index] = std::make_unique<DurationSpinEdit>(lengths->GetStaticBox(), row.editId,
                                                                row.minimumTenths, row.maximumTenths,
                                                                row.tenthsPerStep);
        m_durations[index]->Show(StoredDuration(general, static_cast<int>(index)));
        grid->Add(new wxStaticText(lengths->GetStaticBox(), wxID_ANY, LoadResourceString(row.labelId)),
                  wxSizerFlags().CenterVertical());
        grid->Add(m_durations[index]->Sizer());
        grid->Add(new wxStaticText(lengths->GetStaticBox(), wxID_ANY, LoadResourceString(kGeneralSeconds)),
                  wxSizerFlags().CenterVertical());
    }
    lengths->Add(grid, wxSizerFlags().Border(wxALL, Gap));
    // A caption lasts until the next one: its length is kept, not used.
    AddKeptNote(lengths, lengths->GetStaticBox(), IDC_KEPT_NOTE_CAPTIONS, IDS_KEPT_CAPTION_LENGTH,
                {m_durations[kCaptionRow]->Edit()});
    Column()->Add(lengths, wxSizerFlags().Expand());
}

// Makes the page the parent whichever sizer receives the box, which lets Leave find it again by
// its id.
wxCheckBox* PreferencesPage541::AddCheck(wxSizer* sizer, int id, int labelId, bool checked)
{
    auto* check = new wxCheckBox(this, id, LoadResourceString(labelId));
    check->SetValue(checked);
    sizer->Add(check, wxSizerFlags().CenterVertical());
    return check;
}

// Only the enabling changes. The text stays, so ticking the box again brings back the interval
// that was typed.
void PreferencesPage541::FollowAutoSave()
{
    m_minutes->Enable(m_autoSave->GetValue());
    m_minutesSpin->Enable(m_autoSave->GetValue());
}

// Starts the chooser at the folder in the edit and puts the choice there as plain text. A
// cancelled choice leaves the edit alone, and the folder is not checked until ReadFolder runs.
void PreferencesPage541::OnBrowse()
{
    FileChoice choice;
    choice.title = LoadResourceString(IDS_WORK_FOLDER_BROWSE_TITLE);
    choice.folder = m_folder->GetValue();
    if (const std::optional<wxString> chosen = GetUserPrompt().ChooseFolder(choice))
        m_folder->SetValue(*chosen);
}

// Gives Leave the interval, or returns false after telling the range. With the box ticked, 1 to 60
// pass while 0, 61 and an empty edit are refused. With the box clear, a number in range is still
// taken, so an interval edited before unticking is kept.
bool PreferencesPage541::ReadMinutes(int* minutes)
{
    long value = 0;
    if (m_minutes->GetValue().Trim(true).Trim(false).ToLong(&value) && value >= kMinimumMinutes &&
        value <= kMaximumMinutes) {
        *minutes = static_cast<int>(value);
        return true;
    }
    // The edit is disabled in this case and could not take the focus for a correction, so unusable
    // text must not hold the user on the page.
    if (!m_autoSave->GetValue()) {
        // A disabled interval keeps its stored value.
        *minutes = m_settings.general.autoSaveMinutes;
        return true;
    }
    m_minutes->SetFocus();
    m_minutes->SelectAll();
    GetUserPrompt().Ask(FormatResourceString(kGeneralMinutesRange, kMinimumMinutes, kMaximumMinutes),
                        PromptOk | PromptIconWarning);
    return false;
}

// Turns the folder text into a path that can be stored and fills the result only on success. The
// text is checked before the disk is touched, and a missing folder is created only after a yes.
// The creation happens at once, even when leaving is just a change of pages.
bool PreferencesPage541::ReadFolder(wxString* folder)
{
    // The focus is set after the prompt has closed, so it ends up in the folder edit. Returning
    // the answer lets the same helper put the question about creating the folder.
    const auto refuse = [this](const wxString& text, unsigned style) {
        const PromptAnswer answer = GetUserPrompt().Ask(text, style);
        m_folder->SetFocus();
        return answer;
    };
    // A refusal other than 0 is the id of the string that tells the reason.
    const WorkFolderText checked = CheckWorkFolderText(m_folder->GetValue(), m_programDataFolder);
    if (checked.refusal != 0) {
        refuse(LoadResourceString(checked.refusal), PromptOk | PromptIconWarning);
        return false;
    }
    wxString path = checked.folder;
    if (!FolderExists(path)) {
        if (refuse(FormatResourceString(IDS_WORK_FOLDER_CREATE, path), PromptYesNo | PromptIconQuestion) != AnswerYes)
            return false;
        if (!CreateFolderPath(path)) {
            refuse(FormatResourceString(IDS_WORK_FOLDER_NOT_CREATED, path), PromptOk | PromptIconError);
            return false;
        }
    }
    // Runs for a folder that was already there and for a new one alike, since existing is not
    // enough for the path to be accepted.
    if (!EnsureFolderPath(path, false)) {
        refuse(FormatResourceString(IDS_WORK_FOLDER_UNUSABLE, path), PromptOk | PromptIconError);
        return false;
    }
    *folder = path;
    return true;
}

// Runs each time the user turns to another page and again on OK, so it must bear being repeated.
// False keeps the page in front with the record unchanged.
bool PreferencesPage541::Leave()
{
    int minutes = 0;
    if (!ReadMinutes(&minutes))
        return false;
    std::array<int64_t, kDurationCount> durations{};
    for (size_t index = 0; index < m_durations.size(); ++index) {
        const std::optional<int64_t> read = m_durations[index]->Read();
        if (!read)
            return false;
        durations[index] = *read;
    }
    // The folder comes last because reading it may ask a question and create something on disk; a
    // refused number ends the attempt before that.
    wxString folder;
    if (!ReadFolder(&folder))
        return false;

    GeneralSettings& general = m_settings.general;
    // FindWindow gives null for an unknown id and the cast checks nothing, so each id passed here
    // must belong to a check box made by AddCheck.
    const auto checked = [this](int id) { return static_cast<wxCheckBox*>(FindWindow(id))->GetValue(); };
    general.workFolder = folder;
    general.autoSaveEnabled = m_autoSave->GetValue() ? 1 : 0;
    general.autoSaveMinutes = minutes;
    general.showHints = checked(IDC_SHOW_HINTS) ? 1 : 0;
    general.option1212 = checked(IDC_CHECK_MEDIA) ? 1 : 0;
    general.option1142 = checked(IDC_PLAY_ADDED) ? 1 : 0;
    general.option1143 = checked(IDC_ASK_REPLACE) ? 1 : 0;
    // Stored the other way round: a ticked box writes 0, which matches the test for 0 in the
    // constructor.
    general.option1918Inverse = checked(IDC_THUMBNAILS) ? 0 : 1;
    general.option1919 = checked(IDC_SNAP_EDGES) ? 1 : 0;
    const auto word = static_cast<uint32_t>(general.optionWord);
    // The bits above the low 24 survive in each case: 0x01000003 becomes 0x01FFFFFF when ticked
    // and 0x01000000 when cleared. Undetermined leaves the word alone, so a mix of notices is
    // kept.
    switch (m_allNotices->Get3StateValue()) {
    case wxCHK_CHECKED: general.optionWord = static_cast<int>(word | kNoticeBits); break;
    case wxCHK_UNCHECKED: general.optionWord = static_cast<int>(word & ~kNoticeBits); break;
    case wxCHK_UNDETERMINED: break;
    }
    for (size_t index = 0; index < durations.size(); ++index)
        StoreDuration(general, static_cast<int>(index), durations[index]);
    return true;
}
