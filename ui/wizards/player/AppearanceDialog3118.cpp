/*
 * Edits what the start box shows, its background and its size, and stores it all together once
 * every check has passed. Two radios choose between picture and text, and EnableBySource greys out
 * the field not chosen. The picture fields work on their own copies, while the width and height
 * rows pair a text field with arrows and leave their ranges in m_numbers. Confirm asks the
 * pictures first, then reads the numbers, and touches the settings only after that, so a refusal
 * changes nothing.
 */
#include "ui/wizards/player/AppearanceDialog3118.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/OutputSizeLayout.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

AppearanceDialog3118::AppearanceDialog3118(wxWindow* parent, ProductionSettings& settings)
    : DialogBase(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::StartBox)), m_settings(settings)
{
    namespace Id = PlayerOptionsId;
    namespace Text = PlayerOptionsText;
    const OutputSettings& output = settings.output;
    const PlayerPageSettings& page = settings.playerPage;

    // wxRB_GROUP opens a group and the radio created next joins it, so turning one on turns the
    // other off.
    m_showsPicture = new wxRadioButton(this, Id::BoxShowsPicture, LoadResourceString(Text::BoxShowsPicture),
                                       wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_showsText = new wxRadioButton(this, Id::BoxShowsText, LoadResourceString(Text::BoxShowsText));
    (output.sourceChoice3118 != 0 ? m_showsText : m_showsPicture)->SetValue(true);
    auto* sources = new wxBoxSizer(wxHORIZONTAL);
    sources->Add(m_showsPicture, 0, wxRIGHT, 16);
    sources->Add(m_showsText);
    ContentSizer()->Add(sources, 0, wxBOTTOM, 8);

    auto* grid = new wxFlexGridSizer(3, 6, 8);
    grid->AddGrowableCol(1);
    // Without a recent list this is a plain text field with a browse button; the background below
    // gets a list to drop down.
    m_picture = std::make_unique<PictureComboField>(this, Id::BoxPicture, Id::BoxPictureBrowse, wxString(), nullptr,
                                                    output.picture2296);
    m_picture->AddRow(grid, LoadResourceString(Text::BoxPicture));
    m_text = AddTextRow(grid, Text::BoxText, Id::BoxText, page.text1868);
    m_caption = AddTextRow(grid, Text::BoxCaption, Id::BoxCaption, page.text1869);
    m_link = AddTextRow(grid, Text::BoxLinkText, Id::BoxLinkText, output.text3129Alt);
    m_background = std::make_unique<PictureComboField>(this, Id::PagePicture, Id::PagePictureBrowse, wxString(),
                                                       &settings.general.recentPictures3118, output.picture1952Alt);
    m_background->AddRow(grid, LoadResourceString(Text::BoxBackground));
    // The box fits in the player's video; a video size not yet chosen leaves the least.
    const OutputFormatRecord& format = output.format;
    // The width row must be added before the height row, because Confirm takes m_numbers[0] as the
    // width and m_numbers[1] as the height.
    m_width = AddNumberRow(grid, Text::BoxWidth, Id::BoxWidth, Id::BoxWidthSpin, page.boxWidth, OutputSizeMath::MinVideoWidth,
                           std::max(OutputSizeMath::MinVideoWidth, format.customWidth));
    m_height = AddNumberRow(grid, Text::BoxHeight, Id::BoxHeight, Id::BoxHeightSpin, page.boxHeight, OutputSizeMath::MinVideoHeight,
                            std::max(OutputSizeMath::MinVideoHeight, format.customHeight));
    ContentSizer()->Add(grid, 0, wxEXPAND);
    m_framed = new wxCheckBox(this, Id::BoxFramed, LoadResourceString(Text::BoxFramed));
    // The setting is stored inverted: 0 means framed, so Confirm writes 0 for a tick.
    m_framed->SetValue(page.option2289Inverse == 0);
    ContentSizer()->Add(m_framed, 0, wxTOP, 8);

    for (wxRadioButton* radio : {m_showsPicture, m_showsText})
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableBySource(); });
    // SetValue on a radio sends no event, so the fields are matched to the first choice by hand.
    EnableBySource();
    FinishLayout(wxOK | wxCANCEL);
    CloseOnOkWhen([this] { return Confirm(); });
}

wxTextCtrl* AppearanceDialog3118::AddTextRow(wxSizer* grid, int labelId, int id, const wxString& text)
{
    auto* edit = new wxTextCtrl(this, id, text);
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit, 0, wxEXPAND);
    grid->AddSpacer(0);
    return edit;
}

// Ties a text field and its arrows together in both directions. The field shows the stored value
// unclamped while the arrows start at the nearest allowed one: in a range of 100 to 400, a stored
// 50 shows as 50, the arrows stand at 100, and OK is refused until the number is changed.
wxTextCtrl* AppearanceDialog3118::AddNumberRow(wxSizer* grid, int labelId, int editId, int spinId, int value,
                                               int minimum, int maximum)
{
    auto* edit = new wxTextCtrl(this, editId, wxString::Format("%d", value), wxDefaultPosition,
                                FromDIP(wxSize(70, -1)));
    auto* spin = new wxSpinButton(this, spinId, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    spin->SetRange(minimum, maximum);
    spin->SetValue(std::clamp(value, minimum, maximum));
    spin->Bind(wxEVT_SPIN, [edit](wxSpinEvent& event) { edit->SetValue(wxString::Format("%d", event.GetPosition())); });
    // Typing passes through unfinished numbers, so only those in range move the arrows: in a range
    // of 100 to 400, typing 250 goes through 2 and 25, which are ignored.
    edit->Bind(wxEVT_TEXT, [edit, spin, minimum, maximum](wxCommandEvent&) {
        long number = 0;
        if (edit->GetValue().ToLong(&number) && number >= minimum && number <= maximum)
            spin->SetValue(static_cast<int>(number));
    });
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
    grid->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(labelId)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(row);
    grid->AddSpacer(0);
    m_numbers.push_back({edit, minimum, maximum});
    return edit;
}

// A disabled picture field passes Accepts unread, so a bad picture path cannot hold up OK while
// the text is chosen.
void AppearanceDialog3118::EnableBySource()
{
    const bool picture = m_showsPicture->GetValue();
    m_picture->Enable(picture);
    m_text->Enable(!picture);
}

// Spaces around the number are ignored, but ToLong needs the rest to be one whole number, so an
// empty field or "120px" is refused. The refused text stays, focused and selected, ready to be
// typed over.
std::optional<int> AppearanceDialog3118::ReadNumber(const NumberField& field)
{
    long number = 0;
    if (field.edit->GetValue().Trim().Trim(false).ToLong(&number) && number >= field.minimum &&
        number <= field.maximum)
        return static_cast<int>(number);
    GetUserPrompt().Ask(FormatResourceString(PlayerOptionsText::NumberRange, field.minimum, field.maximum),
                        PromptOk | PromptIconWarning);
    field.edit->SetFocus();
    field.edit->SelectAll();
    return std::nullopt;
}

bool AppearanceDialog3118::Confirm()
{
    // The checks stop at the first failure, so the user gets one complaint at a time, with the
    // focus in the field concerned.
    if (!m_picture->Accepts() || !m_background->Accepts())
        return false;
    const std::optional<int> width = ReadNumber(m_numbers[0]);
    if (!width)
        return false;
    const std::optional<int> height = ReadNumber(m_numbers[1]);
    if (!height)
        return false;
    OutputSettings& output = m_settings.output;
    PlayerPageSettings& page = m_settings.playerPage;
    // The picture and the text are both stored whichever radio is on, so the one not chosen is
    // kept for a later change of mind.
    output.sourceChoice3118 = m_showsText->GetValue() ? 1 : 0;
    output.picture2296 = m_picture->Value();
    output.text3129Alt = m_link->GetValue();
    output.picture1952Alt = m_background->Value();
    // The field's list was copied at opening and comes back only here, so Cancel drops any change
    // to it.
    m_settings.general.recentPictures3118 = m_background->Recent();
    page.option2289Inverse = m_framed->GetValue() ? 0 : 1;
    page.text1868 = m_text->GetValue();
    page.text1869 = m_caption->GetValue();
    page.boxWidth = *width;
    page.boxHeight = *height;
    return true;
}
