// The overlay object editor's property area: the controls that show and edit the
// current object, the rectangle rules and the throttled push to the preview.
#include <algorithm>
#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/overlays/OverlayObject.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/view/RegionSelectionView.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/editors/RichTextEditor.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/editors/core/FadeStep.h"
#include "ui/editors/core/OverlayObjectKinds.h"
#include "ui/editors/core/OverlayPlacementRules.h"
#include "ui/hosts/OverlayEditorHost.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/toolkit/controls/IconComboBox.h"

namespace {

namespace PaneControl = OverlayEditorControl;

// The opacity slider counts whole percent, so this is both its top position and the divisor that
// turns a position into the object's fraction: 55 becomes 0.55.
constexpr int kOpacityScale = 100;
constexpr int kHintMs = 4000;
constexpr int kPositionIds[4] = {PaneControl::kLeft, PaneControl::kTop, PaneControl::kWidth, PaneControl::kHeight};
constexpr int kCorrectedHints[4] = {EditorString::kLeftCorrected, EditorString::kTopCorrected,
                                    EditorString::kWidthCorrected, EditorString::kHeightCorrected};
// An object edge nearer than 10 ms to its clip's edge counts as lying on it, so OnFadeCheck then
// looks for room by moving the object.
constexpr int64_t kFadeRoomTolerance = 10 * UnitsPerMillisecond;

// The narrowing casts keep the low eight bits of each shifted value and drop the alpha: 0xFF336699
// gives 0x33, 0x66, 0x99.
RgbColour ToRgb(uint32_t argb)
{
    return RgbColour{static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)};
}

// Inverse of ToRgb except for the alpha, which is set to opaque because the swatches carry none.
uint32_t ToOpaqueArgb(RgbColour colour)
{
    return 0xFF000000u | (uint32_t{colour.red} << 16) | (uint32_t{colour.green} << 8) | colour.blue;
}

// Places the hint just below the control, in screen coordinates, so that it doesn't cover the
// value it talks about.
void ShowHintAt(wxWindow& control, const wxString& text)
{
    HintWindow& hints = GetHintWindow();
    const wxPoint corner = control.GetScreenPosition();
    hints.SetPosition(corner.x + 10, corner.y + control.GetSize().y);
    hints.ShowText(&control, wxString(), text, kHintMs);
}

// The length is made a double before the division; dividing the integers would lose the tenths,
// and 1.5 seconds would read 1.0.
wxString FadeSecondsText(int64_t length)
{
    return wxString::Format("%.1f", static_cast<double>(length) / UnitsPerSecond) +
           LoadResourceString(EditorString::kSecondsSuffix);
}

// rect (left, top, right, bottom) held inside a frame of width x height, at least one
// pixel wide and high; with aspect (width over height) the size keeps that ratio.
wxRect ConstrainToFrame(const wxRect& rect, int frameWidth, int frameHeight, double aspect, bool heightLeads)
{
    // rect is used as a position plus a width and height. The inner max keeps the upper bound at 1
    // or more, since std::clamp needs a range whose low end doesn't exceed its high end, even for
    // a frame size of 0.
    int width = std::clamp(rect.width, 1, std::max(1, frameWidth));
    int height = std::clamp(rect.height, 1, std::max(1, frameHeight));
    // An aspect of 0 leaves both sides free. Otherwise one side leads and the other follows: with
    // aspect 2.0, a size of 600 x 200 becomes 600 x 300 when the width leads and 400 x 200 when
    // the height leads.
    if (aspect > 0.0) {
        if (heightLeads)
            width = static_cast<int>(std::lround(height * aspect));
        else
            height = static_cast<int>(std::lround(width / aspect));
        // The side that followed may now overshoot the frame, so the size is cut back with its
        // ratio. In a 1920 x 1080 frame with aspect 1.5, a width of 1800 asks for a height of
        // 1200; the height is cut to 1080 and the width becomes 1620.
        if (width > frameWidth) {
            width = frameWidth;
            height = static_cast<int>(std::lround(width / aspect));
        }
        if (height > frameHeight) {
            height = frameHeight;
            width = static_cast<int>(std::lround(height * aspect));
        }
    }
    // The position comes last because its limit depends on the final size: a 600 pixel wide
    // rectangle at 1500 in a 1920 frame moves left to 1320. The size is not reduced to preserve
    // the position.
    const int left = std::clamp(rect.x, 0, std::max(0, frameWidth - width));
    const int top = std::clamp(rect.y, 0, std::max(0, frameHeight - height));
    return wxRect(left, top, width, height);
}

} // namespace

// Creates the property controls, stores them in the members and binds the handlers last.
// UpdateControls, EnableControls and the handlers use these pointers without a null check, so this
// has to run before them. The windows belong to their wxWidgets parents, not to the members.
wxWindow* OverlayEditorDialog::BuildProperties(wxWindow* parent)
{
    auto* panel = new wxPanel(parent);
    auto* column = new wxBoxSizer(wxVERTICAL);
    const auto label = [panel](int id) { return new wxStaticText(panel, wxID_ANY, LoadResourceString(id)); };

    auto* styleRow = new wxBoxSizer(wxHORIZONTAL);
    styleRow->Add(label(EditorString::kStyleLabel), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_styleCombo = new IconComboBox(panel, PaneControl::kStyleCombo);
    m_variantCombo = new IconComboBox(panel, PaneControl::kVariantCombo, wxDefaultPosition, wxSize(FromDIP(70), -1));
    styleRow->Add(m_styleCombo, 1, wxALIGN_CENTER_VERTICAL);
    styleRow->Add(m_variantCombo, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    column->Add(styleRow, 0, wxEXPAND | wxBOTTOM, 6);

    column->Add(label(EditorString::kTextLabel), 0, wxBOTTOM, 2);
    m_textEditor = new RichTextEditor(panel, RichTextControl::kEdit);
    m_textEditor->SetOwner(this);
    column->Add(m_textEditor, 0, wxEXPAND | wxBOTTOM, 6);

    auto* position = new wxStaticBoxSizer(wxVERTICAL, panel, LoadResourceString(EditorString::kPositionGroup));
    // The fields and check boxes of this group are children of the static box itself, as wxWidgets
    // advises for controls inside a wxStaticBoxSizer.
    wxWindow* box = position->GetStaticBox();
    auto* grid = new wxFlexGridSizer(4, 4, 4);
    // The index order left, top, width, height is shared by the control ids, the label strings,
    // the dirty flags and the correction hints. The label ids must be consecutive in that order.
    for (int index = 0; index < 4; ++index) {
        // Without wxTE_PROCESS_ENTER the field sends no wxEVT_TEXT_ENTER, and OnPositionEnter
        // would not run.
        m_position[index] = new wxTextCtrl(box, kPositionIds[index], wxEmptyString, wxDefaultPosition,
                                           wxSize(FromDIP(60), -1), wxTE_PROCESS_ENTER);
        grid->Add(new wxStaticText(box, wxID_ANY, LoadResourceString(EditorString::kPositionLabels + index)), 0,
                  wxALIGN_CENTER_VERTICAL);
        grid->Add(m_position[index], 0);
    }
    position->Add(grid, 0, wxALL, 4);
    m_keepAspect = new wxCheckBox(box, PaneControl::kKeepAspect, LoadResourceString(EditorString::kKeepAspect));
    m_sizeFromContent =
        new wxCheckBox(box, PaneControl::kSizeFromContent, LoadResourceString(EditorString::kSizeFromContent));
    position->Add(m_keepAspect, 0, wxALL, 4);
    position->Add(m_sizeFromContent, 0, wxALL, 4);
    column->Add(position, 0, wxEXPAND | wxBOTTOM, 6);
    m_sectionASizers[0] = position;

    auto* colourRow = new wxBoxSizer(wxHORIZONTAL);
    colourRow->Add(label(EditorString::kColoursLabel), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_colourA = new ColourSwatchButton(panel, PaneControl::kColourA);
    m_colourB = new ColourSwatchButton(panel, PaneControl::kColourB);
    m_shapeCombo = new wxChoice(panel, PaneControl::kShapeCombo);
    // The entry's index is handed to SetShapeOption as it is, so the three consecutive strings
    // must stay in the order of the shape options.
    for (int index = 0; index < 3; ++index)
        m_shapeCombo->Append(LoadResourceString(EditorString::kShapeNames + index));
    colourRow->Add(m_colourA, 0, wxRIGHT, 4);
    colourRow->Add(m_colourB, 0, wxRIGHT, 8);
    colourRow->Add(m_shapeCombo, 1, wxALIGN_CENTER_VERTICAL);
    column->Add(colourRow, 0, wxEXPAND | wxBOTTOM, 6);

    auto* sliders = new wxFlexGridSizer(3, 4, 4);
    sliders->AddGrowableCol(1);
    m_opacityLabel = new wxStaticText(panel, PaneControl::kOpacityLabel, LoadResourceString(EditorString::kOpacityLabel));
    // The range starts at 1, so the slider can't make an object wholly transparent.
    m_opacitySlider = new wxSlider(panel, PaneControl::kOpacitySlider, kOpacityScale, 1, kOpacityScale);
    m_opacityText = new wxStaticText(panel, PaneControl::kOpacityText, wxString(), wxDefaultPosition,
                                     wxSize(FromDIP(70), -1));
    sliders->Add(m_opacityLabel, 0, wxALIGN_CENTER_VERTICAL);
    sliders->Add(m_opacitySlider, 1, wxEXPAND);
    sliders->Add(m_opacityText, 0, wxALIGN_CENTER_VERTICAL);
    const int checkIds[2] = {PaneControl::kFadeInCheck, PaneControl::kFadeOutCheck};
    const int sliderIds[2] = {PaneControl::kFadeInSlider, PaneControl::kFadeOutSlider};
    const int textIds[2] = {PaneControl::kFadeInText, PaneControl::kFadeOutText};
    // Side 0 is the fade in and side 1 the fade out, in all the fade arrays.
    for (int side = 0; side < 2; ++side) {
        m_fadeCheck[side] = new wxCheckBox(panel, checkIds[side],
                                           LoadResourceString(side == 0 ? EditorString::kFadeIn : EditorString::kFadeOut));
        // The starting position matters even while the fade is off: OnFadeCheck takes the length
        // from the slider when the box is ticked.
        m_fadeSlider[side] = new wxSlider(panel, sliderIds[side], FadeStep::kSliderStart, 0, FadeStep::kSliderMaximum);
        m_fadeSlider[side]->SetPageSize(5);
        m_fadeText[side] = new wxStaticText(panel, textIds[side], wxString());
        sliders->Add(m_fadeCheck[side], 0, wxALIGN_CENTER_VERTICAL);
        sliders->Add(m_fadeSlider[side], 1, wxEXPAND);
        sliders->Add(m_fadeText[side], 0, wxALIGN_CENTER_VERTICAL);
    }
    column->Add(sliders, 0, wxEXPAND | wxBOTTOM, 6);
    // This grid holds the opacity row as well as the fades, so whatever is done to the sizer as a
    // whole affects the opacity controls too.
    m_sectionASizers[1] = sliders;

    m_smoothEdges = new wxCheckBox(panel, PaneControl::kSmoothEdges, LoadResourceString(EditorString::kSmoothEdges));
    m_playerOnly = new wxCheckBox(panel, PaneControl::kPlayerOnly, LoadResourceString(EditorString::kPlayerOnly));
    m_clickAction = new wxButton(panel, PaneControl::kClickAction, LoadResourceString(EditorString::kClickAction));
    column->Add(m_smoothEdges, 0, wxBOTTOM, 4);
    column->Add(m_playerOnly, 0, wxBOTTOM, 4);
    column->Add(m_clickAction, 0, wxLEFT | wxBOTTOM, 4);
    panel->SetSizer(column);

    for (wxTextCtrl* field : m_position) {
        field->Bind(wxEVT_TEXT, &OverlayEditorDialog::OnPositionText, this);
        field->Bind(wxEVT_TEXT_ENTER, &OverlayEditorDialog::OnPositionEnter, this);
        // Leaving a field closes its undo step, so a later edit starts a new one. Skip lets the
        // text control do its own focus handling.
        field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            EndFieldEdit();
        });
    }
    m_keepAspect->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnKeepAspect(); });
    m_sizeFromContent->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSizeFromContent(); });
    m_playerOnly->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPlayerOnly(); });
    m_smoothEdges->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSmoothEdges(); });
    m_shapeCombo->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnShape(); });
    m_colourA->Bind(EVT_COLOUR_SWATCH_CHANGED, &OverlayEditorDialog::OnColour, this);
    m_colourB->Bind(EVT_COLOUR_SWATCH_CHANGED, &OverlayEditorDialog::OnColour, this);
    m_opacitySlider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { OnOpacity(); });
    for (int side = 0; side < 2; ++side) {
        // side is captured by value because the handler runs long after the loop variable is gone.
        m_fadeSlider[side]->Bind(wxEVT_SLIDER, [this, side](wxCommandEvent&) { OnFadeSlider(side == 0); });
        m_fadeCheck[side]->Bind(wxEVT_CHECKBOX, [this, side](wxCommandEvent&) { OnFadeCheck(side == 0); });
    }
    m_clickAction->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditTiming(); });
    m_styleCombo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ChangeStyle(m_styleCombo->GetSelection()); });
    m_variantCombo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { ChangeOrientation(); });
    return panel;
}

// Copies the object into the controls, the reverse of CommitControls. The position fields are left
// to ShowRectangle. Although object is const here, the ShowFade calls can shorten the fades of
// m_current to fit its clip.
void OverlayEditorDialog::UpdateControls(bool full)
{
    if (!m_current)
        return;
    const OverlayObject& object = *m_current;
    m_colourA->SetColour(ToRgb(object.colourA));
    m_colourB->SetColour(ToRgb(object.colourB));
    m_shapeCombo->SetSelection(object.GetShapeOption());
    m_smoothEdges->SetValue(object.smoothEdges);
    m_keepAspect->SetValue(object.keepAspect);
    m_sizeFromContent->SetValue(object.sizeFromContent);
    // The fade boxes must be set before ShowFade runs, because it reads them to decide whether the
    // slider and the text are enabled.
    m_fadeCheck[0]->SetValue(object.leadIn > 0);
    m_fadeCheck[1]->SetValue(object.tailLength > 0);
    m_playerOnly->SetValue((object.kind & OverlayObject::KindMarkerTimed) != 0);
    // The region view takes over the object's drag rules on a full update; otherwise it keeps
    // those it has.
    if (full && m_region) {
        m_region->keepAspect = object.keepAspect;
        m_region->moveOnly = object.sizeFromContent;
    }
    const wxString kind = object.GetKindName();
    m_opacityLabel->SetLabel(LoadResourceString(kind == ObjectKind::K1   ? EditorString::kStrengthLabel
                                                : kind == ObjectKind::K2 ? EditorString::kPointerOpacityLabel
                                                                         : EditorString::kOpacityLabel));
    ShowOpacity();
    ShowFade(true);
    ShowFade(false);
}

// Writes the controls back into the object without opening an undo step. The rectangle, the
// opacity and the KindMarkerTimed bit are not read here, since their handlers have stored them
// already. With notify off, ObjectsChanged is left to the caller.
void OverlayEditorDialog::CommitControls(bool notify)
{
    if (!m_current)
        return;
    OverlayObject& object = *m_current;
    object.colourA = ToOpaqueArgb(m_colourA->Colour());
    object.colourB = ToOpaqueArgb(m_colourB->Colour());
    object.smoothEdges = m_smoothEdges->GetValue();
    // A choice without a selection returns -1, which is stored as option 0.
    object.SetShapeOption(std::max(0, m_shapeCombo->GetSelection()));
    object.keepAspect = m_keepAspect->GetValue();
    object.sizeFromContent = m_sizeFromContent->GetValue();
    // A fade of 0 stays 0 whatever the slider shows; others snap to whole steps.
    if (object.leadIn > 0)
        object.leadIn = FadeStep::FromSteps(m_fadeSlider[0]->GetValue());
    if (object.tailLength > 0)
        object.tailLength = FadeStep::FromSteps(m_fadeSlider[1]->GetValue());
    if (notify)
        ObjectsChanged();
}

// Also runs without a current object; has then keeps the object from being dereferenced. What is
// open depends on the object's kind, its style record and whether its size comes from the content.
void OverlayEditorDialog::EnableControls()
{
    const bool has = m_current != nullptr;
    const OverlayObjectRecord& record = m_styleRecords.GetRecordForObject(m_current);
    const wxString kind = has ? m_current->GetKindName() : wxString();
    const bool picture = kind == ObjectKind::K3, text = kind == ObjectKind::K4;
    const bool fromContent = has && m_current->sizeFromContent;
    // Width and height are closed while the content sets the size; left and top stay editable for
    // moving the object.
    for (int index : {2, 3})
        m_position[index]->Enable(has && !fromContent);
    m_keepAspect->Enable(has && !fromContent);
    m_colourA->EnableSwatch(has && record.usesColourA != 0);
    m_colourB->EnableSwatch(has && record.usesColourB != 0);
    m_shapeCombo->Enable(has && !record.shapes.empty());
    m_smoothEdges->Enable(has && !picture);
    m_textEditor->Enable(picture || text);
    m_sizeFromContent->Enable(picture || text);
    m_playerOnly->Enable(picture && !m_styleRecords.IsSpecialImage(m_current));
    // This reads the check box rather than the object, so UpdateControls must have filled it for
    // the current object first. OnPlayerOnly calls this method to make the button follow a click.
    m_clickAction->Enable(has && m_playerOnly->GetValue());
}

// Rounds the stored floats to whole pixels, each by itself, so 10.4 gives 10 and 10.5 gives 11.
// Without an object the result is an empty rectangle.
wxRect OverlayEditorDialog::ObjectRectInPixels() const
{
    if (!m_current)
        return wxRect();
    const RectF& place = m_current->placement;
    return wxRect(static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y)),
                  static_cast<int>(std::lround(place.width)), static_cast<int>(std::lround(place.height)));
}

// Shows rect in the four fields and on the region view without touching the object. ChangeValue
// sends no text event, and the flag makes OnPositionText ignore any that arrives meanwhile, so
// shown numbers don't count as typed ones.
void OverlayEditorDialog::ShowRectangle(const wxRect& rect)
{
    m_updatingFields = true;
    const int values[4] = {rect.x, rect.y, rect.width, rect.height};
    for (int index = 0; index < 4; ++index)
        m_position[index]->ChangeValue(wxString::Format("%d", values[index]));
    m_updatingFields = false;
    if (m_region)
        m_region->SetFrameRect(FrameRegion{rect.x, rect.y, rect.width, rect.height});
}

// Typing just marks the field; the object changes when Enter is pressed. The marks later tell
// ApplyRectangle which side leads the aspect ratio and which fields may show a hint.
void OverlayEditorDialog::OnPositionText(wxCommandEvent& event)
{
    if (m_updatingFields)
        return;
    for (int index = 0; index < 4; ++index)
        if (m_position[index]->GetId() == event.GetId())
            m_positionDirty[index] = true;
}

void OverlayEditorDialog::OnPositionEnter(wxCommandEvent&)
{
    if (!std::any_of(std::begin(m_positionDirty), std::end(m_positionDirty), [](bool dirty) { return dirty; }))
        return;
    long values[4] = {};
    for (int index = 0; index < 4; ++index) {
        // Text that isn't wholly a number counts as 0, so "12px" gives 0 and not 12.
        // ConstrainToFrame later raises a width or height of 0 to at least 1 before applying any
        // ratio.
        if (!m_position[index]->GetValue().Trim().Trim(false).ToLong(&values[index]))
            values[index] = 0;
    }
    // All four fields and the region drags use the id of the left field, so the rectangle is one
    // control as far as undo is concerned.
    BeginFieldEdit(PaneControl::kLeft);
    ApplyRectangle(wxRect(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                          static_cast<int>(values[3])),
                   true, false);
}

void OverlayEditorDialog::OnRegionView(wxCommandEvent& event)
{
    event.Skip();
    if (!m_current || !m_region)
        return;
    // Other changes reported by the view are ignored, so a rectangle set by ShowRectangle is not
    // taken for a drag.
    if (event.GetId() == RegionSelectionView::kRegionEdited && event.GetInt() == RegionSelectionView::kEditedByUser) {
        const FrameRegion region = m_region->GetFrameRect();
        BeginFieldEdit(PaneControl::kLeft);
        EndFieldEdit(); // every drag is an undo step of its own
        ApplyRectangle(wxRect(region.left, region.top, region.width, region.height), true, false);
    } else if (event.GetId() == RegionSelectionView::kRegionShownAgain) {
        // The fields and the view are filled again from the object, which holds the valid
        // rectangle.
        ShowRectangle(ObjectRectInPixels());
    }
}

// The common path for typed, dragged and computed rectangles: constrain, store, show, then notify.
// rect holds a width and height, not a right and bottom edge. It opens no undo step, so the caller
// does that where one is wanted.
void OverlayEditorDialog::ApplyRectangle(wxRect rect, bool apply, bool resetAspect)
{
    if (!m_current)
        return;
    // The old rectangle must be read before placement is overwritten, because the ratio and both
    // size comparisons rest on it.
    const wxRect shown = ObjectRectInPixels();
    const bool sizeChanged = shown.width != rect.width || shown.height != rect.height;
    int frameWidth = 0, frameHeight = 0;
    FrameSize(&frameWidth, &frameHeight);
    // The ratio comes from the stored size, not the requested one. An object of 400 x 200 has 2.0,
    // so typing a width of 600 gives 600 x 300, and typing a height of 300 gives the same.
    const double aspect = m_current->keepAspect && !resetAspect && shown.height > 0
                              ? static_cast<double>(shown.width) / shown.height
                              : 0.0;
    const wxRect result = ConstrainToFrame(rect, frameWidth, frameHeight, aspect, m_positionDirty[3]);
    // A hint appears for a typed field whose value was reduced, such as a width of 3000 in a 1920
    // frame. Values that were raised, such as a left of -5 becoming 0, are corrected without one.
    if (result != rect) {
        HideHintWindow();
        const int asked[4] = {rect.x, rect.y, rect.width, rect.height};
        const int given[4] = {result.x, result.y, result.width, result.height};
        for (int index = 0; index < 4; ++index) {
            if (m_positionDirty[index] && given[index] < asked[index])
                ShowHintAt(*m_position[index], FormatResourceString(kCorrectedHints[index], given[index]));
        }
    }
    // The marks are cleared only after the ratio and the hints have used them; from here on, Enter
    // does nothing until something is typed again.
    std::fill(std::begin(m_positionDirty), std::end(m_positionDirty), false);
    const bool sameSize = shown.width == result.width && shown.height == result.height;
    m_current->placement = RectF{static_cast<float>(result.x), static_cast<float>(result.y),
                                 static_cast<float>(result.width), static_cast<float>(result.height)};
    ShowRectangle(result);
    // A plain move is announced at once, while a requested size change goes through the throttle.
    // If the limits gave back the old size, as when 3000 is asked of an object already filling a
    // 1920 frame, the push is forced.
    if (apply) {
        if (sizeChanged)
            ApplyToPreview(sameSize);
        else
            ObjectsChanged();
    }
}

// The object already holds the change; what is delayed here is the content sizing and the
// notification. After a push at 1000 ms, a call at 1050 sets the timer to 150 ms and one at 1100
// resets it to 100 ms, so both lead to a push at about 1200. Steady edits therefore can't postpone
// it forever.
void OverlayEditorDialog::ApplyToPreview(bool force)
{
    if (!m_current)
        return;
    // A pending push is dropped, since this call either pushes now or starts the timer again with
    // the time that remains.
    m_applyTimer.Stop();
    const wxLongLong now = wxGetLocalTimeMillis();
    const wxLongLong since = now - m_lastApply;
    // A last time of 0 means nothing has been pushed yet, so the first call goes straight through.
    if (!force && m_lastApply != 0 && since < kApplyIntervalMs) {
        m_applyTimer.StartOnce(static_cast<int>((kApplyIntervalMs - since).GetValue()));
        return;
    }
    m_lastApply = now;
    // The size is computed afresh at each push, so edits that change the content needn't resize
    // the object themselves.
    if (m_current->sizeFromContent) {
        const auto [defaultWidth, defaultHeight] = m_styleRecords.GetDefaultSize(m_current);
        int frameWidth = 0, frameHeight = 0, width = 0, height = 0;
        FrameSize(&frameWidth, &frameHeight);
        m_current->ComputeContentSize(&width, &height, defaultWidth, defaultHeight, frameWidth, frameHeight);
        const wxRect shown = ObjectRectInPixels();
        // apply must be false here: ApplyRectangle would otherwise call back into this method. The
        // position is kept unless the new size would leave the frame, and ObjectsChanged below
        // reports everything once.
        ApplyRectangle(wxRect(shown.x, shown.y, width, height), false, false);
    }
    ObjectsChanged();
}

// Forced, because a timer that fires a little early would otherwise be put off again. If editing
// has ended in the meantime, ApplyToPreview returns without doing anything.
void OverlayEditorDialog::OnApplyTimer(wxTimerEvent&)
{
    ApplyToPreview(true);
}

// Ticking the box changes no size, so nothing is pushed. The ratio kept is the one the object has
// when ApplyRectangle next runs.
void OverlayEditorDialog::OnKeepAspect()
{
    if (!m_current)
        return;
    BeginFieldEdit(PaneControl::kKeepAspect);
    m_current->keepAspect = m_keepAspect->GetValue();
    if (m_region)
        m_region->keepAspect = m_current->keepAspect;
}

void OverlayEditorDialog::OnSizeFromContent()
{
    if (!m_current)
        return;
    BeginFieldEdit(PaneControl::kSizeFromContent);
    const bool on = m_sizeFromContent->GetValue();
    // Compared before the object is written, as the two are equal afterwards.
    const bool changed = on != m_current->sizeFromContent;
    m_current->sizeFromContent = on;
    if (on) {
        // A fixed ratio would distort the size computed from the content. SetValue sends no event,
        // so OnKeepAspect is called by hand to carry the change into the object and the region
        // view.
        m_keepAspect->SetValue(false);
        OnKeepAspect();
    }
    // Switching on computes the size with the next push; switching off leaves the object at the
    // last computed size and opens the width and height fields again.
    if (changed) {
        EnableControls();
        if (m_region)
            m_region->moveOnly = on;
        ApplyToPreview(false);
    }
}

// The tick is one bit of kind, set or cleared without disturbing the others.
void OverlayEditorDialog::OnPlayerOnly()
{
    if (!m_current)
        return;
    BeginFieldEdit(PaneControl::kPlayerOnly);
    if (m_playerOnly->GetValue())
        m_current->kind |= OverlayObject::KindMarkerTimed;
    else
        m_current->kind &= ~OverlayObject::KindMarkerTimed;
    EnableControls();
    ObjectsChanged();
}

void OverlayEditorDialog::OnSmoothEdges()
{
    if (!m_current)
        return;
    BeginFieldEdit(PaneControl::kSmoothEdges);
    m_current->smoothEdges = m_smoothEdges->GetValue();
    // Goes through ApplyToPreview rather than ObjectsChanged, so a size taken from the content is
    // computed again as well.
    ApplyToPreview(false);
}

void OverlayEditorDialog::OnShape()
{
    if (!m_current)
        return;
    BeginFieldEdit(PaneControl::kShapeCombo);
    m_current->SetShapeOption(m_shapeCombo->GetSelection());
    ApplyToPreview(false);
}

void OverlayEditorDialog::OnColour(wxCommandEvent& event)
{
    if (!m_current)
        return;
    BeginFieldEdit(event.GetId());
    EndFieldEdit(); // every colour picked is a step of its own
    SetColours(ToOpaqueArgb(m_colourA->Colour()), ToOpaqueArgb(m_colourB->Colour()));
    // SetColours has stored the colour with full alpha by now, so white is exactly 0xFFFFFFFF.
    if (event.GetId() == PaneControl::kColourA && m_current->colourA == 0xFFFFFFFFu)
        WarnOfWhiteText();
}

// Forces both colours opaque, so 0x00336699 is stored as 0xFF336699, and shows them in the
// swatches. It opens no undo step; OnColour does so before calling it.
void OverlayEditorDialog::SetColours(uint32_t argbA, uint32_t argbB)
{
    if (!m_current)
        return;
    m_current->colourA = 0xFF000000u | argbA;
    m_current->colourB = 0xFF000000u | argbB;
    m_colourA->SetColour(ToRgb(m_current->colourA));
    m_colourB->SetColour(ToRgb(m_current->colourB));
    FillVariantCombo();
    ApplyToPreview(false);
}

void OverlayEditorDialog::ShowOpacity()
{
    const float fraction = m_current ? m_current->GetOpacityFraction() : 1.0f;
    // Adding 0.5 before the cast rounds to the nearest percent: 0.456 gives 46. An opacity of 0 is
    // shown as 1, the slider's lowest position, and the object itself is not changed.
    m_opacitySlider->SetValue(std::clamp(static_cast<int>(fraction * kOpacityScale + 0.5f), 1, kOpacityScale));
    m_opacityText->SetLabel(wxString::Format("%d", m_opacitySlider->GetValue()));
}

// Dragging the slider stays within one undo step, because BeginFieldEdit sees the same control and
// object each time.
void OverlayEditorDialog::OnOpacity()
{
    if (!m_current)
        return;
    BeginFieldEdit(PaneControl::kOpacitySlider);
    m_current->SetOpacityFraction(static_cast<float>(m_opacitySlider->GetValue()) / kOpacityScale);
    ShowOpacity();
    ObjectsChanged();
}

// Besides showing the fade, this first clamps it to the clip, so the object can change here.
// Callers set the check box beforehand and call ObjectsChanged afterwards if they need to.
void OverlayEditorDialog::ShowFade(bool fadeIn)
{
    const int side = fadeIn ? 0 : 1;
    if (m_current) {
        if (const std::unique_ptr<OverlayPlacementRules> rules = Rules())
            fadeIn ? rules->ClampFadeInToClip(*m_current) : rules->ClampFadeOutToClip(*m_current);
    }
    const int64_t length = !m_current ? 0 : fadeIn ? m_current->leadIn : m_current->tailLength;
    const bool on = m_fadeCheck[side]->GetValue();
    // At length 0 the slider keeps its position, so a fade switched off and on again starts from
    // the earlier setting. A fade beyond the slider's range shows at its end, while the text gives
    // the real length.
    if (length > 0)
        m_fadeSlider[side]->SetValue(std::min(FadeStep::ToSteps(length), FadeStep::kSliderMaximum));
    m_fadeText[side]->SetLabel(on ? FadeSecondsText(length) : wxString());
    m_fadeSlider[side]->Enable(on);
    m_fadeText[side]->Enable(on);
}

void OverlayEditorDialog::OnFadeSlider(bool fadeIn)
{
    if (!m_current)
        return;
    const int side = fadeIn ? 0 : 1;
    BeginFieldEdit(fadeIn ? PaneControl::kFadeInSlider : PaneControl::kFadeOutSlider);
    (fadeIn ? m_current->leadIn : m_current->tailLength) = FadeStep::FromSteps(m_fadeSlider[side]->GetValue());
    // Comes before ObjectsChanged so that the clamped length is the one reported; the slider also
    // moves back when the clip allows less than was asked.
    ShowFade(fadeIn);
    ObjectsChanged();
}

// Switching a fade on has three outcomes: it is set where the object stands, the object is moved
// to make room for it, or the tick is taken back.
void OverlayEditorDialog::OnFadeCheck(bool fadeIn)
{
    if (!m_current)
        return;
    const int side = fadeIn ? 0 : 1;
    wxCheckBox& check = *m_fadeCheck[side];
    int64_t& fade = fadeIn ? m_current->leadIn : m_current->tailLength;
    // Closing the step right after opening it makes each tick or untick an undo step of its own.
    BeginFieldEdit(check.GetId());
    EndFieldEdit();
    HideHintWindow();
    if (!check.GetValue()) {
        fade = 0;
        ShowFade(fadeIn);
        ObjectsChanged();
        return;
    }
    const std::optional<ClipSpan> clip = Rules()->ClipOfId(m_current->ownerItemId);
    const int64_t edge = fadeIn ? m_current->GetStart() : m_current->GetEnd();
    // Without a clip the distance comes out as 0, which leads to a room of 0 and to the refusal
    // below.
    const int64_t clipEdge = !clip ? edge : fadeIn ? clip->start : clip->end;
    if (std::abs(edge - clipEdge) >= kFadeRoomTolerance) {
        fade = FadeStep::FromSteps(m_fadeSlider[side]->GetValue());
    } else {
        // No room for the fade: the object may move away from the clip's edge.
        const int64_t room = !clip ? 0
                             : fadeIn ? clip->end - m_current->GetEndOffset()
                                      : m_current->GetStartOffset() - clip->start;
        // The box must be cleared before ShowFade, which reads it. SetValue sends no event, so
        // this handler isn't entered again.
        const auto refuse = [&] {
            check.SetValue(false);
            fade = 0;
            ShowFade(fadeIn);
        };
        // This also catches the case without a clip, so the code after it can use clip freely.
        if (room <= 0) {
            ShowHintAt(check, LoadResourceString(fadeIn ? EditorString::kNoRoomForFadeIn
                                                        : EditorString::kNoRoomForFadeOut));
            refuse();
            return;
        }
        if (AskUser(PromptYesNo | PromptIconQuestion,
                    fadeIn ? EditorString::kMoveForFadeIn : EditorString::kMoveForFadeOut) != AnswerYes) {
            refuse();
            return;
        }
        // The move is at least one second and at most the room: a slider at 0.4 s with 3 s of room
        // gives 1 s, and one at 2 s with 1.5 s of room gives 1.5 s.
        const int64_t shift =
            std::min(std::max(FadeStep::FromSteps(m_fadeSlider[side]->GetValue()), UnitsPerSecond), room);
        // Both ends are read before either is set, and are made relative to the clip's start. With
        // a clip from 10 s, an object from 10 to 14 s and a shift of 1 s for a fade in, the values
        // set are 1 s and 5 s. A fade out moves the object earlier instead.
        const int64_t start = m_current->GetStart() - clip->start, end = m_current->GetEnd() - clip->start;
        const int64_t by = fadeIn ? shift : -shift;
        m_current->SetStart(start + by);
        m_current->SetEnd(end + by);
        // The fade is as long as the move, so it fills the gap just opened at the clip's edge.
        fade = shift;
    }
    ShowFade(fadeIn);
    ObjectsChanged();
    m_list->Refill();
}

// Visibility is set before the layout because sizers pass over hidden windows. FitInside comes
// last, so the scrollable area matches what is now shown.
void OverlayEditorDialog::LayOut()
{
    const bool has = m_current != nullptr;
    m_properties->Show(has);
    m_noObjectHint->Show(!has);
    m_removeButton->Enable(has);
    // The kept copy is enough for duplicating, so the button can stay enabled with no object being
    // edited.
    m_duplicateButton->Enable(has || m_keptCopy);
    m_addButton->Enable(m_model != nullptr);
    LayOutSections();
    if (wxWindow* body = m_properties->GetParent()) {
        body->Layout();
        body->FitInside();
    }
}
