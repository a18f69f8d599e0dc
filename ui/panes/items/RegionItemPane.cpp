/*
 * Builds the form for one region item and writes each accepted change straight into the model's
 * record, which Item() finds anew by id. BeginEdit opens an edit with either a draft or a snapshot
 * to go back to, and LoadControls fills the form with m_loading set so that handlers ignore it. A
 * change handler calls BeginChange first, looks the item up again, writes, and marks the item
 * changed; the timer turns that mark into a report through the notifier. A drag in the preview
 * tells the host directly instead. Commit, Cancel and hiding the pane finish in EndEdit, which
 * needs any draft to be kept or dropped beforehand.
 */
#include "ui/panes/items/RegionItemPane.h"

#include <limits>

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/richtext/RichText.h"
#include "document/richtext/RichTextToRtf.h"
#include "model/overlays/RegionItemCollection.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/view/RegionSelectionView.h"
#include "resources/StringTable.h"
#include "ui/editors/RichTextCtrl.h"
#include "ui/editors/RichTextEditor.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/hosts/RegionItemHost.h"
#include "ui/panes/items/ComposedFrameSize.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr int kStrRegionTitle = 910501;
constexpr int kStrRegionName = 910502;
constexpr int kStrRegionBackColour = 910503;
constexpr int kStrRegionUsePicture = 910504;
constexpr int kStrRegionBrowseTitle = 910505;
constexpr int kStrRegionPictureFilter = 241;
constexpr int kStrRegionNewName = 910506;
constexpr int kStrRegionNewText = 910507;
constexpr int kStrRegionPictureUnusable = 910508;
constexpr int kStrRegionAnnounce = 910509;
constexpr int kStrRegionCommit = 910510;
constexpr int kStrRegionCancel = 910511;
constexpr int kStrRegionUndoAdd = 910512;
constexpr int kStrRegionUndoEdit = 910513;
constexpr int kRegionTimerId = 15360;
constexpr int kRegionHintMs = 4000;
// Room for a few lines of the region's text, however low the pane.
constexpr int kMinTextHeight = 96;
// The step of a drag on the preview, which no control of the pane makes.
constexpr int kRegionDragStep = -1;

// Item colours hold red in the low byte, so 0x00996633 gives red 0x33, green 0x66, blue 0x99.
RgbColour RgbOfItemColour(uint32_t colour)
{
    const wxColour wx(colour); // 0x00BBGGRR, red in the low byte
    return {wx.Red(), wx.Green(), wx.Blue()};
}

// The inverse of RgbOfItemColour: red 0x33, green 0x66, blue 0x99 gives 0x00996633.
uint32_t ItemColourOfRgb(RgbColour colour)
{
    return wxColour(colour.red, colour.green, colour.blue).GetRGB();
}

} // namespace

RegionItemPane::RegionItemPane(wxWindow* parent) : PaneFormView(parent), m_timer(this, kRegionTimerId)
{
    GetHeader().CreateTitle();
    GetHeader().SetTitle(kStrRegionTitle);
    SetKeepChildrenBelowHeader(false);

    // In a low pane the fields scroll rather than squeeze the text to nothing.
    auto* body = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    // A horizontal rate of 0 leaves vertical scrolling only, so the fields are fitted to the
    // pane's width.
    body->SetScrollRate(0, FromDIP(10));
    m_name = new wxTextCtrl(body, IdName);
    m_name->SetMaxLength(kMaxNameLength);
    m_backColourButton = new ColourSwatchButton(body, IdBackColour);
    m_usePictureBox = new wxCheckBox(body, IdUsePicture, LoadResourceString(kStrRegionUsePicture));
    m_picturePath = new wxTextCtrl(body, IdPicturePath, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxTE_PROCESS_ENTER);
    auto* browse = new wxBitmapButton(body, IdBrowse, wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_BUTTON,
                                                                                FromDIP(wxSize(16, 16))));
    m_editor = new RichTextEditor(body, IdEditor);
    m_editor->SetOwner(this);
    // The width is left free with -1. The minimum must be set before SetSizeHints below, which
    // works out the whole editor's minimum from its children.
    m_editor->Edit().SetMinSize(wxSize(-1, FromDIP(kMinTextHeight)));
    m_editor->GetSizer()->SetSizeHints(m_editor);
    auto* commit = new wxButton(body, IdCommit, LoadResourceString(kStrRegionCommit));
    auto* cancel = new wxButton(body, IdCancel, LoadResourceString(kStrRegionCancel));

    // Two rows of fields above the editor keep room for its text in a low pane.
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(body, wxID_ANY, LoadResourceString(kStrRegionName)), 0, wxALIGN_CENTER_VERTICAL);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(m_name, 1, wxALIGN_CENTER_VERTICAL);
    nameRow->Add(new wxStaticText(body, wxID_ANY, LoadResourceString(kStrRegionBackColour)), 0,
                 wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 8);
    nameRow->Add(m_backColourButton, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(nameRow, 1, wxEXPAND);
    grid->Add(m_usePictureBox, 0, wxALIGN_CENTER_VERTICAL);
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    pathRow->Add(m_picturePath, 1, wxALIGN_CENTER_VERTICAL);
    pathRow->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pathRow->Add(commit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    pathRow->Add(cancel, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    grid->Add(pathRow, 1, wxEXPAND);

    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    fields->Add(m_editor, 1, wxEXPAND | wxALL, 4);
    body->SetSizer(fields);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(&GetHeader(), 0, wxEXPAND);
    column->Add(body, 1, wxEXPAND);
    SetSizer(column);

    m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        RegionItem* item = Item();
        if (m_loading || !item || item->name == m_name->GetValue())
            return;
        BeginChange(IdName);
        // The pointer from before BeginChange is not used again: recording an undo point goes out
        // to the host, and the record may be another one afterwards.
        if ((item = Item()))
            item->name = m_name->GetValue();
        Changed();
    });
    // Typing into one control is one undo step; the step ends where the focus leaves.
    const auto closeStep = [this](wxFocusEvent& event) {
        // Skipping lets the control do its own work on losing the focus.
        event.Skip();
        m_stepControl = 0;
    };
    m_name->Bind(wxEVT_KILL_FOCUS, closeStep);
    m_editor->Edit().Bind(wxEVT_KILL_FOCUS, closeStep);
    m_usePictureBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (!Item())
            return;
        BeginChange(IdUsePicture);
        // Clearing the box empties the stored path but leaves the text field alone, so ticking it
        // again brings the same path back.
        m_usePicture = m_usePictureBox->GetValue();
        if (RegionItem* item = Item())
            item->picturePath = m_usePicture ? m_picturePath->GetValue() : wxString();
        // Closes the step at once, so that each tick is undone on its own instead of joining the
        // one before.
        m_stepControl = 0;
        Changed();
    });
    m_picturePath->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        // When the focus goes to the browse button the typed path is left unstored, so that no
        // undo step or hint about an unusable picture comes just before the file dialog.
        if (event.GetWindow() != FindWindow(IdBrowse))
            StorePicturePath();
    });
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    Bind(EVT_COLOUR_SWATCH_CHANGED, [this](wxCommandEvent&) { SetBackColour(ItemColourOfRgb(m_backColourButton->Colour())); },
         IdBackColour);
    commit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Commit(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); });
    Bind(wxEVT_TIMER, &RegionItemPane::OnTimer, this, kRegionTimerId);
    Bind(EVT_REGION_ITEM_CHANGED, &RegionItemPane::OnItemChangedReport, this);
    Bind(EVT_REGION_VIEW, &RegionItemPane::OnRegionView, this);
    Bind(wxEVT_CHAR_HOOK, &RegionItemPane::OnCharHook, this);
    // No model source is set yet, so Item() is null and this only paints the editor's background;
    // no undo step is made.
    SetBackColour(m_backColour);
}

// The timer stops first so that no new worker starts. The editor is a child window destroyed
// later, by the base class, and must not call an owner that is half gone. The join makes sure that
// no worker still queues an event to this pane.
RegionItemPane::~RegionItemPane()
{
    m_timer.Stop();
    m_editor->SetOwner(nullptr);
    m_notifier.Join();
}

RegionItemCollection* RegionItemPane::Regions() const
{
    TimelineModel* model = Model();
    return model ? &model->GetRegionItems() : nullptr;
}

// Null when there is no model, no current item, or no item of that id any more. The pointer is
// good only until something may replace the model or remove the item, so callers fetch it again
// after BeginChange.
RegionItem* RegionItemPane::Item() const
{
    RegionItem* item = nullptr;
    RegionItemCollection* regions = Regions();
    if (!regions || m_itemId < 0 || !regions->FindItem(m_itemId, &item))
        return nullptr;
    return item;
}

void RegionItemPane::FrameSize(int* width, int* height) const
{
    GetComposedFrameSize(Model(), width, height);
}

void RegionItemPane::AttachRegionView(RegionSelectionView* view)
{
    m_regionView = view;
    if (view)
        view->AddListener(this);
}

// With m_itemId at -1, Item() returns null, and the change handlers and the timer tick then do
// nothing.
void RegionItemPane::SetEditMode(bool ignoreText)
{
    m_ignoreTextChanges = ignoreText;
    m_itemId = -1;
}

// The state lives in the model's collection, not in the pane, so it has to be set again when the
// model is replaced. The edit view is handed over only while editing and cleared afterwards.
void RegionItemPane::SetEditing(bool editing)
{
    if (RegionItemCollection* regions = Regions()) {
        regions->SetEditing(editing);
        regions->SetEditView(editing ? m_regionView : nullptr);
    }
}

// Prepares the item, then sets the pane's state, then fills the controls, in that order, since
// LoadControls works on the item that m_itemId names. For -1 a draft is built and put into the
// collection; otherwise a snapshot of the existing item is kept for Cancel.
int RegionItemPane::BeginEdit(int id, bool announce)
{
    m_timer.Start(kNotifyIntervalMs);
    const RegionItemDefaults* defaults = m_host ? m_host->GetRegionDefaults() : nullptr;
    SetEditing(true);
    RegionItemCollection* regions = Regions();
    if (!regions)
        return -1;
    int frameWidth = 0, frameHeight = 0;
    FrameSize(&frameWidth, &frameHeight);
    bool resetRect = false;
    if (id == -1) {
        std::unique_ptr<RegionItem> item = regions->CreateItem();
        item->id = regions->NewItemId();
        item->isNew = 1;
        // Without a usable composed size the draft keeps the frame size it was created with.
        if (frameWidth > 0 && frameHeight > 0) {
            item->frameWidth = frameWidth;
            item->frameHeight = frameHeight;
        }
        item->left = item->top = kNewItemInset;
        // The inset comes off both sides: in a frame 1920 wide the item starts at 16 and is 1920 -
        // 32 = 1888 wide, ending at 1904.
        item->width = static_cast<float>(item->frameWidth - 2 * kNewItemInset);
        item->height = static_cast<float>(item->frameHeight - 2 * kNewItemInset);
        if (defaults) {
            item->backColour = defaults->backColour;
            item->textColour = defaults->textColour;
        }
        // The number counts the items that are not reserved, plus this one, which is not added
        // yet: with 5 items of which 2 are reserved the name gets 4.
        item->name = FormatResourceString(kStrRegionNewName, regions->GetItemCount() - regions->GetReservedCount() + 1);
        item->richText = RichTextToRtf(RichText::FromPlainText(LoadResourceString(kStrRegionNewText)));
        // Taken now, because the item is moved into the collection just below.
        id = item->id;
        // A draft until the user keeps it: the preview shows it, the undo history does
        // not know it, and leaving it any other way takes it away again.
        if (!regions->AddItem(std::move(item)))
            return -1;
        m_creatingNew = true;
        // A draft has nothing to go back to: Cancel removes it instead of restoring it.
        m_undoCopy.reset();
    } else {
        RegionItem* item = nullptr;
        if (!regions->FindItem(id, &item))
            return -1;
        // An item stored for another frame size, say 1280 by 720 in a project now 1920 by 1080,
        // takes the new size, and its rectangle is then replaced through CoverFrame, as it was
        // measured in the old frame.
        if (frameWidth > 0 && frameHeight > 0 && (frameWidth != item->frameWidth || frameHeight != item->frameHeight)) {
            item->frameWidth = frameWidth;
            item->frameHeight = frameHeight;
            resetRect = true;
        }
        // Copied after the frame size was brought up to date, so that this adjustment does not
        // count as an edit by the user.
        m_undoCopy = *item;
        m_creatingNew = false;
    }
    m_itemId = id;
    m_announce = announce;
    m_stepControl = 0;
    RegionItem* item = Item();
    // The snapshot is renewed along with the item. Otherwise Cancel would see the corrected
    // rectangle as a change, record an undo step and put the old rectangle back.
    if (resetRect || item->HasUnusableRect()) {
        item->CoverFrame();
        if (m_undoCopy)
            *m_undoCopy = *item;
    }
    LoadControls(*item);
    // The preview shows the item at once, a new one as much as an edited one.
    if (m_host)
        m_host->OnRegionItemChanged(id);
    return id;
}

// Fills the form from the item without storing anything. ChangeValue sends no text event, and
// m_loading makes the handlers for the name, the text and the background colour ignore whatever
// the other calls set off.
void RegionItemPane::LoadControls(const RegionItem& item)
{
    m_loading = true;
    m_name->ChangeValue(item.name);
    m_picturePath->ChangeValue(item.picturePath);
    m_backColour = item.backColour;
    m_backColourButton->SetColour(RgbOfItemColour(item.backColour));
    m_editor->Edit().SetBackgroundColour(wxColour(item.backColour));
    m_usePicture = !item.picturePath.empty();
    m_usePictureBox->SetValue(m_usePicture);
    // Without RTF there is no formatting to take over, so the default face and the item's own text
    // colour are used.
    if (item.richText.empty()) {
        m_editor->ResetFormat(RichTextEditor::DefaultFace());
        m_editor->ColourButton().SetColour(RgbOfItemColour(item.textColour));
    } else {
        m_editor->SetRtf(item.richText);
    }
    m_editor->UpdateToolStates();
    m_editor->Edit().Refresh();
    // Read back only after the text is loaded, as the baseline for OnTextChanged. A baseline from
    // the item shown before would make the next text event look like an edit.
    m_shownText = EditorText();
    m_loading = false;
    ShowRegion(item);
}

// The view takes whole pixels, so fractions are cut off: a left of 16.7 is shown at 16. The stored
// item keeps its fraction until a drag replaces it.
void RegionItemPane::ShowRegion(const RegionItem& item)
{
    if (!m_regionView)
        return;
    m_regionView->SetAspectRatio(item.frameWidth, item.frameHeight);
    m_regionView->SetFrameRect({static_cast<int>(item.left), static_cast<int>(item.top), static_cast<int>(item.width),
                                static_cast<int>(item.height)});
}

// Must be called before the record is written, so that the undo point holds the old state. Typing
// three letters into the name records one point: the first letter sets m_stepControl to IdName and
// the next two return early, until the lost focus sets it back to 0. A control of 0 does not match
// an open step.
void RegionItemPane::BeginChange(int control)
{
    if (control != 0 && control == m_stepControl)
        return;
    // A draft's changes go into the project with it, as one step.
    if (m_host && Item() && !m_creatingNew)
        m_host->RecordUndoPoint(LoadResourceString(kStrRegionUndoEdit));
    m_stepControl = control;
}

// Turns the draft into a kept item. The order is copy, remove, record, add: undoing the step then
// leads to a project that does not hold the item.
void RegionItemPane::KeepDraft()
{
    if (!m_creatingNew)
        return;
    m_creatingNew = false;
    RegionItemCollection* regions = Regions();
    const RegionItem* item = Item();
    if (!regions || !item || !m_host)
        return;
    // The step is taken of the project without the draft, which then joins it.
    auto kept = std::make_unique<RegionItem>(*item);
    // The copy above must come first, since item points at the record that goes here.
    regions->RemoveItem(m_itemId);
    m_host->RecordUndoPoint(LoadResourceString(kStrRegionUndoAdd));
    // Asked for again, because the collection from before the undo point may no longer be the
    // current one.
    if ((regions = Regions()))
        regions->AddItem(std::move(kept));
}

// Does nothing for an existing item. It has to run before EndEdit, which forgets the id.
void RegionItemPane::DropDraft()
{
    if (RegionItemCollection* regions = Regions(); regions && m_creatingNew && m_itemId >= 0)
        regions->RemoveItem(m_itemId);
}

// Painting the editor and noting the colour happen even without an item, which the constructor
// relies on. The record and the undo history are touched only when an item is being edited and its
// colour really differs.
void RegionItemPane::SetBackColour(uint32_t colour)
{
    m_backColour = colour;
    m_editor->Edit().SetBackgroundColour(wxColour(colour));
    m_editor->Edit().Refresh();
    if (m_loading || !Item() || Item()->backColour == colour)
        return;
    BeginChange(IdBackColour);
    if (RegionItem* item = Item())
        item->backColour = colour;
    m_stepControl = 0;
    Changed();
}

// An empty path means no picture and passes. Any other path is tested by loading the whole image,
// so the call costs as much as reading the file.
bool RegionItemPane::IsPictureUsable(const wxString& path)
{
    if (path.empty())
        return true;
    wxImage image;
    {
        // Keeps wxWidgets from reporting the failed load in its own log window; the hint below
        // tells the user instead.
        const wxLogNull quiet;
        if (image.LoadFile(path) && image.IsOk())
            return true;
    }
    HintWindow& hint = GetHintWindow();
    // A hint already on screen is left as it is, so repeated checks do not restart it.
    if (!hint.IsShown())
        hint.ShowText(m_picturePath, wxString(), FormatResourceString(kStrRegionPictureUnusable, path), kRegionHintMs);
    return false;
}

// Takes the typed path into the record if it is new and the picture loads. An unusable path stays
// in the text field but does not reach the record, which is why Commit checks the field again.
void RegionItemPane::StorePicturePath()
{
    RegionItem* item = Item();
    const wxString path = m_picturePath->GetValue();
    if (!item || item->picturePath == path || !IsPictureUsable(path))
        return;
    BeginChange(IdPicturePath);
    if ((item = Item()))
        item->picturePath = path;
    m_usePicture = !path.empty();
    // SetValue sends no checkbox event, so storing a path does not open a second undo step.
    m_usePictureBox->SetValue(m_usePicture);
    m_stepControl = 0;
    Changed();
}

void RegionItemPane::OnBrowse()
{
    if (!Item())
        return;
    FileChoice choice;
    choice.title = LoadResourceString(kStrRegionBrowseTitle);
    choice.filter = LoadResourceString(kStrRegionPictureFilter);
    const std::optional<wxString> chosen = GetUserPrompt().ChooseFile(choice);
    // The item is checked again because it may have gone while the dialog was open; a null here
    // would be dereferenced below.
    if (!chosen || !Item())
        return;
    BeginChange(IdBrowse);
    RegionItem* item = Item();
    item->picturePath = *chosen;
    m_stepControl = 0;
    // Reloading the form brings the path field and the picture box in line with the stored path.
    LoadControls(*item);
    Changed();
}

// The stored 0, 1 and 2 become -1, 0 and 1. With no item, or with a stored value outside that
// range, the result is the largest int, which is none of the three placements.
int RegionItemPane::GetPlacement()
{
    const RegionItem* item = Item();
    if (!item || item->textOption < 0 || item->textOption > 2)
        return std::numeric_limits<int>::max();
    return item->textOption - 1;
}

void RegionItemPane::SetPlacement(int value)
{
    if (!Item())
        return;
    BeginChange(RichTextControl::kPlaceMiddle);
    // The reverse of GetPlacement: -1 is stored as 0 and 1 as 2, while any other value counts as
    // the middle, 1.
    if (RegionItem* item = Item())
        item->textOption = value == -1 ? 0 : value == 1 ? 2 : 1;
    m_stepControl = 0;
    Changed();
}

bool RegionItemPane::GetOption()
{
    const RegionItem* item = Item();
    return item && item->textFlag != 0;
}

void RegionItemPane::SetOption(bool on)
{
    if (!Item())
        return;
    BeginChange(RichTextControl::kOption);
    if (RegionItem* item = Item())
        item->textFlag = on ? 1 : 0;
    m_stepControl = 0;
    Changed();
}

// Runs on the editor's reports and stores the text only if it differs from m_shownText. Unlike the
// one-off changes it leaves its undo step open, so that continued typing joins it until the editor
// loses the focus.
void RegionItemPane::OnTextChanged()
{
    if (m_loading || m_ignoreTextChanges || !Item())
        return;
    // Compared with what the editor gave before, not with the stored text, which the
    // editor may write differently without any change by the user.
    std::string text = EditorText();
    if (text == m_shownText)
        return;
    // Copied here because text is moved into the item below.
    m_shownText = text;
    BeginChange(IdEditor);
    if (RegionItem* item = Item())
        item->richText = std::move(text);
    Changed();
}

std::string RegionItemPane::EditorText()
{
    // An empty editor stands for no text at all.
    return m_editor->GetPlainText().empty() ? std::string() : m_editor->GetRtf();
}

// The mark is cleared only when a worker was really started. If the last one is still running,
// Notify returns false and the next tick tries again, so no change is lost. Several changes
// between two ticks become one report.
void RegionItemPane::OnTimer(wxTimerEvent&)
{
    if (m_modified && m_itemId >= 0 && m_notifier.Notify(m_itemId))
        m_modified = false;
}

void RegionItemPane::OnItemChangedReport(wxThreadEvent& event)
{
    // The worker named the item by id: it may have gone since, with an undo.
    const int id = event.GetInt();
    RegionItem* item = nullptr;
    RegionItemCollection* regions = Regions();
    if (m_host && regions && regions->FindItem(id, &item))
        m_host->OnRegionItemChanged(id);
}

// Ignored while the pane is hidden or has no item. A view shown again is given the item's
// rectangle, while an edit in the view goes the other way, into the item, and only when it is
// marked as made by the user.
void RegionItemPane::OnRegionView(wxCommandEvent& event)
{
    RegionItem* item = Item();
    if (!item || !m_regionView || !IsShown())
        return;
    if (event.GetId() == RegionSelectionView::kRegionShownAgain) {
        ShowRegion(*item);
        return;
    }
    if (event.GetId() != RegionSelectionView::kRegionEdited || event.GetInt() != RegionSelectionView::kEditedByUser)
        return;
    const FrameRegion region = m_regionView->CommittedRegion();
    BeginChange(kRegionDragStep);
    // Closed straight away, so that each drag is a step of its own.
    m_stepControl = 0;
    if (!(item = Item()))
        return;
    item->left = static_cast<float>(region.left);
    item->top = static_cast<float>(region.top);
    item->width = static_cast<float>(region.width);
    item->height = static_cast<float>(region.height);
    // Told at once instead of through the timer, so the host does not wait for the next tick.
    if (m_host)
        m_host->OnRegionItemChanged(m_itemId);
}

// Ends the edit and keeps its result. The picture is checked before anything is altered, so a
// refusal leaves the draft, the controls and the editing state as they were.
bool RegionItemPane::Commit()
{
    m_timer.Stop();
    RegionItemDefaults* defaults = m_host ? m_host->GetRegionDefaults() : nullptr;
    const RegionItem* item = Item();
    if (!item)
        return false;
    // The field is checked, not the record, as it may hold a path that StorePicturePath turned
    // down.
    if (m_usePicture && !IsPictureUsable(m_picturePath->GetValue())) {
        m_timer.Start(kNotifyIntervalMs);
        return false;
    }
    // EndEdit sets m_itemId to -1, but the host still has to be told which item changed.
    const int id = m_itemId;
    KeepDraft();
    SetEditing(false);
    if (defaults) {
        // The colours last used become the defaults that BeginEdit gives the next new item.
        defaults->backColour = m_backColour;
        defaults->textColour = ItemColourOfRgb(m_editor->ColourButton().Colour());
    }
    const wxString text = m_announce ? FormatResourceString(kStrRegionAnnounce, id) : wxString();
    const bool announced = m_announce;
    EndEdit();
    if (m_host) {
        m_host->OnRegionItemChanged(id);
        m_host->OnRegionEditFinished(text, !announced);
    }
    return true;
}

// Three cases: with no item left only the pane's state is reset; a draft is removed; an existing
// item is put back to its snapshot. The undo point comes before the restoring, so the user can
// still undo the cancel and get the edits back.
void RegionItemPane::Cancel()
{
    const int id = m_itemId;
    RegionItem* item = Item();
    if (!item) {
        EndEdit();
        return;
    }
    if (m_creatingNew) {
        DropDraft();
        EndEdit();
        if (m_host)
            m_host->OnNewRegionItemCancelled();
        return;
    }
    // An unchanged item is left alone and adds no step to the undo history.
    if (m_undoCopy && !m_undoCopy->SameContent(*item)) {
        if (m_host)
            m_host->RecordUndoPoint(LoadResourceString(kStrRegionUndoEdit));
        if ((item = Item())) {
            *item = *m_undoCopy; // the cache goes with the assignment
            if (item->HasUnusableRect())
                item->CoverFrame();
        }
    }
    const wxString text = m_announce ? FormatResourceString(kStrRegionAnnounce, id) : wxString();
    EndEdit();
    if (m_host) {
        m_host->OnRegionItemChanged(id);
        m_host->OnRegionEditFinished(text, false);
    }
}

// Resets what belongs to the current edit, but neither keeps nor drops a draft; callers do that
// first, while m_itemId still names it. It may be called again with no edit open.
void RegionItemPane::EndEdit()
{
    m_timer.Stop();
    SetEditing(false);
    m_itemId = -1;
    m_undoCopy.reset();
    m_modified = false;
    m_stepControl = 0;
    if (m_regionView && m_regionView->IsActive())
        m_regionView->SetActive(false);
}

void RegionItemPane::ModelReplaced()
{
    if (m_itemId < 0)
        return;
    const RegionItem* item = Item();
    if (!item) {
        EndEdit();
        return;
    }
    // The editing state belongs to the collection, and the new model's collection has not been
    // told yet.
    SetEditing(true);
    // A step opened before the replacement must not swallow the next change, which needs an undo
    // point of its own. The snapshot is kept, so Cancel still leads back to the start of the edit.
    m_stepControl = 0;
    LoadControls(*item);
}

bool RegionItemPane::Show(bool show)
{
    const bool changed = PaneFormView::Show(show);
    // Without a change of visibility nothing is begun or ended, so hiding a hidden pane is
    // harmless to an edit.
    if (!changed)
        return changed;
    if (show) {
        if (const RegionItem* item = Item(); item && m_regionView) {
            ShowRegion(*item);
            // Activated only once the view has the item's rectangle.
            m_regionView->SetActive(true);
        }
    } else if (m_itemId >= 0) {
        // Left for another pane: a draft was not kept, edits of an item were.
        const int id = m_itemId;
        // After Commit or Cancel m_itemId is already -1 and this branch is not reached, so an item
        // just kept is not dropped when the pane is hidden afterwards.
        DropDraft();
        EndEdit();
        if (m_host)
            m_host->OnRegionItemChanged(id);
    }
    return changed;
}

// The hook sees a key before the focused control does, and a key that is not skipped goes no
// further. While a drop-down list is open, Esc and Ctrl+Enter are left to that list and do not end
// the edit.
void RegionItemPane::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    if ((key == WXK_ESCAPE || (enter && event.ControlDown())) && !IsFocusedComboDropped()) {
        if (key == WXK_ESCAPE)
            Cancel();
        else
            Commit();
        return;
    }
    // Both keys store the typed path. Enter stops here, while Tab is passed on so that the focus
    // still moves; the store on the lost focus then finds the path unchanged if it was accepted.
    if ((enter || key == WXK_TAB) && FindFocus() == m_picturePath) {
        StorePicturePath();
        if (enter)
            return;
    }
    event.Skip();
}
