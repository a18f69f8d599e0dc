/*
 * Offers the compressors that accept a probe frame, plus uncompressed frames, and edits the
 * options the chosen one supports. The public fields start with the caller's values and are
 * overwritten in TransferDataFromWindow. Row numbers index m_compressors, and the extra last row
 * has no entry there, which is how Selected reports uncompressed as null. Choosing a row runs
 * OnCompressorSelected, which enables the option groups by ability, and then UpdateDependentEdits,
 * which narrows the two number fields by their check boxes.
 */
#include "ui/wizards/formats/CodecChooserDialog.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/avi/FourCC.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

// A page step moves the quality by 1000 of 10000, ten percentage points.
constexpr int kPageStep = 1000;
// The frames the compressors are asked about.
constexpr int kProbeWidth = 160;
constexpr int kProbeHeight = 120;

// Zero and negative values mean that the option is off, and show as an empty field.
wxString NumberText(int value)
{
    return value > 0 ? wxString::Format("%d", value) : wxString();
}

} // namespace

CodecChooserDialog::CodecChooserDialog(wxWindow* parent, uint32_t handlerIn, int qualityIn, int keyFrameRateIn,
                                       int dataRateIn, int)
    : DialogBase(parent, IDD_COMPRESSOR, LoadResourceString(WizardText::CompressorCaption)),
      handler(handlerIn),
      quality(qualityIn),
      keyFrameRate(keyFrameRateIn),
      dataRate(dataRateIn),
      m_givenQuality(qualityIn)
{
    AviVideoFormat probe;
    probe.width = kProbeWidth;
    probe.height = kProbeHeight;
    m_compressors = CompressorRegistry::Choosable(probe);

    m_list = new wxChoice(this, IDC_CODEC_LIST);
    // Stays -1 when the given handler is not in the list, for example because its compressor does
    // not accept the probe frame.
    int selected = -1;
    const uint32_t shown = handler == 0 ? FourCC("rkvd") : handler;
    for (const CompressorInfo* info : m_compressors) {
        if (info->handler == shown)
            selected = static_cast<int>(m_list->GetCount());
        m_list->Append(info->description);
    }
    // Appended after all compressors, so its row equals m_compressors.size(). Adding a row before
    // it would break the lookup in Selected.
    m_list->Append(LoadResourceString(WizardText::Uncompressed));
    if (handler == FourCC("DIB "))
        selected = static_cast<int>(m_list->GetCount()) - 1;

    m_qualityLabel = new wxStaticText(this, IDC_CODEC_QUALITY_LABEL, LoadResourceString(WizardText::QualityLabel));
    m_quality = new wxScrollBar(this, IDC_CODEC_QUALITY, wxDefaultPosition, FromDIP(wxSize(200, -1)));
    // A scroll bar's highest position is its range less the thumb size. With a thumb of 1 the
    // range must be 10001 for the thumb to reach 10000.
    m_quality->SetScrollbar(0, 1, kBestQuality + 1, kPageStep);
    // Created with its longest text and without auto-resizing, so the label keeps room for every
    // percentage and the layout does not shift while scrolling.
    m_qualityText = new wxStaticText(this, IDC_CODEC_QUALITY_TEXT, "100 %", wxDefaultPosition, wxDefaultSize,
                                     wxST_NO_AUTORESIZE | wxALIGN_RIGHT);
    m_keyFrames = new wxCheckBox(this, IDC_CODEC_KEY_FRAMES, LoadResourceString(WizardText::KeyFramesLabel));
    m_keyFrameEvery = new wxTextCtrl(this, IDC_CODEC_KEY_FRAME_EVERY, NumberText(keyFrameRate));
    m_keyFrameUnit = new wxStaticText(this, IDC_CODEC_KEY_FRAME_LABEL, LoadResourceString(WizardText::FramesUnit));
    m_dataRate = new wxCheckBox(this, IDC_CODEC_DATA_RATE, LoadResourceString(WizardText::DataRateLabel));
    m_dataRateValue = new wxTextCtrl(this, IDC_CODEC_DATA_RATE_VALUE, NumberText(dataRate));
    m_dataRateUnit = new wxStaticText(this, IDC_CODEC_DATA_RATE_LABEL, LoadResourceString(WizardText::KbitUnit));
    m_keyFrames->SetValue(keyFrameRate > 0);
    m_dataRate->SetValue(dataRate > 0);

    auto* grid = new wxFlexGridSizer(3, wxSize(8, 6));
    grid->AddGrowableCol(1);
    AddGridRow(grid, WizardText::CompressorLabel, m_list, true);
    grid->AddSpacer(0);
    grid->Add(m_qualityLabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_quality, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    grid->Add(m_qualityText, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_keyFrames, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_keyFrameEvery, 1, wxEXPAND);
    grid->Add(m_keyFrameUnit, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_dataRate, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_dataRateValue, 1, wxEXPAND);
    grid->Add(m_dataRateUnit, 0, wxALIGN_CENTER_VERTICAL);
    ContentSizer()->Add(grid, 1, wxEXPAND);
    FinishLayout(wxOK | wxCANCEL);

    m_list->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnCompressorSelected(); });
    m_quality->Bind(wxEVT_SCROLL_CHANGED, &CodecChooserDialog::OnScroll, this);
    // Thumb tracking updates the percentage while the thumb is still being dragged.
    m_quality->Bind(wxEVT_SCROLL_THUMBTRACK, &CodecChooserDialog::OnScroll, this);
    m_quality->Bind(wxEVT_SCROLL_LINEUP, &CodecChooserDialog::OnScroll, this);
    m_quality->Bind(wxEVT_SCROLL_LINEDOWN, &CodecChooserDialog::OnScroll, this);
    m_quality->Bind(wxEVT_SCROLL_PAGEUP, &CodecChooserDialog::OnScroll, this);
    m_quality->Bind(wxEVT_SCROLL_PAGEDOWN, &CodecChooserDialog::OnScroll, this);
    m_keyFrames->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateDependentEdits(); });
    m_dataRate->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateDependentEdits(); });

    // An unmatched handler falls back to the first row, which is the uncompressed one if no
    // compressor is available.
    m_list->SetSelection(std::max(selected, 0));
    // Selecting a row from code sends no choice event, so the controls are brought into line by an
    // explicit call.
    OnCompressorSelected();
    if (Selected())
        UpdateDependentEdits();
}

// Null stands for the uncompressed row and also for no selection; callers treat both alike.
const CompressorInfo* CodecChooserDialog::Selected() const
{
    const int row = m_list->GetSelection();
    return row >= 0 && static_cast<size_t>(row) < m_compressors.size() ? m_compressors[static_cast<size_t>(row)]
                                                                        : nullptr;
}

void CodecChooserDialog::OnCompressorSelected()
{
    // Uncompressed frames have no abilities, so all three option groups are disabled.
    const CompressorInfo* info = Selected();
    const unsigned abilities = info ? info->abilities : 0;
    const bool dataRateOn = abilities & CompressorDataRate;
    const bool keyFramesOn = abilities & CompressorKeyFrames;
    const bool qualityOn = abilities & CompressorQuality;
    for (wxWindow* window : {static_cast<wxWindow*>(m_dataRate), static_cast<wxWindow*>(m_dataRateValue),
                             static_cast<wxWindow*>(m_dataRateUnit)})
        window->Enable(dataRateOn);
    for (wxWindow* window : {static_cast<wxWindow*>(m_keyFrames), static_cast<wxWindow*>(m_keyFrameEvery),
                             static_cast<wxWindow*>(m_keyFrameUnit)})
        window->Enable(keyFramesOn);
    for (wxWindow* window : {static_cast<wxWindow*>(m_qualityLabel), static_cast<wxWindow*>(m_quality),
                             static_cast<wxWindow*>(m_qualityText)})
        window->Enable(qualityOn);
    // Each change of compressor goes back to the quality the dialog was opened with, not to where
    // the user last scrolled. A negative value shows as 7500 (75 %), and one above 10000 is
    // capped.
    if (qualityOn)
        ShowQuality(m_givenQuality < 0 ? kDefaultQuality : std::min(m_givenQuality, kBestQuality));
    else
        m_qualityText->SetLabel(wxString());
    // Has to follow the group enabling above, which also enables the number fields of unticked
    // boxes.
    UpdateDependentEdits();
}

void CodecChooserDialog::UpdateDependentEdits()
{
    const CompressorInfo* info = Selected();
    // Nothing to narrow for uncompressed frames: OnCompressorSelected has already disabled both
    // fields.
    if (!info)
        return;
    if (info->abilities & CompressorDataRate)
        m_dataRateValue->Enable(m_dataRate->GetValue());
    if (info->abilities & CompressorKeyFrames)
        m_keyFrameEvery->Enable(m_keyFrames->GetValue());
}

void CodecChooserDialog::OnScroll(wxScrollEvent& event)
{
    ShowQuality(std::clamp(event.GetPosition(), 0, kBestQuality));
}

// Expects a position from 0 to kBestQuality; both callers limit it first. The percentage is
// rounded down, so 7559 shows as 75 %.
void CodecChooserDialog::ShowQuality(int position)
{
    m_quality->SetThumbPosition(position);
    m_qualityText->SetLabel(wxString::Format("%d %%", position * 100 / kBestQuality));
}

bool CodecChooserDialog::TransferDataFromWindow()
{
    const CompressorInfo* info = Selected();
    if (!info) {
        handler = FourCC("DIB ");
        description = LoadResourceString(WizardText::Uncompressed);
    } else {
        handler = info->handler;
        description = info->description;
    }
    // For a compressor without a quality setting the bar is disabled and the caller's quality is
    // passed back unchanged.
    if (m_quality->IsEnabled()) {
        quality = m_quality->GetThumbPosition();
        // Keeps "default" distinct from a chosen 7500: opened with -1 and left at 7500, the result
        // is -1 again, but opened with 7500 it stays 7500.
        if (m_givenQuality == -1 && quality == kDefaultQuality)
            quality = -1;
    }
    // 0 reports the option as off, whether the box is unticked or the compressor lacks the
    // ability. The cap keeps the cast from going negative: 3000000000 becomes 2147483647.
    keyFrameRate = m_keyFrames->IsEnabled() && m_keyFrames->GetValue()
                       ? static_cast<int>(std::min<uint32_t>(LeadingNumber(m_keyFrameEvery->GetValue()), INT32_MAX))
                       : 0;
    // Same rule as for key frames: off or unsupported gives 0, and large values are capped.
    dataRate = m_dataRate->IsEnabled() && m_dataRate->GetValue()
                   ? static_cast<int>(std::min<uint32_t>(LeadingNumber(m_dataRateValue->GetValue()), INT32_MAX))
                   : 0;
    return true;
}
