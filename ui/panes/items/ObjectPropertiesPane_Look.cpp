// The object properties pane's box for the inset's look: the picture fitted keeping
// its proportions, and a frame of a chosen thickness in white or a colour of its own.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "resources/StringTable.h"
#include "ui/hosts/ObjectPropertiesHost.h"
#include "ui/panes/items/ObjectPropertiesPane.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"

namespace {

constexpr int kStrLookBox = 913301;
constexpr int kStrKeepProportions = 913302;
constexpr int kStrFrame = 913303;
constexpr int kStrFrameStyle = 913304;
// The index into this array is the value kept in the record's words[1], so the order of the ids
// fixes what each stored number shows. If kFrameStyleCount grew without a new id here, the added
// entry would be zero.
constexpr int kStrFrameStyles[ItemVisualProperties::kFrameStyleCount] = {913305, 913306, 913307};
constexpr int kStrOwnColour = 913308;
constexpr int kStrUndoLook = 913309;

// The casts keep the low byte of each shifted value and the top byte is dropped: 0xFF336699 gives
// red 0x33, green 0x66, blue 0x99.
RgbColour RgbOfArgb(uint32_t argb)
{
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)};
}

// The swatch has no alpha, so the top byte is set to 0xFF whatever the record held before: 0x33,
// 0x66, 0x99 gives 0xFF336699.
uint32_t ArgbOfRgb(RgbColour colour)
{
    return 0xFF000000u | (static_cast<uint32_t>(colour.red) << 16) | (static_cast<uint32_t>(colour.green) << 8) |
           colour.blue;
}

} // namespace

// Builds the controls as children of the static box and ties each one to a single field of the
// record through ChangeRecord. No values are set here; ShowLook fills them in from a record.
wxSizer* ObjectPropertiesPane::BuildLookBox(wxWindow* parent)
{
    auto* look = new wxStaticBoxSizer(wxVERTICAL, parent, LoadResourceString(kStrLookBox));
    wxWindow* box = look->GetStaticBox();
    m_keepProportions = new wxCheckBox(box, IdKeepProportions, LoadResourceString(kStrKeepProportions));
    m_frame = new wxCheckBox(box, IdFrame, LoadResourceString(kStrFrame));
    m_frameStyleLabel = new wxStaticText(box, IdFrameStyleLabel, LoadResourceString(kStrFrameStyle));
    wxArrayString styles;
    for (const int name : kStrFrameStyles)
        styles.Add(LoadResourceString(name));
    m_frameStyle = new wxChoice(box, IdFrameStyle, wxDefaultPosition, wxDefaultSize, styles);
    m_ownColour = new wxCheckBox(box, IdOwnColour, LoadResourceString(kStrOwnColour));
    m_colour = new ColourSwatchButton(box, IdColour);

    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->Add(m_frame, 0, wxALIGN_CENTER_VERTICAL);
    auto* styleRow = new wxBoxSizer(wxHORIZONTAL);
    styleRow->Add(m_frameStyleLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    styleRow->Add(m_frameStyle, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(styleRow, 0);
    grid->Add(m_ownColour, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_colour, 0, wxALIGN_CENTER_VERTICAL);
    look->Add(m_keepProportions, 0, wxALL, 6);
    look->Add(grid, 0, wxALL, 6);

    m_keepProportions->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        ChangeRecord(kStrUndoLook, [&](ItemVisualProperties& record) { record.option = event.IsChecked() ? 1 : 0; });
    });
    m_frame->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        ChangeRecord(kStrUndoLook, [&](ItemVisualProperties& record) { record.words[0] = event.IsChecked() ? 1 : 0; });
    });
    m_frameStyle->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        // wxChoice reports -1 when nothing is selected, and that must not reach words[1].
        if (event.GetSelection() < 0)
            return;
        ChangeRecord(kStrUndoLook, [&](ItemVisualProperties& record) { record.words[1] = event.GetSelection(); });
    });
    m_ownColour->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        ChangeRecord(kStrUndoLook, [&](ItemVisualProperties& record) { record.words[2] = event.IsChecked() ? 1 : 0; });
    });
    // Bound on the window that holds the swatch and filtered by IdColour, so another swatch's
    // event does not write this record's colour.
    m_colour->GetParent()->Bind(
        EVT_COLOUR_SWATCH_CHANGED,
        [this](wxCommandEvent&) {
            // Read before ChangeRecord runs, because ShowLook sets the swatch again from the
            // record at the end of the change.
            const uint32_t colour = ArgbOfRgb(m_colour->Colour());
            ChangeRecord(kStrUndoLook, [&](ItemVisualProperties& record) { record.colour = colour; });
        },
        IdColour);
    return look;
}

// Fills the controls from the record and greys those that have no effect. SetValue on a wxCheckBox
// and SetSelection on a wxChoice send no event, so filling them does not come back as a change.
void ObjectPropertiesPane::ShowLook(const ItemVisualProperties& record)
{
    m_keepProportions->SetValue(record.option != 0);
    m_frame->SetValue(record.words[0] != 0);
    // A style outside 0 to kFrameStyleCount - 1 is shown as the first entry; the record itself
    // keeps its number until the user picks another.
    m_frameStyle->SetSelection(record.words[1] >= 0 && record.words[1] < ItemVisualProperties::kFrameStyleCount
                                   ? record.words[1]
                                   : 0);
    m_ownColour->SetValue(record.words[2] != 0);
    m_colour->SetColour(RgbOfArgb(record.colour));
    // The thickness belongs to a frame, the colour to the colour option.
    m_frameStyle->Enable(record.words[0] != 0);
    m_frameStyleLabel->Enable(record.words[0] != 0);
    m_colour->EnableSwatch(record.words[2] != 0);
}

// The single way the look handlers write. The undo point is recorded before change runs, so that
// it holds the old values, and ShowLook follows so that the enabled states match the new ones.
void ObjectPropertiesPane::ChangeRecord(int stringId, const std::function<void(ItemVisualProperties&)>& change)
{
    if (!Record())
        return;
    // Without a host the change is still made, only with no undo step.
    if (m_host)
        m_host->RecordUndoPoint(LoadResourceString(stringId));
    // The undo point may not free the record, but it is found again all the same.
    if (ItemVisualProperties* record = Record()) {
        change(*record);
        ShowLook(*record);
    }
    Changed();
}
