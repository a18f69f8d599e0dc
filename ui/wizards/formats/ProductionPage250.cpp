/*
 * Edits the screenCodec settings: one rate slot, the colour variant, frame rate, bit rate, sound
 * profile and option 355. Slot clicks and the colour and sound lists call Commit, which stores the
 * whole page, while picking a frame rate stores just that rate. The bit rate and option 355 fields
 * are filled once in OnInitDialog and read back in Commit. Two buttons open dialogs, one for the
 * rates behind the slots and one for the encoderDll settings.
 */
#include "ui/wizards/formats/ProductionPage250.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "production/encoding/EncoderDllJob.h"
#include "production/session/ProductionIds.h"
#include "production/view/EncoderOptionsDialog.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/formats/FrameRateCombo.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/formats/RateSlotDialog.h"
#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/ProductionWizardIds.h"
#include "ui/wizards/core/SummaryLines.h"

namespace {
// Indexed by the row of m_colours. The order must match the texts added in CreateControls and the
// reverse mapping in UpdateControls: row 1 stores 12, and 12 selects row 1.
constexpr uint32_t kColourVariants[] = {16, 12, 9};
} // namespace

ProductionPage250::ProductionPage250(ProductionWizard* wizard)
    : ProduceWizardPage(wizard, WizardPage::ScreenCodec, WizardText::ScreenCodecTitle,
                        WizardText::ScreenCodecSubtitle, WizardHelp::ScreenCodec)
{
}

void ProductionPage250::CreateControls()
{
    wxBoxSizer* own = CreateFrame(true);
    own->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(WizardText::SlotsLabel)), 0, wxBOTTOM, 4);
    m_slots = std::make_unique<RateSlotBoxes>(this, own, Settings().screenCodec.rateSlotKbps,
                                              [this](int position) { OnSlotClicked(position); });
    m_colours = new wxChoice(this, IDC_COLOUR_CHOICE);
    for (const int text : {WizardText::ScreenColours16, WizardText::ScreenColours12, WizardText::ScreenColours9})
        m_colours->Append(LoadResourceString(text));
    m_frameRate = CreateFrameRateCombo(this, ScreenFrameRateRows());
    m_bitRate = new wxTextCtrl(this, IDC_SCREEN_BIT_RATE);
    m_option355 = new wxTextCtrl(this, IDC_SCREEN_OPTION355);
    m_audio = new wxChoice(this, IDC_ENCODER_AUDIO);
    FillEncoderProfiles(m_audio, EncoderDllJob::kAudioProfiles);
    auto* grid = new wxFlexGridSizer(4, wxSize(8, 6));
    const std::pair<int, wxWindow*> rows[] = {
        {WizardText::ColoursLabel, m_colours},          {WizardText::FrameRateLabel, m_frameRate},
        {WizardText::ScreenBitRateLabel, m_bitRate},    {WizardText::ScreenOption355Label, m_option355},
        {WizardText::EncoderAudioLabel, m_audio},
    };
    for (const auto& [label, field] : rows)
        AddGridRow(grid, label, field);
    own->Add(grid, 0, wxBOTTOM, 8);
    m_rates = new wxButton(this, IDC_SCREEN_RATES, LoadResourceString(WizardText::SlotRatesButton));
    m_configure = new wxButton(this, IDC_SCREEN_CONFIGURE, LoadResourceString(WizardText::ConfigureButton));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_rates, 0, wxRIGHT, 8);
    buttons->Add(m_configure);
    own->Add(buttons);

    // Stores the rate of the picked row directly, without Commit and its check for an empty slot
    // choice.
    m_frameRate->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) {
        Settings().screenCodec.screenFrameRate.Assign(
            static_cast<uint32_t>(RateOfRow(ScreenFrameRateRows(), m_frameRate->GetSelection())));
        RefreshSummary();
    });
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_colours, m_audio})
        window->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Commit(); });
    m_rates->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRateSlotRates(); });
    m_configure->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ConfigureEncoderDll(this, Settings().encoderDll); });
}

void ProductionPage250::OnInitDialog()
{
    InitPage();
    const ScreenCodecSettings& screen = Settings().screenCodec;
    // The field shows thousands and Commit multiplies by 1000 again, so 350000 appears as 350 and
    // returns unchanged. A remainder is lost: 350500 also appears as 350 and is stored as 350000.
    m_bitRate->ChangeValue(wxString::Format("%u", screen.screenBitRate / 1000));
    m_option355->ChangeValue(wxString::Format("%u", screen.screenOption355));
    // Set after both text fields are filled; an earlier Commit would read them while they are
    // still empty.
    m_initialised = true;
}

void ProductionPage250::UpdateControls()
{
    ProduceWizardPage::UpdateControls();
    const ScreenCodecSettings& screen = Settings().screenCodec;
    const bool custom = CustomSettingsUsed();
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_colours, m_frameRate, m_bitRate, m_option355, m_audio,
                                                             m_rates, m_configure})
        window->Enable(custom);
    m_slots->Enable(custom);
    // Values other than 12 and 9, including 0, select the first row.
    m_colours->SetSelection(screen.screenColourVariant == 9 ? 2 : screen.screenColourVariant == 12 ? 1 : 0);
    ShowFrameRate(m_frameRate, ScreenFrameRateRows(), WholeRate(screen.screenFrameRate), true);
    m_slots->Show(screen.screenRateSlots);
    // Limits the stored choice to the last row, so a value beyond the list still selects
    // something.
    m_audio->SetSelection(static_cast<int>(std::min<uint32_t>(screen.screenAudioChoice, m_audio->GetCount() - 1)));
    RefreshSummary();
}

// The boxes are reduced through KeepOneSlot first, because Commit reads the slots back from them.
// The click also stores the other fields of the page.
void ProductionPage250::OnSlotClicked(int position)
{
    m_slots->Show(KeepOneSlot(m_slots->Read(), position));
    Commit();
}

bool ProductionPage250::Commit()
{
    if (!m_initialised)
        return false;
    ScreenCodecSettings& screen = Settings().screenCodec;
    const RateSlots slots = m_slots->Read();
    // The slots are written before the check and the remaining fields after it, so a refusal for
    // want of a slot changes nothing but the slots.
    screen.screenRateSlots = slots;
    if (std::none_of(slots.begin(), slots.end(), [](int slot) { return slot != 0; })) {
        GetUserPrompt().Ask(LoadResourceString(WizardText::NoSlot), PromptOk | PromptIconInformation);
        return false;
    }
    screen.screenAudioChoice = static_cast<uint32_t>(std::max(m_audio->GetSelection(), 0));
    const int colour = m_colours->GetSelection();
    // With no row selected the index is -1, and 0 is stored instead of reading outside the table.
    screen.screenColourVariant = colour >= 0 && colour < 3 ? kColourVariants[colour] : 0;
    // The rate is 0 only while the first row is selected and the box still shows that row's text.
    // Comparing the text matters because the user can type over it; typing 12 stores 12.
    screen.screenFrameRate.Assign(m_frameRate->GetSelection() == 0 && m_frameRate->GetValue() == m_frameRate->GetString(0)
                                      ? 0
                                      : LeadingNumber(m_frameRate->GetValue()));
    // The product is formed in 64 bits and then limited. An entry of 5000000 gives 5000000000,
    // which is stored as 4294967295; in 32 bits it would wrap round to 705032704.
    screen.screenBitRate = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{LeadingNumber(m_bitRate->GetValue())} * 1000,
                                                                    UINT32_MAX));
    screen.screenOption355 = LeadingNumber(m_option355->GetValue());
    RefreshSummary();
    StoreSliderPositions();
    return true;
}

// Replaces the table of slot rates only after OK. The page in ProductionPage246.cpp builds its
// boxes from the same table.
void ProductionPage250::OnRateSlotRates()
{
    RateSlotDialog dialog(this, Settings().screenCodec.rateSlotKbps);
    if (dialog.ShowModal() != wxID_OK)
        return;
    Settings().screenCodec.rateSlotKbps = dialog.Rates();
    // The boxes were built from the old table and have to be given the new rates.
    m_slots->Relabel(dialog.Rates());
    RefreshSummary();
}
