/*
 * Offers preset sizes both in a combo box and as nested rectangles in the view, and keeps the two
 * in step. A choice in the combo goes through SelectPreset to the view, while a drag in the view
 * comes back as a change event that updates the combo. Both sides use the index into m_sizes as
 * the selection, with -1 for none. Each resize of the view lays the rectangles out again, and OK
 * copies the selected size into m_chosen.
 */
#include "ui/toolkit/dialogs/SizePresetDialog.h"

#include <algorithm>

#include <wx/stattext.h>

#include "resources/StringTable.h"
#include "ui/toolkit/core/ToolkitIds.h"

namespace {
constexpr int kSizeText = 967; // "%d x %d"
constexpr int kViewMargin = 40;
} // namespace

SizePresetDialog::SizePresetDialog(wxWindow* parent, const wxString& title, FrameSize source,
                                   std::vector<FrameSize> presets, FrameSize current)
    : TrackerDialog(parent, wxID_ANY, title), m_source(source), m_sizes(std::move(presets))
{
    m_sourceText = new wxStaticText(this, IDC_SIZE_PRESET_SOURCE,
                                    FormatResourceString(kSizeText, source.width, source.height));
    wxArrayString names;
    for (const FrameSize& size : m_sizes)
        names.Add(FormatResourceString(kSizeText, size.width, size.height));
    m_presets = new wxComboBox(this, IDC_SIZE_PRESET_COMBO, wxString(), wxDefaultPosition, wxSize(180, -1), names,
                               wxCB_READONLY);
    ControlsSizer()->Add(m_sourceText, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    ControlsSizer()->AddStretchSpacer();
    ControlsSizer()->Add(m_presets, 0, wxALIGN_CENTER_VERTICAL);
    FinishLayout();

    m_presets->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { SelectPreset(m_presets->GetSelection()); });
    // A drag has already moved the rectangle, so only the combo follows. Calling ShowSelected here
    // would scroll the view under the mouse.
    View()->Bind(EVT_TRACKER_RECT_CHANGED, [this](wxCommandEvent&) {
        m_presets->SetSelection(View()->SelectedPreset());
    });
    View()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skipped so that the scrolled window's own size handling still runs.
        event.Skip();
        LayOutPresets();
    });
    Bind(wxEVT_BUTTON, &SizePresetDialog::OnOk, this, wxID_OK);

    // The picker gets room for the source size where the screen allows it.
    const wxSize client = GetClientSize(), view = View()->GetClientSize();
    // The dialog's client minus the view's is the space the other controls take. With a client of
    // 420 x 360 around a view of 400 x 260, a 1280 x 720 source asks for 1300 x 820.
    FitWindowToWorkArea(this, source.width + client.x - view.x, source.height + client.y - view.y);
    const auto at = std::find(m_sizes.begin(), m_sizes.end(), current);
    View()->SetSelectedPreset(at == m_sizes.end() ? -1 : static_cast<int>(at - m_sizes.begin()));
    LayOutPresets();
}

// The presets are laid out over the view's client, grown to hold the largest preset
// and a margin, so the scroll bars reach every rectangle.
void SizePresetDialog::LayOutPresets()
{
    const wxSize client = View()->GetClientSize();
    int width = client.x, height = client.y;
    for (const FrameSize& size : m_sizes) {
        width = std::max(width, size.width + kViewMargin);
        height = std::max(height, size.height + kViewMargin);
    }
    // The order matters: ShowSelected reads the new rectangles and scrolls within the new content
    // size.
    View()->SetContentSize(wxSize(width, height));
    View()->SetPresetEntries(LayOutSizePresets(m_sizes, width, height));
    ShowSelected();
}

void SizePresetDialog::SelectPreset(int index)
{
    View()->SetSelectedPreset(index >= 0 && index < static_cast<int>(m_sizes.size()) ? index : -1);
    ShowSelected();
}

// The selected preset's rectangle, scrolled to the middle of the view; without a
// selection the rectangle keeps its place.
void SizePresetDialog::ShowSelected()
{
    const int selected = View()->SelectedPreset();
    m_presets->SetSelection(selected);
    if (selected < 0)
        return;
    // Relies on the layout keeping one entry per size, in the order of m_sizes.
    const PixelRect& rect = View()->PresetEntries()[static_cast<size_t>(selected)].displayRect;
    View()->SetTrackedRect(rect);
    const wxSize client = View()->GetClientSize();
    // For a rectangle at x 100, 1280 wide, in a client 400 wide, this scrolls to 100 + 640 - 200 =
    // 540. Negative results become 0, since Scroll takes -1 as "leave this axis alone".
    View()->Scroll(std::max(0, rect.x + rect.width / 2 - client.x / 2),
                   std::max(0, rect.y + rect.height / 2 - client.y / 2));
}

void SizePresetDialog::OnOk(wxCommandEvent& event)
{
    const int selected = m_presets->GetSelection();
    if (selected != wxNOT_FOUND)
        m_chosen = m_sizes[static_cast<size_t>(selected)];
    // Lets the dialog's default OK handling close it.
    event.Skip();
}
