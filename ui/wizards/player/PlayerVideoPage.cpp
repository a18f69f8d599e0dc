/*
 * Puts the main output's part of the settings behind the shared video page and adds the movie
 * group: colour depth, frame rate, quality limit and annotations switch. The constructor builds
 * the controls, Activate loads them from the settings, and from then on handlers write each change
 * straight into the settings. A type chosen by radio goes through ChooseType, which stores it and
 * switches the group shown. Both Activate and ChooseType enable the groups first, then set the
 * mode, refresh, and last call EnableMovieControls, which narrows what the earlier steps enabled.
 */
#include "ui/wizards/player/PlayerVideoPage.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/wizards/formats/FrameRateCombo.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"
#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

std::span<const int> MovieRateRows()
{
    // The list offers eight rows, but the rate handler passes 30 as its limit, so typing is not
    // bound to the rows. FrameRateRows must hold at least eight entries, a precondition of first.
    return FrameRateRows().first(8);
}

// The colour depth's list rows: automatic, 16 and 32 bits.
int MovieDepthOfRow(int row)
{
    // No selection (-1) falls through to 0, automatic.
    return row == 1 ? 16 : row == 2 ? 32 : 0;
}

// The inverse of MovieDepthOfRow for 0, 16 and 32. Another stored depth shows as the 16-bit row:
// 24 gives row 1, and the record keeps 24 until a row is chosen.
int MovieDepthRow(int depth)
{
    return depth == 0 ? 0 : depth == 32 ? 2 : 1;
}

} // namespace

PlayerVideoPage::PlayerVideoPage(PlayerOptionsSheet& sheet) : PlayerVideoPageBase(sheet)
{
    // BuildControls creates m_movieBox, which BuildMovieGroup fills, so the order matters. The
    // swatch is added last and sits below all three groups.
    wxBoxSizer* page = CreatePageSizer();
    BuildControls(page, PlayerOptionsText::MovieGroup);
    BuildMovieGroup();
    m_background = new ColourSwatchButton(this, PlayerOptionsId::BackgroundColour);
    m_background->SetColour(ColourOfWord(Format().backgroundColour));
    page->Add(LabelledRow(PlayerOptionsText::BackgroundColour, m_background), 0, wxBOTTOM, 4);
    BindMovieHandlers();
    for (wxRadioButton* radio : {m_typeMovie, m_typeMpeg4, m_typeStreamed})
        radio->Bind(wxEVT_RADIOBUTTON, [this, radio](wxCommandEvent&) {
            ChooseType(radio == m_typeMovie ? 8 : radio == m_typeStreamed ? 9 : 14);
        });
    // The mode starts as kNoMode, so this first call takes effect and fills the groups from the
    // settings.
    SetMode(ModeOfType(Format().outputType));
}

// The base page reaches its records through this and the next two overrides, so its handlers edit
// the main output here.
PackageSettings& PlayerVideoPage::Package()
{
    return Settings().package;
}

OutputFormatRecord& PlayerVideoPage::Format()
{
    return Settings().output.format;
}

SectionGroupE8& PlayerVideoPage::Stream()
{
    return Settings().sectionE8;
}

void PlayerVideoPage::BuildMovieGroup()
{
    // The controls are children of the static box, as wxWidgets expects for windows laid out
    // inside a wxStaticBoxSizer.
    wxWindow* parent = m_movieBox->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    m_colourDepth = new wxChoice(parent, PlayerOptionsId::ColourDepth);
    // The three strings must have consecutive ids from DepthFirst, in the row order
    // MovieDepthOfRow uses.
    for (int row = 0; row < 3; ++row)
        m_colourDepth->Append(LoadResourceString(PlayerOptionsText::DepthFirst + row));
    AddGridRow(grid, PlayerOptionsText::ColourDepth, m_colourDepth);
    m_movieRate = CreateFrameRateCombo(parent, MovieRateRows());
    m_movieRate->SetId(PlayerOptionsId::MovieRate);
    AddGridRow(grid, PlayerOptionsText::FrameRate, m_movieRate);
    m_movieBox->Add(grid, 0, wxALL, 4);
    m_qualityLimitOn = new wxCheckBox(parent, PlayerOptionsId::QualityLimitOn,
                                      LoadResourceString(PlayerOptionsText::QualityLimitOn));
    m_movieBox->Add(m_qualityLimitOn, 0, wxALL, 4);
    auto* limit = new wxBoxSizer(wxHORIZONTAL);
    // 50 is only a starting position; Activate sets the stored limit.
    m_qualityLimit = new wxSlider(parent, PlayerOptionsId::QualityLimit, 50, 10, 100);
    m_qualityLimitEdit = new wxTextCtrl(parent, PlayerOptionsId::QualityLimitEdit, wxString(), wxDefaultPosition,
                                        FromDIP(wxSize(64, -1)));
    limit->Add(m_qualityLimit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    limit->Add(m_qualityLimitEdit, 0, wxALIGN_CENTER_VERTICAL);
    m_movieBox->Add(limit, 0, wxEXPAND | wxLEFT | wxRIGHT, 20);
    m_showAnnotations = new wxCheckBox(parent, PlayerOptionsId::ShowAnnotations,
                                       LoadResourceString(PlayerOptionsText::ShowAnnotations));
    m_movieBox->Add(m_showAnnotations, 0, wxALL, 4);
}

void PlayerVideoPage::BindMovieHandlers()
{
    m_colourDepth->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Format().colourDepth = MovieDepthOfRow(m_colourDepth->GetSelection());
        MarkModified();
    });
    // Bound to typing and to picking a row. Filling the field from code must not count as an edit,
    // hence the m_updating test.
    const auto storeRate = [this](wxCommandEvent&) {
        if (m_updating)
            return;
        Format().videoFrameRate = CodecSettings{ReadFrameRateField(m_movieRate, 30), 1, 1};
        MarkModified();
    };
    m_movieRate->Bind(wxEVT_TEXT, storeRate);
    m_movieRate->Bind(wxEVT_COMBOBOX, storeRate);
    m_qualityLimitOn->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Settings().playerPage.option2470 = m_qualityLimitOn->GetValue() ? 1 : 0;
        MarkModified();
        // The slider and its field follow this switch.
        EnableMovieControls();
    });
    m_showAnnotations->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Settings().playerPage.option1881 = m_showAnnotations->GetValue() ? 1 : 0;
        MarkModified();
    });
    m_qualityLimitEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // A number below 10 is still being typed: it is stored as 10 but left as it is.
        if (const std::optional<int> limit = ReadClampedEdit(m_qualityLimitEdit, 10, 100, false)) {
            m_qualityLimit->SetValue(*limit);
            Settings().playerPage.value2472 = *limit;
            MarkModified();
        }
    });
    m_qualityLimit->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        Settings().playerPage.value2472 = m_qualityLimit->GetValue();
        // ChangeValue sends no wxEVT_TEXT, so the field's handler does not run in turn.
        m_qualityLimitEdit->ChangeValue(wxString::Format("%d", m_qualityLimit->GetValue()));
        MarkModified();
    });
    // The background colour is a look of the page, not an edit of the production.
    m_background->Bind(EVT_COLOUR_SWATCH_CHANGED, [this](wxCommandEvent&) {
        Format().backgroundColour = WordOfColour(m_background->Colour());
    });
}

// Loads the page from the settings, correcting the output type first because the radios, groups
// and mode all derive from it.
void PlayerVideoPage::Activate()
{
    PageUpdating updating(m_updating);
    ProductionSettings& settings = Settings();
    // Without a control bar, or with a forced style, only type 8 is allowed: the type is set to it
    // and the other two radios are disabled.
    const bool movieOnly = Sheet().Layout().noControlBar || Sheet().styleForced;
    if (movieOnly) {
        Format().outputType = 8;
        NormalizeCompanionType(settings);
    }
    m_typeMpeg4->Enable(!movieOnly);
    m_typeStreamed->Enable(!movieOnly);
    // ModeOfType treats an unlisted type as MPEG-4; storing 14 makes the record agree with the
    // group and radio shown.
    if (Format().outputType != 8 && Format().outputType != 9 && Format().outputType != 14)
        Format().outputType = 14;
    m_colourDepth->SetSelection(MovieDepthRow(Format().colourDepth));
    const CodecSettings& rate = Format().videoFrameRate;
    ShowFrameRate(m_movieRate, MovieRateRows(), rate.divisor ? rate.rate / rate.divisor : 0);
    CheckTypeRadio(Format().outputType);
    m_showAnnotations->SetValue(settings.playerPage.option1881 != 0);
    m_qualityLimitOn->SetValue(settings.playerPage.option2470 != 0);
    m_qualityLimit->SetValue(settings.playerPage.value2472);
    m_qualityLimitEdit->ChangeValue(wxString::Format("%d", settings.playerPage.value2472));
    m_background->SetColour(ColourOfWord(Format().backgroundColour));
    const int mode = ModeOfType(Format().outputType);
    EnableGroups(mode);
    SetMode(mode);
    // SetMode returns early when the mode is unchanged, so the refresh is asked for here as well.
    RefreshGroups();
    // Must follow EnableGroups, which enables the limit's slider and field even when the limit is
    // off, and SetMode, whose result it reads.
    EnableMovieControls();
    ShowStyleMessageOnce();
}

// Stores a type picked by the user, lets the companion's type be adjusted to it, then rebuilds the
// view in the same order as Activate.
void PlayerVideoPage::ChooseType(uint32_t type)
{
    Format().outputType = type;
    NormalizeCompanionType(Settings());
    // The 8 tested is an output type, the 8 stored is a player style; the two are separate fields.
    if (type != 8)
        Settings().playerPage.playerStyle = 8;
    MarkModified();
    const int mode = ModeOfType(type);
    EnableGroups(mode);
    SetMode(mode);
    RefreshGroups();
    EnableMovieControls();
}

void PlayerVideoPage::EnableMovieControls()
{
    // The limit's controls are greyed when unusable, while the annotations switch is hidden, which
    // is why the page is laid out again.
    const bool movie = Mode() == kMovieMode;
    m_qualityLimit->Enable(movie && Settings().playerPage.option2470 != 0);
    m_qualityLimitEdit->Enable(movie && Settings().playerPage.option2470 != 0);
    m_showAnnotations->Show(movie && AnnotationsEnabled(Settings().playerPage) != 0);
    RelayoutPage();
}

void PlayerVideoPage::ShowStyleMessageOnce()
{
    if (!Sheet().styleForced || Sheet().Layout().noControlBar || m_styleMessageShown)
        return;
    // Set before the message is queued, so another Activate cannot queue a second one. CallAfter
    // lets the activation finish before the prompt opens.
    m_styleMessageShown = true;
    CallAfter([] {
        GetUserPrompt().Ask(LoadResourceString(PlayerOptionsText::StyleForced), PromptOk | PromptIconInformation);
    });
}

bool PlayerVideoPage::Leave()
{
    // Keeps the rewritten text from being stored as an edit. The base rewrites its own two rate
    // fields afterwards.
    PageUpdating updating(m_updating);
    const CodecSettings& rate = Format().videoFrameRate;
    RewriteFrameRateField(m_movieRate, rate.divisor ? rate.rate / rate.divisor : 0);
    return PlayerVideoPageBase::Leave();
}
