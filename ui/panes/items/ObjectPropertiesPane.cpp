/*
 * Edits one item's rectangle and opacity directly in its model record and keeps the text fields,
 * the slider and the preview's region view in step with it. LoadItem() sets the id, copies the
 * record as a backup and shows it; from then on Record() looks the record up again for each
 * access. Typed values pass through CommitField() and drags in the preview through OnRegionView(),
 * and both end in ApplyRect(), which records the undo point, writes and notifies the host. Time
 * notices switch the region view on and off. Finishing, cancelling or hiding ends in Release(),
 * after which Record() returns null and the edit handlers change nothing.
 */
#include "ui/panes/items/ObjectPropertiesPane.h"

#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/items/StreamType.h"
#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "playback/view/RegionSelectionView.h"
#include "resources/StringTable.h"
#include "ui/hosts/ObjectPropertiesHost.h"
#include "ui/panes/items/ComposedFrameSize.h"
#include "ui/toolkit/controls/HintWindow.h"

using namespace insetplacement;

namespace {

constexpr int kStrInsetTitle = 1774;
constexpr int kStrInsetIntro = 1821;
constexpr int kStrInsetPlacement = 1780;
constexpr int kStrInsetFieldLabels[] = {1781, 1782, 1783, 1784}; // width, height, left, top
constexpr int kStrInsetOpacity = 1785;
constexpr int kStrInsetOpacityValue = 1786;
constexpr int kStrInsetUndoPlacement = 1787;
constexpr int kStrInsetUndoOpacity = 1788;
constexpr int kInsetFieldIds[] = {ObjectPropertiesPane::IdWidth, ObjectPropertiesPane::IdHeight,
                             ObjectPropertiesPane::IdLeft, ObjectPropertiesPane::IdTop};
constexpr int kInsetHintMs = 3000;

// The cast needs the Field values to run from 0 to 3 as width, height, left, top: the order of
// m_fields, of both id tables and of the values in ShowFields().
int FieldIndex(Field field)
{
    return static_cast<int>(field);
}

} // namespace

ObjectPropertiesPane::ObjectPropertiesPane(wxWindow* parent) : PaneFormView(parent)
{
    GetHeader().SetTitle(kStrInsetTitle);
    SetKeepChildrenBelowHeader(false);
    // The body scrolls in a low pane; its two boxes stand side by side where there is room.
    auto* body = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    body->SetScrollRate(0, FromDIP(10));
    auto* intro = new wxStaticText(body, wxID_ANY, LoadResourceString(kStrInsetIntro));
    intro->Wrap(FromDIP(260));

    auto* placement = new wxStaticBoxSizer(wxVERTICAL, body, LoadResourceString(kStrInsetPlacement));
    wxWindow* box = placement->GetStaticBox();
    // Four columns hold two pairs of label and field, so width and height share the first row,
    // left and top the second.
    auto* grid = new wxFlexGridSizer(4, 6, 8);
    for (int i = 0; i < 4; ++i) {
        m_fields[i] = new wxTextCtrl(box, kInsetFieldIds[i], wxEmptyString, wxDefaultPosition, wxSize(FromDIP(64), -1),
                                     wxTE_PROCESS_ENTER);
        grid->Add(new wxStaticText(box, wxID_ANY, LoadResourceString(kStrInsetFieldLabels[i])), 0,
                  wxALIGN_CENTER_VERTICAL);
        grid->Add(m_fields[i], 0, wxALIGN_CENTER_VERTICAL);
    }
    placement->Add(grid, 0, wxALL, 6);

    m_opacity = new wxSlider(box, IdOpacity, kOpacitySteps, 0, kOpacitySteps);
    m_opacityText = new wxStaticText(box, IdOpacityText, wxEmptyString, wxDefaultPosition,
                                     wxSize(FromDIP(40), -1));
    auto* opacityRow = new wxBoxSizer(wxHORIZONTAL);
    opacityRow->Add(new wxStaticText(box, wxID_ANY, LoadResourceString(kStrInsetOpacity)), 0,
                    wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    opacityRow->Add(m_opacity, 1, wxEXPAND);
    opacityRow->Add(m_opacityText, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    placement->Add(opacityRow, 0, wxEXPAND | wxALL, 6);

    auto* boxes = new wxWrapSizer(wxHORIZONTAL);
    boxes->Add(placement, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    boxes->Add(BuildLookBox(body), 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    auto* bodyColumn = new wxBoxSizer(wxVERTICAL);
    bodyColumn->Add(intro, 0, wxALL, 8);
    bodyColumn->Add(boxes, 0, wxEXPAND);
    bodyColumn->Add(BuildApplyBox(body), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    body->SetSizer(bodyColumn);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(&GetHeader(), 0, wxEXPAND);
    column->Add(body, 1, wxEXPAND);
    SetSizer(column);

    for (int i = 0; i < 4; ++i) {
        // Only typing marks a field as dirty; text set by ShowFields() must not, or leaving the
        // field would commit a value nobody entered.
        m_fields[i]->Bind(wxEVT_TEXT, [this, i](wxCommandEvent&) {
            if (!m_settingText)
                m_dirty[i] = true;
        });
        m_fields[i]->Bind(wxEVT_KILL_FOCUS, [this, i](wxFocusEvent& event) {
            // The text control needs the focus event as well, so it is passed on before the
            // commit.
            event.Skip();
            CommitField(static_cast<Field>(i));
        });
    }
    m_opacity->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { OnOpacity(); });
    // One drag of the slider is one undo step.
    m_opacity->Bind(wxEVT_SCROLL_CHANGED, [this](wxScrollEvent& event) {
        event.Skip();
        m_opacityStepOpen = false;
    });
    Bind(EVT_REGION_VIEW, &ObjectPropertiesPane::OnRegionView, this);
    Bind(wxEVT_CHAR_HOOK, &ObjectPropertiesPane::OnCharHook, this);
    // Registered for the pane's whole life, shown or not; UpdateRegionShown() ignores the notices
    // that come while it is hidden.
    g_timeSelection.AddListener(this);
    ShowOpacity(1.0f);
}

ObjectPropertiesPane::~ObjectPropertiesPane()
{
    g_timeSelection.RemoveListener(this);
}

// The id outlives the old model and is looked up in the new one. m_backup is not taken again, so
// cancelling still goes back to the state at LoadItem().
void ObjectPropertiesPane::ModelReplaced()
{
    const ItemVisualProperties* record = Record();
    if (!record) {
        m_itemId = -1;
        return;
    }
    ShowRecord(*record);
}

void ObjectPropertiesPane::ShowRecord(const ItemVisualProperties& record)
{
    ShowFields(record.rect);
    ShowOpacity(record.factor);
    ShowLook(record);
    // The fields now show the record itself, so nothing typed is left to commit.
    std::fill(std::begin(m_dirty), std::end(m_dirty), false);
    PushToView();
}

void ObjectPropertiesPane::SetRegionView(RegionSelectionView* view)
{
    m_regionView = view;
    if (view)
        view->AddListener(this);
}

// Null without a model, without a loaded item, or when the id is no longer an item of the second
// video. Callers test the result and ask again after calling the host, which may have changed the
// model.
ItemVisualProperties* ObjectPropertiesPane::Record() const
{
    TimelineModel* model = Model();
    if (!model || m_itemId < 0 || !model->IsItemOfStream(StreamSecondVideo, m_itemId))
        return nullptr;
    return model->GetItemRecord(m_itemId);
}

Frame ObjectPropertiesPane::CurrentFrame() const
{
    // The frame the renderer composes, which the inset's rectangle refers to; the
    // model's size until the renderer knows one.
    Frame frame;
    GetComposedFrameSize(Model(), &frame.width, &frame.height);
    if (const ItemVisualProperties* record = Record()) {
        frame.sourceWidth = record->sourceWidth;
        frame.sourceHeight = record->sourceHeight;
    }
    return frame;
}

wxTextCtrl* ObjectPropertiesPane::FieldCtrl(Field field) const
{
    return m_fields[FieldIndex(field)];
}

bool ObjectPropertiesPane::LoadItem(int itemId)
{
    // Record() works from m_itemId, so the id is set first and taken back on failure. A failed
    // load therefore also lets go of the item edited before.
    m_itemId = itemId;
    ItemVisualProperties* record = Record();
    if (!record) {
        m_itemId = -1;
        return false;
    }
    // A copy by value, taken before any edit; CancelEditing() writes it back whole.
    m_backup = *record;
    ShowRecord(*record);
    // The region shows as the editing starts; then it follows the time.
    if (m_regionView)
        m_regionView->SetActive(true);
    Changed();
    return true;
}

void ObjectPropertiesPane::ShowFields(const PixelRect& rect)
{
    m_settingText = true;
    const int values[] = {rect.width, rect.height, rect.x, rect.y};
    for (int i = 0; i < 4; ++i)
        m_fields[i]->ChangeValue(wxString::Format(wxT("%d"), values[i]));
    m_settingText = false;
}

// The label shows the slider position, not the raw factor. Setting the slider from code sends no
// slider event, so this does not lead back into OnOpacity().
void ObjectPropertiesPane::ShowOpacity(float opacity)
{
    const int position = SliderFromOpacity(opacity);
    m_opacity->SetValue(position);
    m_opacityText->SetLabel(FormatResourceString(kStrInsetOpacityValue, position));
}

void ObjectPropertiesPane::CommitField(Field field)
{
    const int index = FieldIndex(field);
    const ItemVisualProperties* record = Record();
    // Enter followed by leaving the field calls this twice; the second call finds the flag cleared
    // and does nothing.
    if (!m_dirty[index] || !record)
        return;
    m_dirty[index] = false;
    PixelRect rect = record->rect;
    long typed = 0;
    // Spaces at both ends are dropped and the rest must be a number as a whole: " 320 " gives 320,
    // while "320px" and an empty field are refused.
    if (!FieldCtrl(field)->GetValue().Trim().Trim(false).ToLong(&typed)) {
        ShowFields(rect); // not a number: the field shows what the item has
        return;
    }
    const Frame frame = CurrentFrame();
    // What gets stored is checked.value, which can differ from the typed number; a non-zero hintId
    // has the reason shown at the field.
    const Checked checked = CheckField(field, typed, frame, rect);
    if (checked.hintId != 0)
        GetHintWindow().ShowText(FieldCtrl(field), wxString(), FormatResourceString(checked.hintId, checked.value),
                                 kInsetHintMs);
    switch (field) {
    case Field::Width: rect.width = checked.value; break;
    case Field::Height: rect.height = checked.value; break;
    case Field::Left: rect.x = checked.value; break;
    case Field::Top: rect.y = checked.value; break;
    }
    // A new size can carry the rectangle past the frame though left and top were not touched: in a
    // frame 1920 wide, left 1000 fits a width of 800 (ends at 1800) but not 1200 (ends at 2200).
    if (field == Field::Width || field == Field::Height)
        rect = KeepInside(frame, rect);
    ApplyRect(rect, true);
    // Shown after storing, so the field displays the accepted value instead of the typed one.
    ShowFields(rect);
}

void ObjectPropertiesPane::CommitAllFields()
{
    for (const Field field : {Field::Width, Field::Height, Field::Left, Field::Top})
        CommitField(field);
}

void ObjectPropertiesPane::ApplyRect(const PixelRect& rect, bool pushToView)
{
    // An equal rectangle ends here, so leaving a field with its old value adds no empty undo step.
    if (!Record() || Record()->rect == rect)
        return;
    // Has to come before the write, so that the undo point holds the old rectangle.
    if (m_host)
        m_host->RecordUndoPoint(LoadResourceString(kStrInsetUndoPlacement));
    // The undo point may not free the record, but it is found again all the same.
    if (ItemVisualProperties* record = Record())
        record->rect = rect;
    if (pushToView)
        PushToView();
    Changed();
}

void ObjectPropertiesPane::PushToView()
{
    const ItemVisualProperties* record = Record();
    if (!m_regionView || !record)
        return;
    const Frame frame = CurrentFrame();
    // The record's rectangle is in pixels of this frame, so the view is given the frame's size
    // along with it.
    m_regionView->SetAspectRatio(frame.width, frame.height);
    m_regionView->SetFrameRect({record->rect.x, record->rect.y, record->rect.width, record->rect.height});
}

void ObjectPropertiesPane::UpdateRegionShown(int64_t time)
{
    if (!m_regionView || !IsShown())
        return;
    TimelineItem* item = nullptr;
    // A record implies a model, so testing Record() first makes the call through Model() valid.
    // Both ends count as inside: an item from 100 to 200 shows its region at 200 and hides it at
    // 201.
    const bool inside = Record() && Model()->FindItem(m_itemId, &item) && item && time >= item->start &&
                        time <= item->end;
    if (inside != m_regionView->IsActive())
        m_regionView->SetActive(inside);
}

void ObjectPropertiesPane::Changed()
{
    if (m_host)
        m_host->OnObjectPropertiesChanged();
}

void ObjectPropertiesPane::OnRegionView(wxCommandEvent& event)
{
    if (!Record() || !m_regionView)
        return;
    // The view asks for nothing but the current rectangle here; the record stays as it is.
    if (event.GetId() == RegionSelectionView::kRegionShownAgain) {
        PushToView();
        return;
    }
    // Edits not made by the user are ignored, so a rectangle set from code is not written back as
    // a change.
    if (event.GetId() != RegionSelectionView::kRegionEdited || event.GetInt() != RegionSelectionView::kEditedByUser)
        return;
    const FrameRegion& region = m_regionView->CommittedRegion();
    const PixelRect rect{region.left, region.top, region.width, region.height};
    // The view already has this rectangle, so it is not pushed back to it.
    ApplyRect(rect, false);
    ShowFields(rect);
    // The typed text has just been overwritten, so a later focus loss must find nothing to commit.
    std::fill(std::begin(m_dirty), std::end(m_dirty), false);
}

void ObjectPropertiesPane::OnOpacity()
{
    const float opacity = OpacityFromSlider(m_opacity->GetValue());
    ShowOpacity(opacity);
    if (!Record() || Record()->factor == opacity)
        return;
    // Only the first change of a drag records an undo point, holding the factor from before the
    // drag. Later changes write the factor alone until the scroll event at the end clears the
    // flag.
    if (m_host && !m_opacityStepOpen)
        m_host->RecordUndoPoint(LoadResourceString(kStrInsetUndoOpacity));
    m_opacityStepOpen = true;
    if (ItemVisualProperties* record = Record())
        record->factor = opacity;
    Changed();
}

void ObjectPropertiesPane::FinishEditing()
{
    // Ctrl+Enter can come while a field still has the focus, so its text is committed first; after
    // Release() there would be no record to write to.
    CommitAllFields();
    Release();
    if (m_host)
        m_host->OnObjectPropertiesClosed(true);
}

void ObjectPropertiesPane::CancelEditing()
{
    // Puts back everything in the record, not just rectangle and opacity, and records no undo
    // point of its own.
    if (ItemVisualProperties* record = Record())
        *record = m_backup;
    std::fill(std::begin(m_dirty), std::end(m_dirty), false);
    // Sent after the restore, so the host is notified when the record already has its old values.
    Changed();
    Release();
    if (m_host)
        m_host->OnObjectPropertiesClosed(false);
}

// Touches neither the record nor the host. Clearing the id is what stops later edits.
void ObjectPropertiesPane::Release()
{
    if (m_regionView && m_regionView->IsActive())
        m_regionView->SetActive(false);
    m_itemId = -1;
}

bool ObjectPropertiesPane::Show(bool show)
{
    const bool changed = PaneFormView::Show(show);
    // Finishing and cancelling have already released the item by the time the pane is hidden.
    // Hidden in any other way, the item keeps the changes already stored, as m_backup is not
    // written back.
    if (!show && m_itemId >= 0)
        Release();
    return changed;
}

void ObjectPropertiesPane::OnSelectionChanged(int64_t, int64_t end, int)
{
    UpdateRegionShown(end);
}

void ObjectPropertiesPane::OnPositionChanged(int64_t position)
{
    UpdateRegionShown(position);
}

void ObjectPropertiesPane::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    // An open drop-down list keeps Esc and Ctrl+Enter for itself, so neither closes the pane then.
    if ((key == WXK_ESCAPE || (enter && event.ControlDown())) && !IsFocusedComboDropped()) {
        if (key == WXK_ESCAPE)
            CancelEditing();
        else
            FinishEditing();
        return;
    }
    // Enter is used up only when one of the four fields has the focus; anywhere else it goes on to
    // the focused control.
    if (enter) {
        for (const Field field : {Field::Width, Field::Height, Field::Left, Field::Top})
            if (FindFocus() == FieldCtrl(field)) {
                CommitField(field);
                return;
            }
    }
    event.Skip();
}
