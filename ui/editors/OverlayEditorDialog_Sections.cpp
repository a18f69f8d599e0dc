// The overlay object editor's two collapsible sections (the position and fades, and the
// object list) and the note on white text over a white object.
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/editors/OverlayItemList.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/editors/core/WhiteTextCheck.h"
#include "model/overlays/OverlayObject.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/hosts/OverlayEditorHost.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

// These arrays are indexed by a Section value, so each pair must keep the order of that enum:
// section A's entry first, then section B's.
constexpr int kSectionButtonIds[2] = {OverlayEditorControl::kSectionButtonA, OverlayEditorControl::kSectionButtonB};
constexpr int kSectionTips[2] = {EditorString::kSectionPropertiesTip, EditorString::kSectionListTip};
constexpr int kSectionLabels[2] = {EditorString::kSectionPropertiesLabel, EditorString::kSectionListLabel};
constexpr int kArrowSize = 12;

// A small filled triangle: pointing down for an open section, right for a folded one.
wxBitmap SectionArrow(bool open, const wxColour& colour)
{
    wxBitmap bitmap(kArrowSize, kArrowSize, 32);
    bitmap.UseAlpha();
    {
        // The block ends the device context before the bitmap is returned, as a bitmap must not be
        // used elsewhere while it is still selected into a wxMemoryDC.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxTRANSPARENT_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(colour));
        dc.SetBrush(wxBrush(colour));
        const wxPoint down[] = {{2, 3}, {10, 3}, {6, 9}};
        const wxPoint right[] = {{3, 2}, {9, 6}, {3, 10}};
        dc.DrawPolygon(3, open ? down : right);
    }
    return bitmap;
}

} // namespace

void OverlayEditorDialog::SetHost(OverlayEditorHost* host)
{
    m_host = host;
    // Without a host or settings the list falls back to its default columns, and the sections stay
    // as they are, since the function returns before it touches them.
    ProductionSettings* settings = host ? host->GetSettings(nullptr) : nullptr;
    // The list keeps this pointer, so a column toggled later is written straight into the
    // settings. The mask must be set before SetColumns, which reads it. The rows are then deleted
    // because their cells were placed for the former columns.
    m_list->SetColumnMask(settings ? &settings->general.overlayListColumns : nullptr);
    m_list->SetColumns();
    m_list->DeleteAllItems();
    RefreshList();
    if (!settings)
        return;
    m_sectionOpen[kSectionA] = settings->general.overlaySectionAOpen != 0;
    m_sectionOpen[kSectionB] = settings->general.overlaySectionBOpen != 0;
    ShowSectionBitmaps();
    LayOut();
}

wxSizer* OverlayEditorDialog::BuildSectionBar(wxWindow* parent)
{
    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    // Section B comes first so that its button stands to the left of section A's.
    for (Section section : {kSectionB, kSectionA}) {
        auto* button = new wxButton(parent, kSectionButtonIds[section], LoadResourceString(kSectionLabels[section]),
                                    wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
        button->SetToolTip(LoadResourceString(kSectionTips[section]));
        button->Bind(wxEVT_BUTTON, [this, section](wxCommandEvent&) { ToggleSection(section); });
        m_sectionButton[section] = button;
        bar->Add(button, 0, wxRIGHT, 4);
    }
    // This needs both buttons, since ShowSectionBitmaps uses them without a check, so it runs only
    // after the loop.
    ShowSectionBitmaps();
    return bar;
}

void OverlayEditorDialog::ShowSectionBitmaps()
{
    for (Section section : {kSectionA, kSectionB})
        m_sectionButton[section]->SetBitmap(
            SectionArrow(m_sectionOpen[section], m_sectionButton[section]->GetForegroundColour()));
}

void OverlayEditorDialog::ToggleSection(Section section)
{
    m_sectionOpen[section] = !m_sectionOpen[section];
    // The new state is also stored in the settings, from where the next SetHost restores it.
    // Without a host it lasts only as long as the dialog.
    if (ProductionSettings* settings = m_host ? m_host->GetSettings(nullptr) : nullptr)
        (section == kSectionA ? settings->general.overlaySectionAOpen : settings->general.overlaySectionBOpen) =
            m_sectionOpen[section];
    ShowSectionBitmaps();
    LayOut();
    // An opened position section may lie below the fold: show it.
    auto* body = dynamic_cast<wxScrolledWindow*>(m_properties->GetParent());
    // This comes after LayOut so that the scrollbar test sees the new height. The 9999 is meant to
    // lie past the end, and the window limits it to its last position.
    if (section == kSectionA && m_sectionOpen[section] && body && body->HasScrollbar(wxVERTICAL))
        body->Scroll(0, 9999);
}

void OverlayEditorDialog::LayOutSections()
{
    const bool listOpen = m_sectionOpen[kSectionB];
    m_list->Show(listOpen);
    // Without the list the buttons stand in a row where it was.
    m_listButtons->SetOrientation(listOpen ? wxVERTICAL : wxHORIZONTAL);
    // The last argument makes the search recursive, so sizers nested deeper in the properties'
    // sizer are found too.
    for (wxSizer* sizer : m_sectionASizers)
        m_properties->GetSizer()->Show(sizer, m_sectionOpen[kSectionA], true);
    m_properties->Layout();
}

void OverlayEditorDialog::WarnOfWhiteText()
{
    // Callers need a current object, as m_current is used here without a test.
    if (!HasWhiteText(m_current->richText))
        return;
    ShowHintAtControl(*m_colourA, LoadResourceString(EditorString::kWhiteColourNote));
}
