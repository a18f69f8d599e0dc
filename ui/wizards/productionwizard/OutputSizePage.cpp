/*
 * Chooses the output size by one of four modes and stores it, with the background colour and some
 * switches, in the production settings. OnInitDialog may first force a mode for large sources,
 * then fills the lists and fields from the record. While the page is open, ApplyMode enables the
 * controls of the chosen mode and OnSideChanged makes one custom side follow the other. Commit
 * does the validation and the storing; leaving the page and finishing the wizard both go through
 * it, so a refused custom size blocks both. The aspect switch and the colour are also written as
 * soon as they change.
 */
#include "ui/wizards/productionwizard/OutputSizePage.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/output/OutputSize.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/prompt/UserPrompt.h"
#include "production/session/ProductionExportJob.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/OutputSizeRules.h"
#include "ui/wizards/core/ProductionPageFlow.h"
#include "ui/wizards/core/ProductionWizardIds.h"
#include "ui/wizards/core/SummaryLines.h"

namespace {

// The position in both arrays is the sizeMode value stored in the settings: 0 source, 1 preset, 2
// custom, 3 template. The two arrays and the m_modes array must keep the same order.
constexpr int kModeControls[] = {IDC_SIZE_SOURCE, IDC_SIZE_PRESET, IDC_SIZE_CUSTOM, IDC_SIZE_TEMPLATE};
constexpr int kModeTexts[] = {WizardText::SizeSource, WizardText::SizePreset, WizardText::SizeCustom,
                              WizardText::SizeTemplate};
// The produce command's option that keeps large sources at a device size.
constexpr int kLargeSourceWidth = 640;
constexpr int kLargeSourceHeight = 480;

wxString SizeText(int width, int height)
{
    return wxString::Format(Summary::SizeFormat, width, height);
}

// The stored colour has red in its lowest byte, then green, then blue: 0x00FF8000 gives red 0x00,
// green 0x80 and blue 0xFF. The casts cut off the higher bits.
RgbColour ColourOf(uint32_t colourRef)
{
    return RgbColour{static_cast<uint8_t>(colourRef), static_cast<uint8_t>(colourRef >> 8),
                     static_cast<uint8_t>(colourRef >> 16)};
}

// Reverses ColourOf, leaving the top byte 0: red 0x00, green 0x80 and blue 0xFF become 0x00FF8000.
uint32_t ColourRefOf(RgbColour colour)
{
    return colour.red | colour.green << 8 | colour.blue << 16;
}

} // namespace

OutputSizePage::OutputSizePage(ProductionWizard* wizard)
    : ProductionWizardPage(wizard, WizardPage::OutputSize, WizardText::SizeTitle, WizardText::SizeSubtitle,
                      WizardHelp::OutputSize)
{
}

// Gives null for a mode outside 0 to 3, and also before CreateControls has run.
wxRadioButton* OutputSizePage::ModeRadio(int mode) const
{
    return mode >= 0 && mode < 4 ? m_modes[mode] : nullptr;
}

void OutputSizePage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, wxSize(12, 8));
    // Only the first button carries wxRB_GROUP; the other three join its group, which makes the
    // modes exclusive.
    for (int mode = 0; mode < 4; ++mode)
        m_modes[mode] = new wxRadioButton(this, kModeControls[mode], LoadResourceString(kModeTexts[mode]),
                                          wxDefaultPosition, wxDefaultSize, mode == 0 ? wxRB_GROUP : 0);
    m_sourceSize = new wxStaticText(this, IDC_SIZE_SOURCE_TEXT, wxString());
    m_presets = new wxChoice(this, IDC_SIZE_PRESET_LIST);
    m_width = new wxTextCtrl(this, IDC_SIZE_WIDTH, wxString(), wxDefaultPosition, FromDIP(wxSize(70, -1)));
    m_height = new wxTextCtrl(this, IDC_SIZE_HEIGHT, wxString(), wxDefaultPosition, FromDIP(wxSize(70, -1)));
    m_by = new wxStaticText(this, IDC_SIZE_BY, "x");
    m_keepAspect = new wxCheckBox(this, IDC_SIZE_KEEP_ASPECT, LoadResourceString(WizardText::SizeKeepAspect));
    m_templates = new wxChoice(this, IDC_SIZE_TEMPLATE_LIST);
    auto* custom = new wxBoxSizer(wxHORIZONTAL);
    custom->Add(m_width, 0, wxALIGN_CENTER_VERTICAL);
    custom->Add(m_by, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
    custom->Add(m_height, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    custom->Add(m_keepAspect, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_modes[0], 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_sourceSize, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_modes[1], 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_presets);
    grid->Add(m_modes[2], 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(custom);
    grid->Add(m_modes[3], 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_templates);
    top->Add(grid, 0, wxBOTTOM, 14);

    m_background = new ColourSwatchButton(this, IDC_SIZE_BACKGROUND);
    top->Add(LabelledRow(WizardText::SizeBackground, m_background), 0, wxBOTTOM, 10);
    m_option294 = new wxCheckBox(this, IDC_SIZE_OPTION294, LoadResourceString(WizardText::SizeOption294));
    m_option1223 = new wxCheckBox(this, IDC_SIZE_OPTION1223, LoadResourceString(WizardText::SizeOption1223));
    m_option1224 = new wxCheckBox(this, IDC_SIZE_OPTION1224, LoadResourceString(WizardText::SizeOption1224));
    for (wxCheckBox* box : {m_option294, m_option1223, m_option1224})
        top->Add(box, 0, wxBOTTOM, 4);
    SetSizer(top);

    for (int mode = 0; mode < 4; ++mode)
        m_modes[mode]->Bind(wxEVT_RADIOBUTTON, [this, mode](wxCommandEvent&) { ApplyMode(mode); });
    // The flag tells OnSideChanged which side the user typed, so that the opposite one is
    // recomputed.
    m_width->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnSideChanged(true); });
    m_height->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnSideChanged(false); });
    m_keepAspect->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Settings().output.format.keepAspectRatio = m_keepAspect->GetValue() ? 1 : 0;
    });
    // The colour reaches the settings only through this handler; Commit does not store it.
    m_background->Bind(EVT_COLOUR_SWATCH_CHANGED, [this](wxCommandEvent&) {
        Settings().output.format.backgroundColour = ColourRefOf(m_background->Colour());
    });
}

// Works in a fixed order: the large source rule may change the record, so it must run before the
// template list and the mode buttons are set from it.
void OutputSizePage::OnInitDialog()
{
    OutputFormatRecord& format = Settings().output.format;
    m_background->SetColour(ColourOf(format.backgroundColour));
    int sourceWidth = 0, sourceHeight = 0;
    if (Wizard().exportJob)
        Wizard().exportJob->GetFrameSize(&sourceWidth, &sourceHeight);
    // One side over the limit is enough: 800x400 switches to template row 0, while exactly 640x480
    // does not. Without an export job both sides stay 0 and the rule never applies. It overwrites
    // the stored mode, not just the display.
    if (Wizard().produceOption && (sourceWidth > kLargeSourceWidth || sourceHeight > kLargeSourceHeight)) {
        format.sizeMode = 3;
        format.sizeTemplateIndex = 0;
    }
    m_templates->Append(LoadResourceString(WizardText::SizeTemplateRow0));
    // Row 0 has its own text in place of a size, so the loop starts at 1. List rows and table rows
    // thus keep the same numbers, and the selection can be stored directly as sizeTemplateIndex.
    for (int row = 1; row < SecondSizeTableCount(); ++row) {
        const FrameSize size = SecondSizeTableEntry(row);
        m_templates->Append(SizeText(size.width, size.height));
    }
    // A stored index past the end of the table selects the last row, a negative one the first.
    m_templates->SetSelection(std::clamp(format.sizeTemplateIndex, 0, SecondSizeTableCount() - 1));

    const ProjectDimensions& dimensions = Settings().dimensions;
    // A stored mode outside 0 to 3 selects no button here, and ApplyMode ignores it too.
    if (format.sizeMode >= 0 && format.sizeMode < 4)
        m_modes[format.sizeMode]->SetValue(true);
    ApplyMode(format.sizeMode);

    // While m_updating is set, OnSideChanged returns at once, so filling the two fields cannot
    // make one of them recompute the other.
    m_updating = true;
    m_presets->Clear();
    for (int row = 0; row < FirstSizeTableCount(); ++row) {
        const FrameSize size = FirstSizeTableEntry(row);
        m_presets->Append(SizeText(size.width, size.height));
    }
    m_presets->SetSelection(std::clamp(format.sizePresetIndex, 0, FirstSizeTableCount() - 1));
    // The project dimensions take precedence over the stored custom size, but only as a pair: with
    // 1280 by 0 both fields fall back to customWidth and customHeight.
    const bool dimensionsSet = dimensions.width > 0 && dimensions.height > 0;
    m_width->ChangeValue(wxString::Format("%d", dimensionsSet ? static_cast<int>(dimensions.width) : format.customWidth));
    m_height->ChangeValue(
        wxString::Format("%d", dimensionsSet ? static_cast<int>(dimensions.height) : format.customHeight));
    m_option294->SetValue(format.sizeOption294 != 0);
    m_keepAspect->SetValue(format.keepAspectRatio != 0);
    m_option1224->SetValue(Settings().tailOptions.sizeOption1224 != 0);
    m_option1223->SetValue(Settings().tailOptions.sizeOption1223 != 0);
    m_updating = false;

    if (Wizard().exportJob) {
        m_sourceSize->SetLabel(FormatResourceString(WizardText::SizeSourceIs, SizeText(sourceWidth, sourceHeight)));
    } else {
        // Without an export job there is no source whose aspect could be kept. The flag is cleared
        // and the box hidden, which Commit checks again before storing it.
        format.keepAspectRatio = 0;
        m_keepAspect->Hide();
        m_sourceSize->Hide();
    }
}

// Which controls each size mode offers.
void OutputSizePage::ApplyMode(int mode)
{
    if (mode < 0 || mode > 3)
        return;
    m_presets->Enable(mode == 1);
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_width, m_height, m_keepAspect})
        window->Enable(mode == 2);
    m_by->Show(mode == 1 || mode == 2);
    m_templates->Enable(mode == 3);
}

// Recomputes the side the user did not type from the export job's output geometry. It does nothing
// while the page itself is updating fields, when the aspect box is unchecked, or without an export
// job.
void OutputSizePage::OnSideChanged(bool widthChanged)
{
    if (m_updating || !m_keepAspect->GetValue() || !Wizard().exportJob)
        return;
    m_updating = true;
    const OutputGeometry render = Wizard().exportJob->ComputeOutputGeometry();
    if (widthChanged) {
        // The number is limited while still unsigned, so the conversion to int cannot turn
        // negative: a reading of 3000000000 becomes 2147483647.
        const int width = static_cast<int>(std::min<uint32_t>(LeadingNumber(m_width->GetValue()), INT32_MAX));
        m_height->ChangeValue(wxString::Format("%d", HeightForWidth(width, render.width, render.height)));
    } else {
        const int height = static_cast<int>(std::min<uint32_t>(LeadingNumber(m_height->GetValue()), INT32_MAX));
        m_width->ChangeValue(wxString::Format("%d", WidthForHeight(height, render.width, render.height)));
    }
    m_updating = false;
}

// Shows Finish in place of Next when the wizard is set to end with the format pages.
void OutputSizePage::OnSetActive()
{
    Sheet().SetWizardButtons(Wizard().formatPagesFinish ? WizardBackFinish : WizardBackNext);
}

// Stores the chosen mode with the values belonging to it; the values of the other modes stay as
// they were. Returns false only for a refused custom size, and then before anything has been
// written.
bool OutputSizePage::Commit()
{
    ProductionSettings& settings = Settings();
    OutputFormatRecord& format = settings.output.format;
    if (m_modes[0]->GetValue()) {
        format.sizeMode = 0;
    } else if (m_modes[1]->GetValue()) {
        format.sizeMode = 1;
        // With no row selected the list returns -1, which is stored as row 0.
        format.sizePresetIndex = std::max(m_presets->GetSelection(), 0);
    } else if (m_modes[2]->GetValue()) {
        // The limits for a custom size depend on the output type, so the reading is told whether
        // the timeline encoder is the target.
        const CustomSizeReading reading = ReadCustomSize(m_width->GetValue(), m_height->GetValue(),
                                                         OutputTypeOf(settings) == OutputType::TimelineEncoder);
        if (reading.refusedStringId) {
            // A missing width is reported at the width field, every other refusal at the height
            // field.
            ShowProblemAt(reading.refusedStringId == WizardText::SizeNoWidth ? m_width : m_height,
                          LoadResourceString(reading.refusedStringId));
            return false;
        }
        // A size that is too large is corrected, not refused. The fields show the reduced size
        // before the message appears, and the same size is stored below.
        if (reading.clamped) {
            m_updating = true;
            m_width->ChangeValue(wxString::Format("%d", reading.size.width));
            m_height->ChangeValue(wxString::Format("%d", reading.size.height));
            m_updating = false;
            GetUserPrompt().Ask(FormatResourceString(WizardText::SizeClamped, SizeText(kLargestOutputSize.width,
                                                                                       kLargestOutputSize.height)),
                                PromptOk | PromptIconInformation);
        }
        format.sizeMode = 2;
        format.customWidth = reading.size.width;
        // Template mode without a selected row matches no branch, so the previously stored mode
        // and index remain.
        format.customHeight = reading.size.height;
    } else if (m_modes[3]->GetValue() && m_templates->GetSelection() >= 0) {
        format.sizeMode = 3;
        format.sizeTemplateIndex = m_templates->GetSelection();
    }
    format.sizeOption294 = m_option294->GetValue() ? 1 : 0;
    // IsShown tells whether the box itself was hidden, as happens without an export job; it does
    // not depend on the visibility of the page. A hidden box stores 0 whatever its check mark.
    format.keepAspectRatio = m_keepAspect->IsShown() && m_keepAspect->GetValue() ? 1 : 0;
    settings.tailOptions.sizeOption1224 = m_option1224->GetValue() ? 1 : 0;
    settings.tailOptions.sizeOption1223 = m_option1223->GetValue() ? 1 : 0;
    return true;
}

// A refused size makes this false, so the page answers the attempt to leave it with a no.
bool OutputSizePage::OnKillActive()
{
    return Commit();
}

int OutputSizePage::OnWizardNext()
{
    return WizardPage::Options;
}

// The way back depends on the output type and on which pages the wizard contains, whereas Next
// leads to the options page in every case.
int OutputSizePage::OnWizardBack()
{
    return ProductionPageFlow::SizePageBack(OutputTypeOf(Settings()), Wizard().PagesPresent());
}

// A size the settings refuse keeps the user here: Finish never reports it as done.
WizardSheetPage::FinishAnswer OutputSizePage::OnWizardFinish()
{
    return Commit() ? FinishAnswer::Commit : FinishAnswer::Stay;
}
