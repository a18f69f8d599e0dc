/*
 * Moves the encoder's rate slots, sound and picture profiles and two flags between the controls
 * and the wizard's encoderDll settings. UpdateControls copies the settings into the controls. The
 * handlers for the radio buttons, slot boxes and profile lists write their own part back at once,
 * while the two check boxes have no handler and are read in Commit. Commit reads the whole page
 * again, refuses a choice that would produce nothing, and only then stores it. OnDefaults and the
 * options dialog change several settings together and bring the controls into line with them.
 */
#include "ui/wizards/formats/ProductionPage246.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/settings/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "production/encoding/EncoderDllJob.h"
#include "production/session/ProductionIds.h"
#include "production/view/EncoderOptionsDialog.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

ProductionPage246::ProductionPage246(ProductionWizard* wizard)
    : ProduceWizardPage(wizard, WizardPage::EncoderRates, WizardText::EncoderRatesTitle,
                        WizardText::EncoderRatesSubtitle, WizardHelp::EncoderRates)
{
}

void ProductionPage246::CreateControls()
{
    wxBoxSizer* own = CreateFrame(false);
    // wxRB_GROUP starts a new radio group, and m_one joins it because it is the next radio button
    // created. A radio button created between the two would change the grouping.
    m_several = new wxRadioButton(this, IDC_SLOTS_SEVERAL, LoadResourceString(WizardText::SlotsSeveral),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_one = new wxRadioButton(this, IDC_SLOTS_ONE, LoadResourceString(WizardText::SlotsOne));
    auto* modes = new wxBoxSizer(wxHORIZONTAL);
    modes->Add(m_several, 0, wxRIGHT, 12);
    modes->Add(m_one);
    own->Add(modes, 0, wxBOTTOM, 6);
    // The boxes are built from screenCodec.rateSlotKbps, the same table that the page in
    // ProductionPage250.cpp edits, and report a click by position to OnSlotClicked.
    m_slots = std::make_unique<RateSlotBoxes>(this, own, Settings().screenCodec.rateSlotKbps,
                                              [this](int position) { OnSlotClicked(position); });
    m_audio = new wxChoice(this, IDC_ENCODER_AUDIO);
    FillEncoderProfiles(m_audio, EncoderDllJob::kAudioProfiles);
    m_video = new wxChoice(this, IDC_ENCODER_VIDEO);
    FillEncoderProfiles(m_video, EncoderDllJob::kVideoProfiles);
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    AddGridRow(grid, WizardText::EncoderAudioLabel, m_audio);
    AddGridRow(grid, WizardText::EncoderVideoLabel, m_video);
    own->Add(grid, 0, wxBOTTOM, 8);
    m_twoPass = new wxCheckBox(this, IDC_ENCODER_TWO_PASS, LoadResourceString(WizardText::EncoderTwoPass));
    m_option336 = new wxCheckBox(this, IDC_ENCODER_OPTION336, LoadResourceString(WizardText::EncoderOption336));
    own->Add(m_twoPass, 0, wxBOTTOM, 4);
    own->Add(m_option336, 0, wxBOTTOM, 8);
    m_defaults = new wxButton(this, IDC_ENCODER_DEFAULTS, LoadResourceString(WizardText::DefaultsButton));
    m_options = new wxButton(this, IDC_ENCODER_OPTIONS, LoadResourceString(WizardText::EncoderOptionsButton));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_defaults, 0, wxRIGHT, 8);
    buttons->Add(m_options);
    own->Add(buttons);

    // Going back to several slots needs no change to the boxes, since any set of ticks is valid in
    // that mode.
    m_several->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Settings().encoderDll.encoderMultiRate = 1; });
    m_one->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnOneSlot(); });
    // GetSelection gives -1 when no row is selected. Raising it to 0 keeps the cast from turning
    // it into 4294967295.
    m_audio->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Settings().encoderDll.encoderAudioChoice = static_cast<uint32_t>(std::max(m_audio->GetSelection(), 0));
    });
    m_video->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Settings().encoderDll.encoderVideoChoice = static_cast<uint32_t>(std::max(m_video->GetSelection(), 0));
    });
    m_defaults->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDefaults(); });
    m_options->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEncoderOptions(); });
}

void ProductionPage246::OnInitDialog()
{
    InitPage();
}

void ProductionPage246::UpdateControls()
{
    ProduceWizardPage::UpdateControls();
    const EncoderDllSettings& encoder = Settings().encoderDll;
    const bool custom = CustomSettingsUsed();
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_several, m_one, m_audio, m_video, m_twoPass,
                                                             m_option336, m_defaults, m_options})
        window->Enable(custom);
    m_slots->Enable(custom);
    // Only 1 and 0 tick a button here, which are the two values this page stores.
    m_several->SetValue(encoder.encoderMultiRate == 1);
    m_one->SetValue(encoder.encoderMultiRate == 0);
    m_slots->Show(encoder.encoderRateSlots);
    // A stored choice past the end of the list falls back to the last row: choice 9 in a list of
    // five rows selects row 4. The settings keep the 9 until a choice is stored again.
    m_audio->SetSelection(static_cast<int>(std::min<uint32_t>(encoder.encoderAudioChoice, m_audio->GetCount() - 1)));
    m_video->SetSelection(static_cast<int>(std::min<uint32_t>(encoder.encoderVideoChoice, m_video->GetCount() - 1)));
    m_twoPass->SetValue(encoder.encoderOption335 != 0);
    m_option336->SetValue(encoder.encoderOption336 != 0);
}

// Passes -1 because no particular box was clicked. The reduced set is only shown here and reaches
// encoderRateSlots with the next slot click or Commit.
void ProductionPage246::OnOneSlot()
{
    Settings().encoderDll.encoderMultiRate = 0;
    m_slots->Show(KeepOneSlot(m_slots->Read(), -1));
}

void ProductionPage246::OnSlotClicked(int position)
{
    EncoderDllSettings& encoder = Settings().encoderDll;
    RateSlots slots = m_slots->Read();
    // In one-slot mode the clicked position goes to KeepOneSlot and the boxes are redrawn from the
    // result, so that they match what is stored below. In several-slot mode the ticks are stored
    // as they stand, even if none is left; Commit catches that case.
    if (encoder.encoderMultiRate == 0) {
        slots = KeepOneSlot(slots, position);
        m_slots->Show(slots);
    }
    encoder.encoderRateSlots = slots;
}

// Writes each default to both the control and the setting, because setting a control from code
// does not run the handlers bound above. A new default therefore has to be added in both places.
void ProductionPage246::OnDefaults()
{
    EncoderDllSettings& encoder = Settings().encoderDll;
    m_several->SetValue(true);
    RateSlots slots{};
    // Index 3 is the fourth box, which becomes the only ticked slot, although the mode is set to
    // several so that the user can add more.
    slots[3] = 1;
    m_slots->Show(slots);
    m_audio->SetSelection(0);
    m_video->SetSelection(2);
    encoder.encoderMultiRate = 1;
    Settings().output.format.includeAudio = 1;
    encoder.encoderOption335 = 1;
    encoder.encoderOption336 = 1;
    encoder.encoderAudioChoice = 0;
    encoder.encoderVideoChoice = 2;
    encoder.encoderRateSlots = slots;
    m_twoPass->SetValue(true);
    m_option336->SetValue(true);
}

void ProductionPage246::OnEncoderOptions()
{
    ProductionSettings& settings = Settings();
    EncoderOptionsDialog dialog(this, settings.encoderDll);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // These three fields are taken over from the dialog, and only after OK. The slots, the rate
    // mode and encoderOption336 are not copied from it. UpdateControls then shows the new values.
    settings.encoderDll.encoderOption335 = dialog.Settings().encoderOption335;
    settings.encoderDll.encoderAudioChoice = dialog.Settings().encoderAudioChoice;
    settings.encoderDll.encoderVideoChoice = dialog.Settings().encoderVideoChoice;
    UpdateControls();
}

// Both checks come before the first assignment, so a refused page leaves the settings as they
// were.
bool ProductionPage246::Commit()
{
    // The controls do not exist until CreateControls has run, so there is nothing to read yet.
    if (!m_audio)
        return false;
    constexpr int kStreamOff = EncoderDllJob::kStreamOff;
    // kStreamOff is compared with the row number, so the rows of both lists must keep the order of
    // the EncoderDllJob profile tables. Either stream may be off, but not both.
    if (m_audio->GetSelection() == kStreamOff && m_video->GetSelection() == kStreamOff) {
        GetUserPrompt().Ask(LoadResourceString(WizardText::NoAudioNoVideo), PromptOk | PromptIconInformation);
        return false;
    }
    const RateSlots slots = m_slots->Read();
    if (std::none_of(slots.begin(), slots.end(), [](int slot) { return slot != 0; })) {
        GetUserPrompt().Ask(LoadResourceString(WizardText::NoSlot), PromptOk | PromptIconInformation);
        return false;
    }
    EncoderDllSettings& encoder = Settings().encoderDll;
    encoder.encoderRateSlots = slots;
    encoder.encoderMultiRate = m_one->GetValue() ? 0 : 1;
    encoder.encoderAudioChoice = static_cast<uint32_t>(std::max(m_audio->GetSelection(), 0));
    encoder.encoderVideoChoice = static_cast<uint32_t>(std::max(m_video->GetSelection(), 0));
    // The general sound flag follows the audio list: the kStreamOff row gives 0, another row gives
    // 1.
    Settings().output.format.includeAudio = m_audio->GetSelection() != kStreamOff ? 1 : 0;
    encoder.encoderOption335 = m_twoPass->GetValue() ? 1 : 0;
    encoder.encoderOption336 = m_option336->GetValue() ? 1 : 0;
    StoreSliderPositions();
    return true;
}
