/*
 * Lets the user pick a frame size from a list or type its two sides, and writes the outcome into
 * the caller's record on OK. The DimensionsChoice member holds the state and the rules; the dialog
 * passes picks, typing and loss of focus to it and copies its answers back into the controls. The
 * side edits are refreshed with ChangeValue, which sends no event, so a refresh does not come back
 * as typing. List entries are known by number, and both sides must count them alike.
 */
#include "ui/dialogs/ProjectDimensionsDialog.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/valtext.h>

#include "document/output/OutputSize.h"
#include "document/assets/PresetList.h"
#include "document/assets/PresetListPicture.h"
#include "document/settings/ProjectDimensions.h"
#include "platform/files/UserFolders.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/toolkit/services/HelpSystem.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/toolkit/controls/IconComboBox.h"

namespace {

// Consecutive string ids from the first label on, so the order must match the string table.
enum DimensionsLabel {
    kDimensionsFrameSize = IDS_DIMENSIONS_FIRST_LABEL,
    kDimensionsWidth,
    kDimensionsHeight,
    kDimensionsPixels,
    kDimensionsKeepAspect,
    kDimensionsFollow,
    kDimensionsScale,
};

constexpr int kPictureSide = 24;
constexpr int kLongestSide = 4; // characters of a side's edit

// The size a preset produces: its output group's size, or the source clips' for a
// preset that keeps the source size.
FrameSize PresetSize(const PresetEntry& preset, FrameSize sourceSize)
{
    // Both sides start at 0 and a size counts only when both end up above 0; 0 by 720 would still
    // give the source size.
    int width = 0, height = 0;
    ComputeOutputSize(preset.Settings().output.format, nullptr, &width, &height);
    return width > 0 && height > 0 ? FrameSize{width, height} : sourceSize;
}

// Keeps the order of the preset list, so an entry number below the preset count means the same
// preset here and in the combo box.
std::vector<DimensionsPreset> PresetSizes(const PresetList& presets, FrameSize sourceSize)
{
    std::vector<DimensionsPreset> sizes;
    for (int index = 0; index < presets.GetCount(); ++index) {
        const PresetEntry& preset = *presets.GetAt(index);
        sizes.push_back({preset.GetName(), PresetSize(preset, sourceSize)});
    }
    return sizes;
}

// Decodes the preset's picture and scales it to a 24 by 24 square whatever its shape. A preset
// without a picture, or with bytes that do not decode, gives an empty bitmap.
wxBitmap PresetPicture(const PresetEntry& preset)
{
    const PictureImage* picture = PresetListPicture(preset);
    if (!picture)
        return wxBitmap();
    const std::vector<uint8_t> png = picture->ToPngBytes();
    // wxImage reads PNG only once a handler is registered, and it takes ownership of the handler.
    // The test keeps another from being added for each preset.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // The stream reads from the vector without copying it, so the bytes must stay alive until the
    // image is loaded.
    wxMemoryInputStream stream(png.data(), png.size());
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image.Rescale(kPictureSide, kPictureSide, wxIMAGE_QUALITY_HIGH)) : wxBitmap();
}

wxString SizeText(FrameSize size)
{
    return FormatResourceString(IDS_DIMENSIONS_SIZE, size.width, size.height);
}

} // namespace

ProjectDimensionsDialog::ProjectDimensionsDialog(wxWindow* parent, ProjectDimensions& dimensions,
                                                 const PresetList& presets, FrameSize sourceSize,
                                                 bool specialRecordings)
    : DialogBase(parent, IDD_PROJECT_DIMENSIONS, LoadResourceString(IDS_DIMENSIONS_TITLE)),
      m_dimensions(dimensions), m_choice(PresetSizes(presets, sourceSize), sourceSize, specialRecordings)
{
    // The choice has to be started from the record before FillSizes, ShowSize and UpdateEnabling
    // ask it for their values further down.
    m_choice.Start(dimensions);

    auto* heading = new wxStaticText(this, IDC_DIMENSIONS_HEADING, LoadResourceString(IDS_DIMENSIONS_HEADING));
    heading->SetFont(heading->GetFont().Bold().Scaled(1.2f));
    ContentSizer()->Add(heading);
    ContentSizer()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(IDS_DIMENSIONS_SUBHEADING)),
                        wxSizerFlags().Border(wxBOTTOM, Margin));

    m_sizes = new TextIconComboBox(this, IDC_DIMENSIONS_COMBO, wxDefaultPosition, wxSize(FromDIP(380), -1));
    ContentSizer()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kDimensionsFrameSize)));
    ContentSizer()->Add(m_sizes, wxSizerFlags().Expand().Border(wxBOTTOM, Margin));
    // The entries get only their pictures here; FillSizes supplies names and sizes later.
    for (int index = 0; index < presets.GetCount(); ++index) {
        m_sizes->AddString(wxString());
        m_sizes->SetImage(index, PresetPicture(*presets.GetAt(index)));
    }
    // Two entries without a picture follow the presets: with 5 presets they are numbers 5 and 6.
    // FillSizes sets text by entry number, so the combo box needs an entry for each one the choice
    // counts.
    m_sizes->AddString(wxString());
    m_sizes->AddString(wxString());
    if (presets.GetCount() > 0)
        m_sizes->SetGroupEnd(presets.GetCount() - 1, true);

    // The filter takes typed digits, and with the four-character limit below the largest side is
    // 9999.
    wxTextValidator digits(wxFILTER_DIGITS);
    m_width = new wxTextCtrl(this, IDC_DIMENSIONS_WIDTH, wxString(), wxDefaultPosition, wxSize(FromDIP(64), -1), 0,
                             digits);
    m_height = new wxTextCtrl(this, IDC_DIMENSIONS_HEIGHT, wxString(), wxDefaultPosition, wxSize(FromDIP(64), -1), 0,
                              digits);
    for (wxTextCtrl* edit : {m_width, m_height})
        edit->SetMaxLength(kLongestSide);
    m_keepAspect = new wxCheckBox(this, IDC_DIMENSIONS_KEEP_ASPECT, LoadResourceString(kDimensionsKeepAspect));
    auto* sides = new wxBoxSizer(wxHORIZONTAL);
    const auto addSide = [&](int labelId, wxTextCtrl* edit) {
        sides->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)),
                   wxSizerFlags().CenterVertical().Border(wxRIGHT, 4));
        sides->Add(edit, wxSizerFlags().CenterVertical().Border(wxRIGHT, Margin));
    };
    addSide(kDimensionsWidth, m_width);
    addSide(kDimensionsHeight, m_height);
    sides->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kDimensionsPixels)),
               wxSizerFlags().CenterVertical().Border(wxRIGHT, 2 * Margin));
    sides->Add(m_keepAspect, wxSizerFlags().CenterVertical());
    ContentSizer()->Add(sides, wxSizerFlags().Border(wxBOTTOM, Margin));

    m_smallerNote = new wxStaticText(this, IDC_DIMENSIONS_SMALLER_NOTE, LoadResourceString(IDS_DIMENSIONS_SMALLER_TIP));
    m_smallerNote->SetToolTip(LoadResourceString(IDS_DIMENSIONS_SMALLER_TIP));
    // wxRB_GROUP opens the pair; the scale button is created right after it without the flag and
    // so joins the same group.
    m_follow = new wxRadioButton(this, IDC_DIMENSIONS_FOLLOW, LoadResourceString(kDimensionsFollow),
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_scale = new wxRadioButton(this, IDC_DIMENSIONS_SCALE, LoadResourceString(kDimensionsScale));
    ContentSizer()->Add(m_smallerNote, wxSizerFlags().Border(wxBOTTOM, 4));
    ContentSizer()->Add(m_follow, wxSizerFlags().Border(wxLEFT | wxBOTTOM, 4));
    ContentSizer()->Add(m_scale, wxSizerFlags().Border(wxLEFT, 4));
    (dimensions.mode == 2 ? m_scale : m_follow)->SetValue(true);

    // Never confirmed: the dimensions must be chosen, so there is no way out but OK.
    const bool cancellable = dimensions.confirmed != 0;
    FinishLayout(wxOK | wxHELP | (cancellable ? wxCANCEL : 0));
    if (!cancellable) {
        // Leaving out the Cancel button is not enough, as Esc and the window's close box would
        // still end the dialog.
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
            if (event.CanVeto())
                event.Veto();
        });
    }

    // The first fill comes before the handlers are bound, so it cannot be taken for input by the
    // user.
    FillSizes();
    ShowSize();
    UpdateEnabling();
    m_sizes->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) { SelectEntry(event.GetSelection()); });
    m_width->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnTyped(true); });
    m_height->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnTyped(false); });
    // Skip passes the event on, because the native edit needs the focus change for its own
    // handling.
    m_width->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        LeaveEdit(true);
        event.Skip();
    });
    m_height->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        LeaveEdit(false);
        event.Skip();
    });
    m_keepAspect->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_choice.SetKeepAspect(m_keepAspect->GetValue()); });
    CloseOnOkWhen([this] { return Confirm(); });
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) { HelpSystem(GetShippedDataFolder() + "help").ShowContext(kDimensionsHelpTopic); }, wxID_HELP);
}

// Rewrites the text of the existing entries without adding any. It runs again after an edit is
// left, since a typed size can change what the choice reports and which entry is selected.
void ProjectDimensionsDialog::FillSizes()
{
    for (int entry = 0; entry < m_choice.EntryCount(); ++entry) {
        const FrameSize size = m_choice.EntrySize(entry);
        m_sizes->SetString(static_cast<unsigned>(entry), m_choice.EntryName(entry));
        // An entry without a usable size gets an empty description instead of zeros.
        m_sizes->SetDescription(entry, size.width > 0 && size.height > 0 ? SizeText(size) : wxString());
    }
    m_sizes->SetSelection(m_choice.SelectedEntry());
}

// SetValue would send a text event here and run OnTyped as though the user had typed each side.
void ProjectDimensionsDialog::ShowSize()
{
    const FrameSize size = m_choice.Size();
    m_width->ChangeValue(wxString::Format("%d", size.width));
    m_height->ChangeValue(wxString::Format("%d", size.height));
}

// Takes over the enabling and, where the choice names one of the two radio buttons, checks it. Any
// other value leaves the user's pick as it is.
void ProjectDimensionsDialog::UpdateEnabling()
{
    const DimensionsChoice::Enabling enabling = m_choice.GetEnabling();
    m_smallerNote->Enable(enabling.smaller);
    m_scale->Enable(enabling.smaller);
    m_follow->Enable(enabling.followActivity);
    if (enabling.checkedRadio == IDC_DIMENSIONS_FOLLOW)
        m_follow->SetValue(true);
    else if (enabling.checkedRadio == IDC_DIMENSIONS_SCALE)
        m_scale->SetValue(true);
}

// Size and selection are read back from the choice after the pick, so the controls show what it
// made of the entry. The tick for the proportions is cleared with each pick.
void ProjectDimensionsDialog::SelectEntry(int entry)
{
    m_choice.SelectEntry(entry);
    m_keepAspect->SetValue(false);
    ShowSize();
    m_sizes->SetSelection(m_choice.SelectedEntry());
    UpdateEnabling();
}

// Empty or unreadable text counts as 0, which the choice then judges like any other side.
int ProjectDimensionsDialog::EditValue(const wxTextCtrl* edit) const
{
    long value = 0;
    return edit->GetValue().ToLong(&value) ? static_cast<int>(value) : 0;
}

// Hands the typed side to the choice at each change. A returned value belongs to the other side
// and goes into the other edit; without one that edit stays. Nothing is refused here, since typing
// 1920 has to pass through 1.
void ProjectDimensionsDialog::OnTyped(bool width)
{
    const std::optional<int> other = width ? m_choice.TypeWidth(EditValue(m_width))
                                           : m_choice.TypeHeight(EditValue(m_height));
    if (other)
        (width ? m_height : m_width)->ChangeValue(wxString::Format("%d", *other));
}

// The choice answers with 0 or with the id of a message. After a refusal the list and the enabling
// stay as they were.
void ProjectDimensionsDialog::LeaveEdit(bool width)
{
    wxTextCtrl* edit = width ? m_width : m_height;
    const int refusal = width ? m_choice.LeaveWidth(EditValue(m_width)) : m_choice.LeaveHeight(EditValue(m_height));
    if (refusal != 0) {
        HintWindow& hint = GetHintWindow();
        const wxRect rect = edit->GetScreenRect();
        hint.SetOffset(15, 15);
        // The hint is placed from the middle of the edit: one at x 100 and 64 wide gives 132, with
        // the offset of 15 set apart from that.
        hint.SetPosition(rect.x + rect.width / 2, rect.y + rect.height / 2);
        hint.ShowText(edit, wxString(), FormatResourceString(refusal, DimensionsChoice::kSmallestSide), 3000);
        // The focus is still moving while this event runs, so setting it back waits until the
        // event is done. The pointer is captured by value because the local variable is gone by
        // then.
        CallAfter([edit] { edit->SetFocus(); });
        return;
    }
    FillSizes();
    UpdateEnabling();
}

// Judges both sides again, because OK can be reached from the keyboard while an edit still has the
// focus. The first refusal ends the checks, and the record is written only when the choice returns
// a result.
bool ProjectDimensionsDialog::Confirm()
{
    int refusal = m_choice.LeaveWidth(EditValue(m_width));
    if (refusal == 0)
        refusal = m_choice.LeaveHeight(EditValue(m_height));
    std::optional<DimensionsChoice::Result> result;
    if (refusal == 0)
        result = m_choice.Confirm(m_follow->GetValue(), &refusal);
    // Covers a refused side and a refused choice alike, as the result is empty in both. The width
    // gets the focus for its own message, the height for the rest.
    if (!result) {
        GetUserPrompt().Ask(FormatResourceString(refusal, DimensionsChoice::kSmallestSide), PromptOk | PromptIconWarning);
        (refusal == IDS_DIMENSIONS_WIDTH_TOO_SMALL ? m_width : m_height)->SetFocus();
        return false;
    }
    m_dimensions.name = result->name;
    m_dimensions.isCustom = result->isCustom ? 1 : 0;
    m_dimensions.width = static_cast<uint32_t>(result->size.width);
    m_dimensions.height = static_cast<uint32_t>(result->size.height);
    // The constructor reads this back, where 2 selects the scale button.
    m_dimensions.mode = result->resizeChoice;
    // From now on the dialog offers Cancel for this record.
    m_dimensions.confirmed = 1;
    return true;
}
