/*
 * Lets the user pick one of ten output types along with extra outputs, and carries that choice
 * into the settings. One table ties each type to its radio button and label, and the radios are
 * kept in an array with the same indexes, so creation, lookup and commit walk the two side by
 * side. Opening the page turns the stored type into a checked radio, and clicks adjust the extra
 * output controls. Next validates and saves the extras, writes the type, and then picks the
 * following page from it.
 */
#include "ui/wizards/productionwizard/ProductionPage241.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/avi/CompressorRegistry.h"
#include "platform/avi/FourCC.h"
#include "platform/prompt/UserPrompt.h"
#include "production/encoding/EncoderChoice.h"
#include "production/encoding/EncoderDllJob.h"
#include "production/session/ProductionExportJob.h"
#include "resources/StringTable.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ProductionPageFlow.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

// Inside the page's methods this name means the member function TypeRadio, which hides the struct
// there.
struct TypeRadio {
    int control;
    int textId;
};
// In the order the page shows them.
constexpr std::array<TypeRadio, 10> kTypeRadios = {{
    {IDC_TYPE_MPEG4, WizardText::TypeMpeg4},
    {IDC_TYPE_MOVIE, WizardText::TypeMovie},
    {IDC_TYPE_AVI, WizardText::TypeAvi},
    {IDC_TYPE_PROFILE, WizardText::TypeProfile},
    {IDC_TYPE_GIF, WizardText::TypeGif},
    {IDC_TYPE_AUDIO_ONLY, WizardText::TypeAudioOnly},
    {IDC_TYPE_PLAYER, WizardText::TypePlayer},
    {IDC_TYPE_PLAYER_MPEG4, WizardText::TypePlayerMpeg4},
    {IDC_TYPE_SCREEN_CODEC, WizardText::TypeScreenCodec},
    {IDC_TYPE_ENCODER, WizardText::TypeEncoder},
}};

// Only an explicit Yes counts as agreement; any other answer is a refusal.
bool Agrees(const wxString& question)
{
    return GetUserPrompt().Ask(question, PromptYesNo | PromptIconQuestion) == AnswerYes;
}

// The movie engine, then the screen codec the movie types are rendered through.
bool MovieTypesAvailable()
{
    // The first failure ends the check, so the user gets one message even when both the engine and
    // the codec are missing.
    wxString error;
    if (!StartMovieEngine(&error)) {
        GetUserPrompt().Ask(error, PromptOk | PromptIconError);
        return false;
    }
    if (!CompressorRegistry::IsAvailable(FourCC("rkvd"))) {
        GetUserPrompt().Ask(LoadResourceString(WizardText::ScreenCodecMissing), PromptOk | PromptIconError);
        return false;
    }
    return true;
}

// Tells the user when the encoders are absent, so the caller only has to stay on the page.
bool EncoderAvailable()
{
    wxString missing;
    if (EncoderDllJob::EncodersAvailable(&missing))
        return true;
    GetUserPrompt().Ask(LoadResourceString(WizardText::EncoderMissing), PromptOk | PromptIconError);
    return false;
}

} // namespace

ProductionPage241::ProductionPage241(ProductionWizard* wizard)
    : ProductionPage241(wizard, WizardPage::OutputType, WizardText::OutputTypeTitle, WizardText::OutputTypeSubtitle)
{
}

// A derived page brings its own template and texts but shares this page's help topic.
ProductionPage241::ProductionPage241(ProductionWizard* wizard, int templateId, int titleId, int subtitleId)
    : WizardPageBase(wizard, templateId, titleId, subtitleId, WizardHelp::OutputType)
{
}

void ProductionPage241::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* types = new wxGridSizer(2, wxSize(16, 6));
    // wxRB_GROUP on the first radio starts the group, and those created after it without the flag
    // join it, so checking one clears the others. Creation order therefore matters apart from the
    // position in the grid.
    for (size_t i = 0; i < kTypeRadios.size(); ++i) {
        m_radios[i] = new wxRadioButton(this, kTypeRadios[i].control, LoadResourceString(kTypeRadios[i].textId),
                                        wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        m_radios[i]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnTypeRadioClicked(); });
    }
    // Two columns filled top to bottom.
    const size_t rows = (m_radios.size() + 1) / 2;
    // The grid sizer fills row by row, so the index is computed for each cell: ten radios give
    // five rows, row 0 receives radios 0 and 5, row 1 radios 1 and 6. The bound check skips the
    // last cell if the number of radios is odd.
    for (size_t row = 0; row < rows; ++row)
        for (size_t column = 0; column < 2; ++column)
            if (const size_t i = column * rows + row; i < m_radios.size())
                types->Add(m_radios[i]);
    top->Add(types, 0, wxEXPAND | wxBOTTOM, 12);
    top->Add(CreateExtraOutputControls(), 0, wxEXPAND);
    SetSizer(top);
}

// Asks the radio and not the settings, because the chosen type reaches the settings only when Next
// commits it.
bool ProductionPage241::RefusesExtraAudio() const
{
    return TypeRadio(IDC_TYPE_AUDIO_ONLY)->GetValue();
}

bool ProductionPage241::RefusesExtraMpeg4() const
{
    return TypeRadio(IDC_TYPE_MPEG4)->GetValue();
}

// SetValue sends no click event, so the extra output controls are brought in line later, by
// OnSetActive.
void ProductionPage241::OnInitDialog()
{
    TypeRadio(RadioOfType(OutputTypeOf(Settings())))->SetValue(true);
    LoadExtraOutputs();
}

// Returns null for an id without a row in kTypeRadios. The callers here use the result directly,
// so they must pass ids from that table.
wxRadioButton* ProductionPage241::TypeRadio(int controlId) const
{
    for (size_t i = 0; i < kTypeRadios.size(); ++i)
        if (kTypeRadios[i].control == controlId)
            return m_radios[i];
    return nullptr;
}

// The reverse of CommitOutputType, but not one to one: PlayerMpeg4 has its own radio, the other
// player types share the player radio, and whatever is left, Render included, shows as AVI.
int ProductionPage241::RadioOfType(uint32_t type)
{
    switch (type) {
    case OutputType::Encoder: return IDC_TYPE_ENCODER;
    case OutputType::TimelineEncoder: return IDC_TYPE_PROFILE;
    case OutputType::FrameExport: return IDC_TYPE_GIF;
    case OutputType::ScreenCodec: return IDC_TYPE_SCREEN_CODEC;
    case OutputType::Movie: return IDC_TYPE_MOVIE;
    case OutputType::Mpeg4: return IDC_TYPE_MPEG4;
    case OutputType::AudioOnly: return IDC_TYPE_AUDIO_ONLY;
    case OutputType::PlayerMpeg4: return IDC_TYPE_PLAYER_MPEG4;
    default: return IsPlayerOutputType(type) ? IDC_TYPE_PLAYER : IDC_TYPE_AVI;
    }
}

void ProductionPage241::OnSetActive()
{
    Sheet().SetWizardButtons(WizardBackNext);
    Wizard().HideHistoryButton();
    Wizard().EndPresetUse();
    RefreshOnActivate();
    // Called directly because opening the page brings no click, and the controls must match the
    // radio that is already checked.
    OnTypeRadioClicked();
}

// The extra outputs that the chosen type makes itself are shown checked and fixed.
void ProductionPage241::OnTypeRadioClicked()
{
    ProductionSettings& settings = Settings();
    if (TypeRadio(IDC_TYPE_MPEG4)->GetValue()) {
        UpdateMpeg4Controls(false, true);
        UpdateAudioControls(true, settings.output.renderExtraOutput != 0);
    } else if (TypeRadio(IDC_TYPE_AUDIO_ONLY)->GetValue()) {
        UpdateAudioControls(false, true);
        UpdateMpeg4Controls(false, false);
        // Cleared at once, while the MPEG-4 branch leaves the settings alone until Next. Going
        // from audio only to AVI therefore shows the extra MPEG-4 unchecked even if it was wanted
        // before.
        settings.output.mpeg4ExtraOutput = 0;
    } else {
        UpdateAudioControls(true, settings.output.renderExtraOutput != 0);
        UpdateMpeg4Controls(true, settings.output.mpeg4ExtraOutput != 0);
    }
}

// A type is assigned only after its availability check succeeds, so a refused choice leaves the
// previous type in the settings.
bool ProductionPage241::CommitOutputType()
{
    Wizard().EndPresetUse();
    ProductionSettings& settings = Settings();
    settings.tailOptions.presetChoiceFlag = 0;
    // A reference into the settings, so each assignment below takes effect there immediately.
    uint32_t& type = settings.output.format.outputType;
    const auto clearListing = [&] {
        settings.outputList.outputListOption1487 = 0;
        settings.outputList.companionRequested = 0;
        settings.outputList.companionConfirmed = 0;
    };
    for (size_t i = 0; i < kTypeRadios.size(); ++i) {
        if (!m_radios[i]->GetValue())
            continue;
        switch (kTypeRadios[i].control) {
        case IDC_TYPE_AVI: type = OutputType::Render; return true;
        case IDC_TYPE_GIF: type = OutputType::FrameExport; return true;
        case IDC_TYPE_SCREEN_CODEC:
            if (!EncoderAvailable())
                return false;
            type = OutputType::ScreenCodec;
            return true;
        case IDC_TYPE_ENCODER:
            if (!EncoderAvailable())
                return false;
            type = OutputType::Encoder;
            return true;
        case IDC_TYPE_PROFILE: type = OutputType::TimelineEncoder; return true;
        case IDC_TYPE_MOVIE:
            if (!MovieTypesAvailable())
                return false;
            type = OutputType::Movie;
            return true;
        case IDC_TYPE_PLAYER_MPEG4: type = OutputType::PlayerMpeg4; return true;
        case IDC_TYPE_MPEG4:
            if (!MovieTypesAvailable())
                return false;
            type = OutputType::Mpeg4;
            clearListing();
            return true;
        case IDC_TYPE_AUDIO_ONLY:
            type = OutputType::AudioOnly;
            clearListing();
            return true;
        case IDC_TYPE_PLAYER:
            // This radio stands for several types, so a player type already in the settings is
            // kept. Coming from AudioOnly, for example, the type becomes PlayerMpeg4.
            if (!IsPlayerOutputType(type))
                type = OutputType::PlayerMpeg4;
            return true;
        default: break;
        }
    }
    // Reached when no radio is checked; the stored type then stands.
    return true;
}

int ProductionPage241::OnWizardNext()
{
    if (!ValidateExtraOutputs())
        return WizardPage::Stay;
    SaveExtraOutputs();
    const bool omitsContent = Wizard().hasMarkedObjects || Wizard().hasAnnotations;
    if (!CommitOutputType())
        return WizardPage::Stay;
    Wizard().EndPresetUse();
    ProductionSettings& settings = Settings();
    settings.general.layoutFlagB = 0;
    settings.tailOptions.productionGoal = kCustomRoadGoal;
    const uint32_t type = OutputTypeOf(settings);
    // The main output already is of this kind, so the extra of the same kind is dropped. This has
    // to follow SaveExtraOutputs, which would otherwise have the last word.
    if (type == OutputType::Mpeg4)
        settings.output.mpeg4ExtraOutput = 0;
    if (type == OutputType::AudioOnly)
        settings.output.renderExtraOutput = 0;
    // Player types skip the question. Declining it stays on the page with the type and goal
    // already stored; the next press of Next writes them again.
    if (!IsPlayerOutputType(type)) {
        const wxString omitted = Wizard().DescribeOmittedContent();
        if (omitsContent &&
            !Agrees(wxString::Format(LoadResourceString(WizardText::OmittedQuestion), omitted, omitted)))
            return WizardPage::Stay;
        // The question about the second video track is not asked: every output composes
        // that track into its frames.
    }
    Wizard().EnsureHistory();
    // The next page depends on the committed type, so this must come after CommitOutputType.
    return ProductionPageFlow::FormatPageOf(type, Wizard().PagesPresent());
}

int ProductionPage241::OnWizardBack()
{
    return ProductionPageFlow::OutputTypePageBack(Wizard().PagesPresent());
}
