// The overlay object editor's life cycle: building the pane, choosing the object being
// edited, and adding, deleting and pasting objects. The property controls are in
// OverlayEditorDialog_Properties.cpp, the style lists in OverlayEditorDialog_Styles.cpp.
#include "ui/editors/OverlayEditorDialog.h"

#include <algorithm>

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "model/overlays/OverlayObject.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/markers/TimelineMarker.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/view/RegionSelectionView.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/editors/ObjectTimingDialog.h"
#include "ui/editors/OverlayItemList.h"
#include "ui/editors/RichTextEditor.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/editors/core/FadeStep.h"
#include "ui/editors/core/ObjectNumbers.h"
#include "ui/editors/core/OverlayPlacementRules.h"
#include "ui/hosts/OverlayEditorHost.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

constexpr int kListMinHeight = 110;
constexpr int kHintWrapWidth = 260;

wxBitmapButton* MakeIconButton(wxWindow* parent, int id, const wxArtID& art, int tipId)
{
    auto* button = new wxBitmapButton(parent, id, wxArtProvider::GetBitmapBundle(art, wxART_BUTTON, wxSize(16, 16)));
    button->SetToolTip(LoadResourceString(tipId));
    return button;
}

} // namespace

OverlayEditorDialog::OverlayEditorDialog(wxWindow* parent) : PaneFormView(parent), m_applyTimer(this, OverlayEditorControl::kTimer)
{
    GetHeader().SetTitle(EditorString::kPaneTitle);
    SetKeepChildrenBelowHeader(false);
    // The controls come first, as BindHandlers already uses m_list.
    BuildControls();
    BindHandlers();
    LoadStyles();
    LayOut();
}

OverlayEditorDialog::~OverlayEditorDialog()
{
    m_applyTimer.Stop();
    // The text editor holds a pointer to this pane; clearing it keeps the editor from calling a
    // destroyed owner.
    if (m_textEditor)
        m_textEditor->SetOwner(nullptr);
}

void OverlayEditorDialog::BuildControls()
{
    auto* body = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    // A horizontal rate of 0 limits scrolling to the vertical direction.
    body->SetScrollRate(0, 10);
    auto* column = new wxBoxSizer(wxVERTICAL);

    column->Add(BuildSectionBar(body), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 4);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    m_list = new OverlayItemList(body, OverlayEditorControl::kList);
    m_list->SetMinSize(wxSize(-1, FromDIP(kListMinHeight)));
    m_list->SetRenameHandler([this](int id, const wxString& name) { return RenameObject(id, name); });
    listRow->Add(m_list, 1, wxEXPAND);
    auto* buttons = m_listButtons = new wxBoxSizer(wxVERTICAL);
    m_addButton = MakeIconButton(body, OverlayEditorControl::kAddButton, wxART_PLUS, EditorString::kAddObjectTip);
    m_removeButton =
        MakeIconButton(body, OverlayEditorControl::kRemoveButton, wxART_MINUS, EditorString::kRemoveObjectTip);
    m_duplicateButton =
        MakeIconButton(body, OverlayEditorCommand::kDuplicate, wxART_COPY, EditorString::kDuplicateObject);
    for (wxButton* button : {m_addButton, m_removeButton, m_duplicateButton})
        buttons->Add(button, 0, wxBOTTOM | wxRIGHT, 2);
    listRow->Add(buttons, 0, wxLEFT, 4);
    column->Add(listRow, 0, wxEXPAND | wxALL, 4);

    m_noObjectHint = new wxStaticText(body, wxID_ANY, LoadResourceString(EditorString::kNoObjectHint));
    m_noObjectHint->Wrap(FromDIP(kHintWrapWidth));
    column->Add(m_noObjectHint, 0, wxALL, 8);
    m_properties = BuildProperties(body);
    column->Add(m_properties, 0, wxEXPAND | wxALL, 4);
    body->SetSizer(column);
    auto* pane = new wxBoxSizer(wxVERTICAL);
    // The header stands outside the scrolled body, so it stays in view while the properties
    // scroll.
    pane->Add(&GetHeader(), 0, wxEXPAND);
    pane->Add(body, 1, wxEXPAND);
    SetSizer(pane);
}

void OverlayEditorDialog::BindHandlers()
{
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &OverlayEditorDialog::OnListSelection, this);
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, &OverlayEditorDialog::OnListSelection, this);
    // The position of a new object comes from the host, so the button does nothing without one.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_host)
            AddObject(nullptr, m_host->GetCurrentTime(), true, false, false, true);
    }, OverlayEditorControl::kAddButton);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_current)
            DeleteObject(m_current->id, true);
    }, OverlayEditorControl::kRemoveButton);
    // The button shares its id with the duplicate command, so button and menu both end in
    // PasteObject.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PasteObject(); }, OverlayEditorCommand::kDuplicate);
    Bind(wxEVT_MENU, &OverlayEditorDialog::OnCommand, this);
    Bind(wxEVT_CHAR_HOOK, &OverlayEditorDialog::OnCharHook, this);
    Bind(wxEVT_SHOW, &OverlayEditorDialog::OnShow, this);
    Bind(wxEVT_TIMER, &OverlayEditorDialog::OnApplyTimer, this, OverlayEditorControl::kTimer);
}

void OverlayEditorDialog::AttachRegionView(RegionSelectionView* region)
{
    m_region = region;
    if (region) {
        region->AddListener(this);
        Bind(EVT_REGION_VIEW, &OverlayEditorDialog::OnRegionView, this);
    }
}

void OverlayEditorDialog::SetDocument(TimelineModel* model)
{
    // The objects of the old model are gone (or about to go): nothing is written.
    m_applyTimer.Stop();
    // ReleaseCurrentObject is not used here, because it would commit the controls to an object of
    // the old model and clone it. The kept copy goes too, so a paste cannot carry an object over
    // from one model to the next.
    m_current = nullptr;
    m_keptCopy.reset();
    EndFieldEdit();
    if (m_region)
        m_region->SetActive(false);
    m_model = model;
    m_list->SetModel(model);
    m_list->SetColumns();
    m_list->DeleteAllItems();
    RefreshList();
    LayOut();
}

void OverlayEditorDialog::RefreshList()
{
    m_list->Refill();
    m_list->SelectId(m_current ? m_current->id : -1);
}

// Gives null for a negative id, without a model, or when the model does not find the id. The
// object belongs to the model, so the pointer must not be used after its removal or a change of
// document.
OverlayObject* OverlayEditorDialog::FindObject(int id) const
{
    OverlayObject* object = nullptr;
    if (m_model && id >= 0 && Succeeded(m_model->GetOverlayObject(id, &object)))
        return object;
    return nullptr;
}

// Built anew for each call from the current model, so nothing outlives SetDocument; null without a
// model.
std::unique_ptr<OverlayPlacementRules> OverlayEditorDialog::Rules() const
{
    return m_model ? std::make_unique<OverlayPlacementRules>(*m_model) : nullptr;
}

void OverlayEditorDialog::FrameSize(int* width, int* height) const
{
    *width = *height = 0;
    if (m_model)
        m_model->GetFrameSize(width, height);
}

void OverlayEditorDialog::ObjectsChanged()
{
    if (m_host)
        m_host->RefreshPreview();
}

// Records one undo point for a run of edits to the same control of the same object, and must be
// called before the value changes. Two calls for control 5 followed by one for control 6 on one
// object record two points, as the second call returns early.
void OverlayEditorDialog::BeginFieldEdit(int id)
{
    if (!m_current || (id == m_undoControl && m_current->id == m_undoObject))
        return;
    if (m_host)
        m_host->RecordUndoPoint(LoadResourceString(EditorString::kEditObjectUndo));
    m_undoControl = id;
    m_undoObject = m_current->id;
}

// Moves editing to the object with this id, or to none when the id is negative or unknown. The old
// object is released first, then the new one is loaded into the text editor, the region view and
// the property controls. For the object already being edited nothing happens, not even the seek.
void OverlayEditorDialog::SelectObject(int id, bool seek)
{
    // Refilling the list and the controls can raise events that lead back here; the flag turns
    // such nested calls away.
    if (m_selecting)
        return;
    m_selecting = true;
    if (!m_current || m_current->id != id) {
        // Has to run while m_current is still the old object, because it commits the controls to
        // it.
        ReleaseCurrentObject();
        m_list->Refill();
        m_list->SelectId(id);
        if (OverlayObject* object = id >= 0 ? FindObject(id) : nullptr) {
            m_current = object;
            SelectStyleOfCurrent();
            // Raised only while the text is loaded, so that a change handler can tell loading from
            // typing.
            m_loadingText = true;
            m_textEditor->SetRtf(object->richText);
            m_loadingText = false;
            if (m_region) {
                int width = 0, height = 0;
                FrameSize(&width, &height);
                m_region->SetAspectRatio(width, height);
                m_region->keepAspect = object->keepAspect;
                // An object that takes its size from its content can be moved in the frame but not
                // resized there.
                m_region->moveOnly = object->sizeFromContent;
                m_region->SetActive(true);
            }
            ShowRectangle(ObjectRectInPixels());
            // ReleaseCurrentObject clears these two marks again.
            object->selected = true;
            object->editState = 1;
            UpdateControls(true);
            FillVariantCombo();
            EnableControls();
            if (m_host) {
                m_host->SelectObjectInPlayer(id);
                if (seek)
                    m_host->Seek(object->GetStart());
            }
            ObjectsChanged();
            m_lastApply = 0;
        }
        LayOut();
    }
    m_selecting = false;
}

void OverlayEditorDialog::KeepCopyOf(const OverlayObject& object)
{
    m_keptCopy = object.Clone();
}

// Ends editing in a fixed order: the controls are committed while the object is still current,
// then the timer is stopped so that no delayed apply follows, and only then is the pointer
// dropped. Without a current object it just switches the region view off.
void OverlayEditorDialog::ReleaseCurrentObject()
{
    if (m_region)
        m_region->SetActive(false);
    if (!m_current)
        return;
    CommitControls(true);
    m_applyTimer.Stop();
    m_current->selected = false;
    m_current->editState = 0;
    // Cloned after the commit, so a later paste starts from the final values.
    KeepCopyOf(*m_current);
    m_current = nullptr;
    EndFieldEdit();
}

// Creates an object at time, as a clone of templ or with the first style and default settings when
// templ is null. Null means that nothing was added. The returned object belongs to the model.
OverlayObject* OverlayEditorDialog::AddObject(const OverlayObject* templ, int64_t time, bool select, bool clearText,
                                              bool cascade, bool withUndo)
{
    const std::unique_ptr<OverlayPlacementRules> rules = Rules();
    if (!rules)
        return nullptr;
    if (rules->RefusesTimeA(time)) {
        AskUser(PromptOk | PromptIconInformation, EditorString::kObjectTimePastClips);
        return nullptr;
    }
    if (rules->RefusesTimeB(time)) {
        AskUser(PromptOk | PromptIconInformation, EditorString::kObjectTimeOutsideProject);
        return nullptr;
    }
    const std::optional<ClipSpan> clip = rules->ClipAt(time);
    if (!clip)
        return nullptr;
    // The limit is in time units, while the message names it in milliseconds, hence the division.
    if (clip->Length() < FadeStep::kHundredMs) {
        AskUser(PromptOk | PromptIconInformation, EditorString::kClipTooShort,
                static_cast<int>(FadeStep::kHundredMs / UnitsPerMillisecond));
        return nullptr;
    }
    // Recorded after the refusals above, so a refused time or clip leaves no empty undo step.
    if (withUndo && m_host)
        m_host->RecordUndoPoint(LoadResourceString(EditorString::kAddObjectUndo));
    std::unique_ptr<OverlayObject> object =
        templ ? templ->Clone() : std::make_unique<OverlayObjectA>(m_model, clip->id);
    // The template may be the object being edited, with its edit marks set; the new object must
    // not start with them.
    object->host = m_model;
    object->selected = false;
    object->editState = 0;
    if (clearText)
        object->richText.clear();
    // A copy keeps the length of its template; a new object takes the host's default, or five
    // seconds without a host.
    const int64_t length = templ ? templ->GetEnd() - templ->GetStart()
                                 : (m_host ? m_host->GetDefaultObjectLength() : UnitsPerSecond * 5);
    // Length and fades are requests. What is stored below is the placement returned for this clip,
    // which may differ from them.
    const ObjectPlacement placed =
        OverlayPlacementRules::PlaceNew(time, *clip, length, templ ? templ->leadIn : UnitsPerSecond,
                                        templ ? templ->tailLength : UnitsPerSecond);
    object->ownerItemId = clip->id;
    object->lane = -1;
    object->SetStart(placed.start);
    object->SetEnd(placed.end);
    object->leadIn = placed.fadeIn;
    object->tailLength = placed.fadeOut;
    int frameWidth = 0, frameHeight = 0;
    FrameSize(&frameWidth, &frameHeight);
    // Only a template that is itself in the model is shifted. The kept copy is a separate clone,
    // so it fails the pointer comparison and pastes at its old place.
    if (templ) {
        // A copy that would cover its original moves down and right, back to the edge
        // when it would leave the frame.
        if (cascade && FindObject(templ->id) == templ &&
            SpansOverlap(object->GetStartOffset(), object->GetEndOffset(), templ->GetStartOffset(),
                         templ->GetEndOffset())) {
            RectF& place = object->placement;
            place.x += kCascadeOffset;
            place.y += kCascadeOffset;
            // Each axis returns to the edge on its own: in a frame 640 wide, a copy 200 wide that
            // lands at x 440 reaches 640 and goes to x 0, whatever happens to y.
            if (place.x + place.width >= frameWidth)
                place.x = 0;
            if (place.y + place.height >= frameHeight)
                place.y = 0;
        }
    } else {
        object->ApplyStyleRecord(m_styleRecords.GetRecordAt(0));
        object->textPlacement = 1;
        object->sizeFromContent = false;
        object->smoothEdges = true;
        object->keepAspect = false;
        // A quarter of each side by integer division, at the top left: 1920 x 1080 gives 480 x
        // 270.
        object->placement = RectF{0.0f, 0.0f, static_cast<float>(frameWidth / 4), static_cast<float>(frameHeight / 4)};
    }
    // Determined before the object joins the model, so it does not count itself. With the style
    // name Box and number 3 the name is Box, the separator and 3; without a style name it is just
    // 3.
    const wxString number = wxString::Format("%d", NextObjectNumber(rules->ListedObjects()));
    object->name = object->styleName.empty()
                       ? number
                       : object->styleName + LoadResourceString(EditorString::kObjectNameSeparator) + number;
    // Ownership passes to the model here; from now on only the returned pointer may be used.
    OverlayObject* added = m_model->AddOverlayObjectWithItem(std::move(object));
    if (!added)
        return nullptr;
    // The host hears of the object before SelectObject asks it to select the same id in the
    // player.
    if (m_host)
        m_host->OnObjectAdded(added->id);
    if (select)
        SelectObject(added->id, true);
    else
        RefreshList();
    return added;
}

bool OverlayEditorDialog::DeleteObject(int id, bool ask)
{
    if (!m_model || !FindObject(id))
        return false;
    if (ask && AskUser(PromptYesNo | PromptIconQuestion | PromptDefaultSecondButton,
                       EditorString::kDeleteObjectQuestion) != AnswerYes)
        return false;
    // Read before the list is refilled, so that a neighbour of the deleted row can be selected
    // afterwards.
    const int row = m_list->FindLastSelectedRow();
    if (m_host)
        m_host->RecordUndoPoint(LoadResourceString(EditorString::kDeleteObjectUndo));
    // Only the object being deleted stops being edited; another one keeps its edits.
    if (m_current && m_current->id == id) {
        m_applyTimer.Stop();
        if (m_region)
            m_region->SetActive(false);
        // Unlike ReleaseCurrentObject, this copies without committing the controls, so a later
        // paste starts from the values last applied.
        KeepCopyOf(*m_current);
        m_current = nullptr;
        EndFieldEdit();
    }
    if (m_host)
        m_host->RemoveObjectFromPlayer(id);
    m_model->RemoveOverlayObject(id);
    m_list->Refill();
    if (!m_current) {
        const int count = m_list->GetItemCount();
        // Deleting row 2 of 5 leaves 4 rows and selects row 2 again, now the following object;
        // deleting row 4 selects row 3. If no row was selected, the last one is taken, and an
        // empty list gives -1, which ends editing.
        SelectObject(count == 0 ? -1 : m_list->ItemDataAt(std::min(row < 0 ? count - 1 : row, count - 1)), true);
    }
    LayOut();
    ObjectsChanged();
    return true;
}

// Serves both duplicating and pasting: it copies the object being edited, or the kept copy when
// there is none, to the current time and with its text cleared. With neither, AddObject gets no
// template and makes a default object.
OverlayObject* OverlayEditorDialog::PasteObject()
{
    if (!m_host || !m_model)
        return nullptr;
    const int64_t time = m_host->GetCurrentTime();
    if (m_keptCopy) {
        // The kept copy's anchor may name a time or mark that no longer exists.
        ObjectTimeAnchor& anchor = m_keptCopy->anchor;
        if (Rules()->RefusesTimeB(anchor.fixedTime)) {
            anchor.fixedTime = 0;
            anchor.fixedTime2 = 0;
        }
        if (const TimelineMarker* mark = anchor.markId >= 0 ? m_model->FindMarker(anchor.markId) : nullptr) {
            anchor.markTime = anchor.markTime2 = mark->GetTime();
        } else {
            anchor.markId = -1;
            anchor.markTime = anchor.markTime2 = 0;
            // Without its mark the anchor has no target left, so it falls back to going on
            // playing.
            if (anchor.mode == ObjectTimeAnchor::ModeMark)
                anchor.mode = ObjectTimeAnchor::ModeContinue;
        }
    }
    // Brings values still waiting in the controls into the object before it is cloned.
    if (m_current)
        CommitControls(false);
    const OverlayObject* templ = m_current ? m_current : m_keptCopy.get();
    return AddObject(templ, time, true, true, true, true);
}

void OverlayEditorDialog::OnTimeChanged(int64_t time)
{
    // Both ends count as inside: with offsets of 2 and 5 seconds, 5 seconds keeps the object and
    // any later time ends its editing.
    if (m_current && (time < m_current->GetStartOffset() || time > m_current->GetEndOffset()))
        SelectObject(-1, true);
}

void OverlayEditorDialog::OnObjectRemoved(int id)
{
    // The object must still exist when this is called, since its id is read and releasing it
    // writes to it and clones it.
    if (m_current && m_current->id == id)
        SelectObject(-1, false);
}

void OverlayEditorDialog::EditTiming()
{
    if (!m_current || !m_model)
        return;
    ObjectTimingDialog dialog(this, m_current->anchor, m_model);
    // An unchanged anchor returns here, so OK without an edit leaves no undo step.
    if (dialog.ShowModal() != wxID_OK || dialog.Anchor() == m_current->anchor)
        return;
    // The undo point has to be recorded before the new anchor is stored.
    BeginFieldEdit(OverlayEditorCommand::kEditTiming);
    m_current->anchor = dialog.Anchor();
    EndFieldEdit();
    ObjectsChanged();
}

bool OverlayEditorDialog::RenameObject(int id, const wxString& name)
{
    OverlayObject* object = FindObject(id);
    if (!object || name.empty())
        return false;
    // Recorded directly and not through BeginFieldEdit, because the renamed object need not be the
    // one being edited.
    if (m_host)
        m_host->RecordUndoPoint(LoadResourceString(EditorString::kEditObjectUndo));
    object->name = name;
    EndFieldEdit();
    return true;
}

void OverlayEditorDialog::OnListSelection(wxListEvent& event)
{
    event.Skip();
    // Selecting an object selects its row, which can raise this event again; the flag stops that
    // second round.
    if (m_listSelecting)
        return;
    m_listSelecting = true;
    if (event.GetEventType() == wxEVT_LIST_ITEM_SELECTED)
        SelectObject(static_cast<int>(event.GetData()), true);
    m_listSelecting = false;
    // A click beside the rows clears the selection: editing stops once it settled.
    CallAfter([this] {
        // Looked at later because a click on another row can report the old row's deselection
        // before the new selection, and at that moment no row is selected.
        if (m_list->FindLastSelectedRow() < 0 && m_current)
            SelectObject(-1, true);
    });
}

void OverlayEditorDialog::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case OverlayEditorCommand::kDelete:
        if (m_current)
            DeleteObject(m_current->id, true);
        break;
    case OverlayEditorCommand::kDuplicate: PasteObject(); break;
    case OverlayEditorCommand::kEndEditing:
        // Released before the host is told, so the last edits are already in the object when the
        // host reacts.
        ReleaseCurrentObject();
        LayOut();
        if (m_host)
            m_host->EndObjectEditing();
        break;
    case OverlayEditorCommand::kEditTiming: EditTiming(); break;
    default: event.Skip();
    }
}

void OverlayEditorDialog::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Ctrl+Enter ends editing, except while a combo box is dropped down, when the key is passed on
    // to it.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && event.ControlDown() && !IsFocusedComboDropped()) {
        ReleaseCurrentObject();
        // m_current is already null here, so the deselection this causes finds nothing left to
        // end.
        m_list->SelectOnlyRow(-1);
        LayOut();
        if (m_host)
            m_host->EndObjectEditing();
        return;
    }
    event.Skip();
}

void OverlayEditorDialog::OnShow(wxShowEvent& event)
{
    event.Skip();
    // Hiding the pane commits and ends the edit, and switches the region view off with it.
    if (!event.IsShown() && m_region)
        ReleaseCurrentObject();
}
