/*
 * Lets the user place annotations over a still and set one opacity for their pictures. A selected
 * list entry leads through m_listIndexes to a model element; typing, dragging and the centre
 * button all write that element through StorePlace, which also updates the copy the production
 * uses. ShowPosition carries the stored place back to the fields and the preview. Stills are
 * rendered when the page is visible and the selection has changed, and the first positions are
 * kept so that RestorePositions can put them back.
 */
#include "ui/wizards/player/AnnotationPlacementPage.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "document/settings/ProductionSettings.h"
#include "model/overlays/AnnotationElement.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "playback/view/FrameImage.h"
#include "production/session/ProductionExportJob.h"
#include "resources/StringTable.h"
#include "ui/wizards/player/AnnotationPreviewControl.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/AnnotationPlacementIds.h"
#include "ui/wizards/core/PlayerOptionsRules.h"

namespace {

namespace Id = AnnotationPlacementId;
namespace Text = AnnotationPlacementText;

// Takes the first text that is not empty, and falls back to the annotation's time. Times count
// 10,000,000 units to the second, so 25,000,000 is listed as 2.50 s.
wxString ListTextOf(const AnnotationElement& element)
{
    wxString text;
    for (const wxString& candidate : {GetAnnotationText(element, &text), element.title, element.text})
        if (!candidate.empty())
            return candidate;
    return wxString::Format("%.2f s", static_cast<double>(element.GetTime()) / 10'000'000.0);
}

// A negative position stands for no typed corner and leaves the field blank.
wxString PositionText(int position)
{
    return position < 0 ? wxString() : wxString::Format("%d", position);
}

// Enough digits for any place in the frame, and never fewer than three.
int DigitsFor(FrameSize frame)
{
    // A frame of 1920 by 1080 needs four digits; one of 640 by 480, or an empty one, gets three.
    return std::max<int>(3, static_cast<int>(wxString::Format("%d", std::max(frame.width, frame.height)).length()));
}

wxTextCtrl* NumberEdit(wxWindow* parent, int id, int width)
{
    // The filter admits digits alone, so a minus sign cannot be typed. Three characters are enough
    // for an opacity up to 100; UpdateOutputFrame widens the limit for the position fields.
    auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, parent->FromDIP(wxSize(width, -1)), 0,
                                wxTextValidator(wxFILTER_DIGITS));
    edit->SetMaxLength(3);
    return edit;
}

} // namespace

AnnotationPlacementPage::AnnotationPlacementPage(PlayerOptionsSheet& sheet, TimelineModel* model)
    : PlayerOptionsPage(sheet), m_model(model)
{
    wxBoxSizer* page = CreatePageSizer();
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* listColumn = new wxBoxSizer(wxVERTICAL);
    listColumn->Add(new wxStaticText(this, Id::ListLabel, LoadResourceString(Text::List)), 0, wxBOTTOM, 4);
    m_list = new wxListBox(this, Id::List, wxDefaultPosition, FromDIP(wxSize(170, 120)));
    listColumn->Add(m_list, 1, wxEXPAND);
    columns->Add(listColumn, 1, wxEXPAND | wxRIGHT, 10);

    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    previewColumn->Add(new wxStaticText(this, Id::PreviewLabel, LoadResourceString(Text::Preview)), 0, wxBOTTOM, 4);
    m_preview = new AnnotationPreviewControl(this, Id::Preview, FromDIP(wxSize(320, 240)));
    previewColumn->Add(m_preview, 1, wxEXPAND);
    columns->Add(previewColumn, 2, wxEXPAND);
    page->Add(columns, 1, wxEXPAND | wxBOTTOM, 8);

    auto* place = new wxBoxSizer(wxHORIZONTAL);
    m_left = NumberEdit(this, Id::Left, 64);
    m_top = NumberEdit(this, Id::Top, 64);
    m_centre = new wxButton(this, Id::Centre, LoadResourceString(Text::Centre));
    place->Add(new wxStaticText(this, Id::LeftLabel, LoadResourceString(Text::Left)), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    place->Add(m_left, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    place->Add(new wxStaticText(this, Id::TopLabel, LoadResourceString(Text::Top)), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    place->Add(m_top, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    place->AddStretchSpacer();
    place->Add(m_centre, 0, wxALIGN_CENTER_VERTICAL);
    page->Add(place, 0, wxEXPAND | wxBOTTOM, 8);

    auto* opacity = new wxBoxSizer(wxHORIZONTAL);
    m_opacity = new wxSlider(this, Id::Opacity, 100, 0, 100);
    m_opacityEdit = NumberEdit(this, Id::OpacityEdit, 56);
    opacity->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(Text::Opacity)), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    opacity->Add(m_opacity, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    opacity->Add(m_opacityEdit, 0, wxALIGN_CENTER_VERTICAL);
    page->Add(opacity, 0, wxEXPAND);

    {
        PageUpdating updating(m_updating);
        SetOpacity(Settings().playerPage.annotationOpacity);
    }
    UpdateOutputFrame({});
    FillList();
    // Bound last, so that filling the controls above reaches no handler and does not mark the
    // options as modified.
    BindHandlers();
}

void AnnotationPlacementPage::BindHandlers()
{
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { Select(event.GetSelection()); });
    m_left->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnPositionTyped(Id::Left); });
    m_top->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnPositionTyped(Id::Top); });
    m_centre->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCentre(); });
    m_opacityEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (m_updating)
            return;
        // Text that yields no number leaves the opacity as it was, which lets the user empty the
        // field before typing a new value.
        if (const std::optional<int> opacity = ReadClampedEdit(m_opacityEdit, 0, 100)) {
            SetOpacity(*opacity);
            MarkModified();
        }
    });
    m_opacity->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        SetOpacity(m_opacity->GetValue());
        MarkModified();
    });
    m_preview->SetDragHandler([this](PlacementPoint place) {
        AnnotationElement* element = Selected();
        if (!element)
            return;
        StorePlace(*element, place.x, place.y);
        // Brings the fields up to the dragged place; the preview is handed the stored position as
        // well.
        ShowPosition();
        MarkModified();
    });
}

// Lists the annotations inside the production range. Entries and m_listIndexes grow together: if
// the model's annotations 0 and 2 are in range, entries 0 and 1 map to 0 and 2. m_kept is not
// cleared, so this has to run once, from the constructor, while the positions are still untouched.
// It keeps plain pointers, so the elements must outlive the page.
void AnnotationPlacementPage::FillList()
{
    m_list->Clear();
    m_listIndexes.clear();
    const int count = m_model ? m_model->GetAnnotationElementCount() : 0;
    const int64_t rangeStart = Settings().general.rangeStart;
    const int64_t rangeEnd = Settings().general.rangeEnd;
    for (int index = 0; index < count; ++index) {
        AnnotationElement* element = m_model->GetAnnotationElementAt(index);
        if (!element || !AnnotationTimeInRange(element->GetTime(), rangeStart, rangeEnd))
            continue;
        m_list->Append(ListTextOf(*element));
        m_listIndexes.push_back(index);
        m_kept.push_back({element, element->positionX, element->positionY});
    }
    // The opacity controls are left out on purpose of this loop's list: the opacity is a setting
    // of the whole page and stays editable with no annotation in range.
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_list, m_preview, m_left, m_top, m_centre})
        control->Enable(!m_listIndexes.empty());
    if (!m_listIndexes.empty()) {
        // Setting the selection from code sends no list event, so Select is called directly.
        m_list->SetSelection(0);
        Select(0);
    }
}

// Gives null when nothing is selected or there is no model, and callers check for that. The stored
// indexes hold as long as the model's annotations keep their order.
AnnotationElement* AnnotationPlacementPage::Selected() const
{
    if (!m_model || m_selectedIndex < 0 || static_cast<size_t>(m_selectedIndex) >= m_listIndexes.size())
        return nullptr;
    return m_model->GetAnnotationElementAt(m_listIndexes[static_cast<size_t>(m_selectedIndex)]);
}

void AnnotationPlacementPage::Select(int entry)
{
    if (entry < 0 || entry == m_selectedIndex)
        return;
    m_selectedIndex = entry;
    ShowPosition();
    // Rendering a frame is put off while the page is hidden; Activate takes the still once the
    // page is shown.
    if (IsShownOnScreen())
        TakeStillOfSelection();
}

void AnnotationPlacementPage::ShowPosition()
{
    const AnnotationElement* element = Selected();
    // ChangeValue sends no text event, and the guard makes the edit handlers return early as well,
    // so showing a position is not mistaken for typing one.
    PageUpdating updating(m_updating);
    m_left->ChangeValue(element ? PositionText(element->positionX) : wxString());
    m_top->ChangeValue(element ? PositionText(element->positionY) : wxString());
    m_preview->SetPlace(element ? std::optional<PlacementPoint>({element->positionX, element->positionY})
                                : std::nullopt);
}

// Changes one coordinate and keeps the other: typing 120 as left on an annotation at 300, 40
// stores 120, 40. An empty field does not convert to a number and leaves the place alone. The
// preview is updated directly instead of through ShowPosition, so the text under the user's caret
// is not rewritten.
void AnnotationPlacementPage::OnPositionTyped(int id)
{
    AnnotationElement* element = Selected();
    wxTextCtrl* edit = id == Id::Left ? m_left : m_top;
    long typed = 0;
    if (m_updating || !element || !edit->GetValue().ToLong(&typed))
        return;
    const int position = static_cast<int>(std::clamp<long>(typed, 0, kMaxAnnotationPosition));
    StorePlace(*element, id == Id::Left ? position : element->positionX, id == Id::Top ? position : element->positionY);
    m_preview->SetPlace(PlacementPoint{element->positionX, element->positionY});
    MarkModified();
}

void AnnotationPlacementPage::OnCentre()
{
    AnnotationElement* element = Selected();
    if (!element)
        return;
    // Stores the centred marker for both axes and not a computed corner, so the choice does not
    // depend on the present frame size.
    StorePlace(*element, kAnnotationCentred, kAnnotationCentred);
    ShowPosition();
    MarkModified();
}

void AnnotationPlacementPage::SetOpacity(int opacity)
{
    Settings().playerPage.annotationOpacity = opacity;
    m_preview->SetOpacity(opacity);
    PageUpdating updating(m_updating);
    // Both controls show the same value, and each is written only if it differs. The one the user
    // is working in is therefore left alone when it already agrees.
    if (m_opacity->GetValue() != opacity)
        m_opacity->SetValue(opacity);
    if (m_opacityEdit->GetValue() != wxString::Format("%d", opacity))
        m_opacityEdit->ChangeValue(wxString::Format("%d", opacity));
}

void AnnotationPlacementPage::Activate()
{
    // The empty size makes the custom size apply if there is one; otherwise the preview ignores it
    // and keeps its frame.
    UpdateOutputFrame({});
    TakeStillOfSelection();
}

void AnnotationPlacementPage::TakeStillOfSelection()
{
    const AnnotationElement* element = Selected();
    if (!element || m_stillOf == m_selectedIndex)
        return;
    // Noted before rendering, so a frame that fails is not tried again until another entry has
    // been selected. One still is remembered: going from entry 0 to 1 and back renders entry 0
    // again.
    m_stillOf = m_selectedIndex;
    auto* renderer = m_model ? dynamic_cast<TimelineRenderer*>(m_model->GetRenderer()) : nullptr;
    RgbFrame still;
    const int64_t time = renderer ? renderer->StillFrameTime(element->GetTime()) : 0;
    // A missing renderer, a failed call and an empty frame all end in an invalid image, which the
    // preview replaces with a plain grey area.
    if (renderer && Succeeded(renderer->RenderComposedFrame(time, true, still)) && !still.Empty())
        SetFrameImage(ImageOfFrame(still));
    else
        SetFrameImage(wxImage());
}

void AnnotationPlacementPage::SetFrameImage(const wxImage& image)
{
    // The size goes first, so the preview already has its frame when the new image arrives. An
    // invalid image leaves the frame unchanged.
    if (image.IsOk())
        UpdateOutputFrame({image.GetWidth(), image.GetHeight()});
    m_preview->SetFrameImage(image);
}

void AnnotationPlacementPage::UpdateOutputFrame(FrameSize still)
{
    // Read afresh each time: the video page may have changed the size since.
    const OutputFormatRecord& format = Settings().output.format;
    FrameSize frame = still;
    // Both custom sides must be positive to count. A custom 1280 by 720 wins over a 1920 by 1080
    // still, while 1280 by 0 falls back to the still.
    if (format.customWidth > 0 && format.customHeight > 0)
        frame = {format.customWidth, format.customHeight};
    m_preview->SetOutputFrame(frame);
    // Asks the preview for its frame because it may have refused an empty one and kept the earlier
    // size.
    const int digits = DigitsFor(m_preview->OutputFrame());
    m_left->SetMaxLength(static_cast<unsigned long>(digits));
    m_top->SetMaxLength(static_cast<unsigned long>(digits));
}

void AnnotationPlacementPage::RestorePositions()
{
    // Going through StorePlace puts the production's copy back along with the model.
    for (const KeptPosition& kept : m_kept)
        StorePlace(*kept.element, kept.x, kept.y);
}

void AnnotationPlacementPage::StorePlace(AnnotationElement& element, int x, int y)
{
    element.positionX = x;
    element.positionY = y;
    // The production describes the annotations of the export job's renderer, a copy
    // taken before the wizard opened.
    const ProductionWizard* wizard = Sheet().Wizard();
    TimelineRenderer* produced = wizard && wizard->exportJob ? wizard->exportJob->Renderer() : nullptr;
    // Without a wizard, an export job or its renderer, the model's element is the only one to
    // change.
    if (!produced)
        return;
    // The copy is a different object, so it is found by id. The pointer test skips the element
    // itself, which is already written, in case both lists share it.
    for (const auto& copy : produced->annotationElements)
        if (copy && copy.get() != &element && copy->GetId() == element.GetId()) {
            copy->positionX = x;
            copy->positionY = y;
        }
}
