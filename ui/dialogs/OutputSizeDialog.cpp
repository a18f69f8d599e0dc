/*
 * Lets the user choose an output size by its total frame or by its two areas, with a live preview.
 * m_state holds the layout, the aspects and the keep flags; the edits and the slider only show it.
 * A typed value is read when its edit loses focus and passed to the size rules, and the result
 * either refreshes the controls and the preview or puts the old numbers back with a hint. m_guard
 * keeps such an update from starting another one inside itself.
 */
#include "ui/dialogs/OutputSizeDialog.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/stattext.h>

#include "resources/StringTable.h"
#include "ui/dialogs/PlayerPreviewFrame.h"
#include "ui/dialogs/core/OutputSizeIds.h"
#include "ui/toolkit/controls/HintWindow.h"

using namespace OutputSizeEditRules;

namespace {

// Room wanted for the preview when the dialog opens; the monitor's work area may cut it down.
constexpr int kPreviewRoomWidth = 1600;
constexpr int kPreviewRoomHeight = 1200;
constexpr int kHintMs = 3000;

} // namespace

OutputSizeDialog::OutputSizeDialog(wxWindow* parent, const OutputSizeDialogArgs& args,
                                   const ProductionSettings& settings)
    : DialogBase(parent, IDD_OUTPUT_SIZE, LoadResourceString(IDS_OUTPUT_SIZE_TITLE),
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_settings(settings)
{
    m_state.layout = args.layout;
    m_state.layoutTemplate = args.layoutTemplate;
    m_state.videoAspect = OutputSizeMath::Aspect(args.videoAspect.width, args.videoAspect.height);
    m_state.secondAspect = OutputSizeMath::Aspect(args.secondAspect.width, args.secondAspect.height);
    // Points at the caller's settings, which must therefore outlive the dialog.
    m_state.settings = &m_settings;

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    auto* controls = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 6));
    const auto addRow = [&](int labelId, int widthId, int heightId) {
        auto* label = new wxStaticText(this, wxID_ANY, LoadResourceString(labelId));
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        AddEdit(this, grid, widthId);
        AddEdit(this, grid, heightId);
        return label;
    };
    addRow(IDS_TOTAL_SIZE_LABEL, IDC_TOTAL_WIDTH, IDC_TOTAL_HEIGHT);
    addRow(IDS_VIDEO_AREA_LABEL, IDC_VIDEO_WIDTH, IDC_VIDEO_HEIGHT);
    m_secondLabel = addRow(IDS_SECOND_AREA_LABEL, IDC_SECOND_WIDTH, IDC_SECOND_HEIGHT);
    // Looked up by id, so these lines must come after the rows that create the edits.
    m_totalWidth = Edit(IDC_TOTAL_WIDTH);
    m_totalHeight = Edit(IDC_TOTAL_HEIGHT);
    m_videoWidth = Edit(IDC_VIDEO_WIDTH);
    m_videoHeight = Edit(IDC_VIDEO_HEIGHT);
    m_secondWidth = Edit(IDC_SECOND_WIDTH);
    m_secondHeight = Edit(IDC_SECOND_HEIGHT);

    m_editAreas = new wxCheckBox(this, IDC_EDIT_AREAS, LoadResourceString(IDS_EDIT_AREAS));
    m_keepVideoAspect = new wxCheckBox(this, IDC_KEEP_VIDEO_ASPECT, LoadResourceString(IDS_KEEP_VIDEO_ASPECT));
    m_keepSecondAspect = new wxCheckBox(this, IDC_KEEP_SECOND_ASPECT, LoadResourceString(IDS_KEEP_SECOND_ASPECT));
    m_sliderLabel = new wxStaticText(this, wxID_ANY, LoadResourceString(IDS_SECOND_WIDTH_SLIDER));
    // The range 0 to 1 only serves until ResetSliderRange sets the real one below.
    m_slider = new wxSlider(this, IDC_SECOND_WIDTH_SLIDER, 0, 0, 1);
    controls->Add(m_editAreas, 0, wxBOTTOM, Margin);
    controls->Add(grid, 0, wxBOTTOM, Margin);
    controls->Add(m_keepVideoAspect, 0, wxBOTTOM, 4);
    controls->Add(m_keepSecondAspect, 0, wxBOTTOM, Margin);
    controls->Add(m_sliderLabel);
    controls->Add(m_slider, 0, wxEXPAND);
    body->Add(controls, 0, wxRIGHT, Margin);

    m_preview = new PlayerPreviewFrame(this, IDC_PREVIEW_FRAME, m_settings, m_state.layoutTemplate, m_state.layout);
    m_preview->SetMinSize(wxSize(320, 240));
    body->Add(m_preview, 1, wxEXPAND);
    ContentSizer()->Add(body, 1, wxEXPAND);
    // Comes before the layout is finished, since a sizer gives hidden windows no room.
    HideSecondArea();
    FinishLayout(wxOK | wxCANCEL);

    // Room for the preview at its largest, but never more than the monitor's work area.
    const int display = wxDisplay::GetFromWindow(parent ? parent : this);
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0 : unsigned(display)).GetClientArea();
    const wxSize controlsSize = controls->GetMinSize();
    // With controls 300 by 400 the wish is 300 + 1600 + 40 = 1940 by 1200 + 40 = 1240; a work area
    // of 1920 by 1040 cuts it to just that.
    SetSize(std::min(work.width, controlsSize.x + kPreviewRoomWidth + 40),
            std::min(work.height, std::max(controlsSize.y, kPreviewRoomHeight) + 40));
    CentreOnScreen();

    m_keepSecondAspect->SetValue(true);
    const FrameSize entry = args.entryVideo;
    // Compares the aspects by cross-multiplying, which avoids rounding. For 4:3, an entry of 640
    // by 480 gives 640 * 3 = 1920 and 4 * 480 = 1920, so they match; 720 by 480 gives 2160 against
    // 1920 and does not.
    const bool sameAspect = entry.height > 0 && entry.width * args.videoAspect.height ==
                                                    args.videoAspect.width * std::max(entry.height, 1);
    m_keepVideoAspect->SetValue(sameAspect || !entry.IsSet());
    // An entry with an aspect of its own opens with its own video size instead of the one in
    // args.layout.
    if (!m_keepVideoAspect->GetValue()) {
        m_state.layout.videoWidth = entry.width;
        m_state.layout.videoHeight = entry.height;
    }
    // Setting a check box from code sends no event, so both flags are copied into the state by
    // hand.
    m_state.keepVideoAspect = m_keepVideoAspect->GetValue();
    m_state.keepSecondAspect = true;

    m_keepVideoAspect->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_state.keepVideoAspect = m_keepVideoAspect->GetValue();
    });
    m_keepSecondAspect->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_state.keepSecondAspect = m_keepSecondAspect->GetValue();
    });
    m_editAreas->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        EnableForMode();
        ResetSliderRange();
    });
    m_slider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { OnSlider(); });
    // A hint still on screen must not outlast the dialog it points into.
    Bind(wxEVT_SHOW, [](wxShowEvent& event) {
        HideHintWindow();
        event.Skip();
    });

    // The edits must be filled before LeaveEdit below, which reads the total back from their text.
    ShowValues();
    EnableForMode();
    ResetSliderRange();
    if (args.videoPicture.IsOk())
        m_preview->SaveVideoImage(args.videoPicture);
    if (args.secondPicture.IsOk())
        m_preview->SaveSecondImage(args.secondPicture);
    // Checked as if typed: a total outside the limits is put right at once.
    LeaveEdit(IDC_TOTAL_WIDTH);
    // Started last, when the pictures are in place and the total has been checked.
    m_preview->Start();
}

wxTextCtrl* OutputSizeDialog::AddEdit(wxWindow* parent, wxSizer* row, int id)
{
    auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxSize(70, -1), wxTE_PROCESS_ENTER);
    row->Add(edit);
    // Skip lets the native control handle the focus loss as well.
    edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
        LeaveEdit(id);
        event.Skip();
    });
    // Enter goes on to the next control; it never closes the dialog.
    edit->Bind(wxEVT_TEXT_ENTER, [edit](wxCommandEvent&) { edit->Navigate(); });
    return edit;
}

// Gives null when the id is unknown or belongs to a control that is not a text edit.
wxTextCtrl* OutputSizeDialog::Edit(int id) const { return dynamic_cast<wxTextCtrl*>(FindWindow(id)); }

// Text that is not a whole number counts as 0, and the rest is held within 0 to 1000000 before it
// is narrowed to int: " 720 " gives 720, "12x" gives 0, "-5" gives 0 and "2000000" gives 1000000.
int OutputSizeDialog::EditValue(int id) const
{
    long value = 0;
    if (!Edit(id)->GetValue().Trim().Trim(false).ToLong(&value))
        return 0;
    return int(std::clamp(value, 0L, 1000000L));
}

// Writes the state's numbers into the edits with ChangeValue, which sends no text event. The
// second area's edits are left alone when the layout has no such area.
void OutputSizeDialog::ShowValues()
{
    const OutputSizeLayout& layout = m_state.layout;
    m_totalWidth->ChangeValue(wxString::Format("%d", layout.totalWidth));
    m_totalHeight->ChangeValue(wxString::Format("%d", layout.totalHeight));
    m_videoWidth->ChangeValue(wxString::Format("%d", layout.videoWidth));
    m_videoHeight->ChangeValue(wxString::Format("%d", layout.videoHeight));
    if (SecondAreaShown(m_state) || m_state.layoutTemplate.secondArea) {
        m_secondWidth->ChangeValue(wxString::Format("%d", layout.secondWidth));
        m_secondHeight->ChangeValue(wxString::Format("%d", layout.secondHeight));
    }
}

// Exactly one side can be edited at a time: either the two areas with their aspect boxes, or the
// total with the slider.
void OutputSizeDialog::EnableForMode()
{
    const bool areas = m_editAreas->GetValue();
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_videoWidth, m_videoHeight, m_secondWidth,
                                                             m_secondHeight, m_keepSecondAspect, m_keepVideoAspect})
        window->Enable(areas);
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_totalWidth, m_totalHeight, m_slider})
        window->Enable(!areas);
}

// The allowed widths depend on the rest of the layout, so this runs again after each change. The
// top is kept at least one above the bottom: a range of 200 to 200 becomes 200 to 201 on the
// slider, with the value still held at 200.
void OutputSizeDialog::ResetSliderRange()
{
    const SecondWidthRange range = SliderRange(m_state);
    m_slider->SetRange(range.lowest, std::max(range.highest, range.lowest + 1));
    m_slider->SetValue(std::clamp(m_state.layout.secondWidth, range.lowest, range.highest));
}

void OutputSizeDialog::HideSecondArea()
{
    // A second area beside the video uses every control, so nothing is hidden.
    if (m_state.layoutTemplate.besideVideo)
        return;
    if (m_state.layoutTemplate.secondArea) {
        // A second area below the video: only its width is chosen.
        m_secondLabel->SetLabel(LoadResourceString(IDS_SECOND_AREA_WIDTH));
        m_secondHeight->Hide();
        m_keepSecondAspect->Hide();
        return;
    }
    // With no second area at all, its edits, label, aspect box and slider go.
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_secondLabel, m_secondWidth, m_secondHeight,
                                                             m_keepSecondAspect, m_slider, m_sliderLabel})
        window->Hide();
}

// Checks one edit through the rule for its id. The guard matters because showing the result can
// move the focus, and the focus loss would call this again before the first call is done.
void OutputSizeDialog::LeaveEdit(int id)
{
    if (m_guard)
        return;
    m_guard = true;
    SizeEditResult result;
    switch (id) {
    case IDC_TOTAL_WIDTH:
    case IDC_TOTAL_HEIGHT:
        // Width and height of the total are judged together, whichever of the two was left.
        result = TypeTotal(m_state, EditValue(IDC_TOTAL_WIDTH), EditValue(IDC_TOTAL_HEIGHT));
        break;
    case IDC_VIDEO_WIDTH: result = TypeVideoWidth(m_state, EditValue(id)); break;
    case IDC_VIDEO_HEIGHT: result = TypeVideoHeight(m_state, EditValue(id)); break;
    case IDC_SECOND_WIDTH: result = TypeSecondWidth(m_state, EditValue(id)); break;
    case IDC_SECOND_HEIGHT: result = TypeSecondHeight(m_state, EditValue(id)); break;
    default: break;
    }
    if (result.Accepted()) {
        Changed(result);
    } else {
        wxTextCtrl* at = Edit(id);
        // Since both totals were checked, the refused one may not be the edit that was left; the
        // hint goes to the one at fault.
        if (id == IDC_TOTAL_WIDTH || id == IDC_TOTAL_HEIGHT)
            at = result.heightRefused ? m_totalHeight : m_totalWidth;
        Refused(result, at);
    }
    m_guard = false;
}

void OutputSizeDialog::Changed(const SizeEditResult& result)
{
    ShowValues();
    ResetSliderRange();
    // An accepted value that changes nothing leaves the preview as it is.
    if (result.changed)
        m_preview->PlacePlayer(m_state.layout.totalWidth, m_state.layout.totalHeight);
}

void OutputSizeDialog::Refused(const SizeEditResult& result, wxTextCtrl* at)
{
    // Refilling from the state replaces the refused text with the numbers in force.
    ShowValues();
    HintWindow& hint = GetHintWindow();
    // Any earlier hint is taken down before the new one is placed.
    hint.HideHint();
    hint.SetOffset(20, 20);
    hint.ShowText(at, wxString(), FormatResourceString(result.refusalId, result.refusalLimit), kHintMs);
}

// The state takes the new width first, and the edits, the preview and the slider then follow from
// it. The range is worked out last because it is read from the moved layout.
void OutputSizeDialog::OnSlider()
{
    if (m_guard)
        return;
    m_guard = true;
    MoveSecondWidth(m_state, m_slider->GetValue(), m_editAreas->GetValue());
    ShowValues();
    m_preview->PlacePlayer(m_state.layout.totalWidth, m_state.layout.totalHeight);
    ResetSliderRange();
    m_guard = false;
}
