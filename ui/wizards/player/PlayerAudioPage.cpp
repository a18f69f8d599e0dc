/*
 * Edits whether sound is included, its format and its volume, for outputs that keep these choices
 * in different places. MovieOnly decides where the two format lists store: in the player page
 * settings for a type 8 output that is not beside a video, otherwise in the package settings of
 * the main output and the companion together. Handlers write the settings first, and Refresh
 * derives selections and enabling from them. Activate fills the lists before Refresh, since a row
 * can be selected only once it exists, and ShowFamily swaps the format lists for the MPEG-4 list
 * by output type.
 */
#include "ui/wizards/player/PlayerAudioPage.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"
#include "ui/wizards/core/PlayerAudioRows.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

// The movie's list rows in the order the list shows them.
int MovieListOfRow(int row)
{
    // Rows 0, 1 and 2 stand for lists 0, 2 and 1; no selection (-1) gives list 0.
    return row == 1 ? 2 : row == 2 ? 1 : 0;
}

// The inverse of MovieListOfRow: list 2 is shown in row 1. The two must change together.
int RowOfMovieList(int list)
{
    return list == 1 ? 2 : list == 2 ? 1 : 0;
}

// Rows 0, 1 and 2 are stored as 2, 6 and 8; no selection gives 2.
int EffortOfRow(int row)
{
    return row == 1 ? 6 : row == 2 ? 8 : 2;
}

// A stored value without a row of its own, such as 5, shows row 0 and is not rewritten by showing
// it.
int RowOfEffort(int effort)
{
    return effort == 6 ? 1 : effort == 8 ? 2 : 0;
}

// Each list keeps its own row, so going back to a list finds its last choice. The reference lets
// the same function serve reading and writing; a list other than 0 and 1 uses the third field.
int& MovieRowField(PlayerPageSettings& page, int list)
{
    return list == 0 ? page.type8AudioRow0 : list == 1 ? page.type8AudioRow1 : page.type8AudioRow2;
}

// The texts must follow each other from firstText, in row order.
wxChoice* ChoiceOf(wxWindow* parent, int id, int firstText, int count)
{
    auto* choice = new wxChoice(parent, id);
    for (int row = 0; row < count; ++row)
        choice->Append(LoadResourceString(firstText + row));
    return choice;
}

} // namespace

PlayerAudioPage::PlayerAudioPage(PlayerOptionsSheet& sheet) : PlayerOptionsPage(sheet)
{
    wxBoxSizer* page = CreatePageSizer();
    m_include = new wxCheckBox(this, PlayerOptionsId::IncludeAudio, LoadResourceString(PlayerOptionsText::IncludeAudio));
    page->Add(m_include, 0, wxBOTTOM, 8);

    m_soundBox = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(PlayerOptionsText::SoundGroup));
    wxWindow* box = m_soundBox->GetStaticBox();
    auto* lists = new wxFlexGridSizer(2, 6, 8);
    lists->AddGrowableCol(1);
    m_listLabel = new wxStaticText(box, wxID_ANY, LoadResourceString(PlayerOptionsText::SoundFormat));
    m_list = new wxChoice(box, PlayerOptionsId::AudioList);
    m_rowLabel = new wxStaticText(box, wxID_ANY, LoadResourceString(PlayerOptionsText::SoundQuality));
    m_row = new wxChoice(box, PlayerOptionsId::AudioRow);
    m_mpeg4Label = new wxStaticText(box, wxID_ANY, LoadResourceString(PlayerOptionsText::Mpeg4Sound));
    m_mpeg4Row = new wxChoice(box, PlayerOptionsId::Mpeg4AudioRow);
    for (int row = 0; row < kType14AudioRowCount; ++row)
        m_mpeg4Row->Append(Type14AudioRowText(row));
    m_resampling = ChoiceOf(box, PlayerOptionsId::AudioOption366, PlayerOptionsText::ResamplingFirst, 2);
    m_stereo = ChoiceOf(box, PlayerOptionsId::AudioOption368, PlayerOptionsText::StereoFirst, 2);
    m_effort = ChoiceOf(box, PlayerOptionsId::AudioValue370, PlayerOptionsText::EffortFirst, 3);
    const std::pair<wxStaticText*, wxChoice*> rows[] = {
        {m_listLabel, m_list},
        {m_rowLabel, m_row},
        {m_mpeg4Label, m_mpeg4Row},
        {new wxStaticText(box, wxID_ANY, LoadResourceString(PlayerOptionsText::Resampling)), m_resampling},
        {new wxStaticText(box, wxID_ANY, LoadResourceString(PlayerOptionsText::StereoMode)), m_stereo},
        {new wxStaticText(box, wxID_ANY, LoadResourceString(PlayerOptionsText::Effort)), m_effort}};
    for (const auto& [label, choice] : rows) {
        lists->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        lists->Add(choice, 0, wxEXPAND);
    }
    m_soundBox->Add(lists, 0, wxEXPAND | wxALL, 4);
    // A check takes the id and the text at its offset, and BindHandlers and Activate list the
    // fields in this order too.
    for (int index = 0; index < 4; ++index) {
        m_checks[index] = new wxCheckBox(box, PlayerOptionsId::AudioCheckFirst + index,
                                         LoadResourceString(PlayerOptionsText::AudioCheckFirst + index));
        m_soundBox->Add(m_checks[index], 0, wxALL, 3);
    }
    page->Add(m_soundBox, 0, wxEXPAND | wxBOTTOM, 8);

    auto* level = new wxBoxSizer(wxHORIZONTAL);
    m_level = new wxSlider(this, PlayerOptionsId::AudioLevel, 100, 0, 100);
    m_levelEdit = new wxTextCtrl(this, PlayerOptionsId::AudioLevelEdit, wxString(), wxDefaultPosition,
                                 FromDIP(wxSize(64, -1)));
    level->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(PlayerOptionsText::Volume)), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    level->Add(m_level, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    level->Add(m_levelEdit, 0, wxALIGN_CENTER_VERTICAL);
    page->Add(level, 0, wxEXPAND);

    // A player without its control bar has none of the encoder's sound settings.
    if (Sheet().Layout().noControlBar) {
        // The controls are made and then hidden, because Activate, Refresh and the handlers use
        // them without asking for the layout.
        m_soundBox->ShowItems(false);
        page->Show(m_soundBox, false);
    }
    // Activate does not load the level, so it is shown here.
    SetLevel(Settings().playerPage.audioLevel);
    BindHandlers();
}

// Beside a video the companion's output type counts, not the main output's. With a main type of 8
// and a companion type of 14 this gives 14, and the MPEG-4 list is the one in use.
uint32_t PlayerAudioPage::TypeInForce()
{
    const ProductionSettings& settings = Settings();
    return Sheet().Layout().besideVideo ? settings.companion.output.format.outputType
                                        : settings.output.format.outputType;
}

bool PlayerAudioPage::MovieOnly()
{
    return !Sheet().Layout().besideVideo && Settings().output.format.outputType == 8;
}

void PlayerAudioPage::BindHandlers()
{
    m_include->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Settings().output.format.includeAudio = m_include->GetValue() ? 1 : 0;
        MarkModified();
        Refresh();
    });
    m_list->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnListChosen(); });
    m_row->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnRowChosen(); });
    m_mpeg4Row->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Settings().sectionE8.type14AudioRow = m_mpeg4Row->GetSelection();
        MarkModified();
    });
    m_resampling->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Settings().sectionE8.option366 = m_resampling->GetSelection() > 0 ? 1 : 0;
        MarkModified();
    });
    m_stereo->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Settings().sectionE8.option368 = m_stereo->GetSelection() > 0 ? 1 : 0;
        MarkModified();
    });
    m_effort->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        Settings().sectionE8.value370 = EffortOfRow(m_effort->GetSelection());
        MarkModified();
    });
    // Pointers to members let one handler serve the four checks; each is captured by value, as
    // this array is gone when a click comes.
    int SectionGroupE8::*const checkFields[4] = {&SectionGroupE8::option1916, &SectionGroupE8::option1917,
                                                 &SectionGroupE8::option1918, &SectionGroupE8::option1919};
    for (int index = 0; index < 4; ++index)
        m_checks[index]->Bind(wxEVT_CHECKBOX, [this, index, field = checkFields[index]](wxCommandEvent&) {
            Settings().sectionE8.*field = m_checks[index]->GetValue() ? 1 : 0;
            MarkModified();
            if (index == 1)
                Refresh();
        });
    m_levelEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // Without a value nothing is stored. Moving the slider by SetValue sends no wxEVT_SLIDER,
        // and the slider's handler uses ChangeValue, which sends no wxEVT_TEXT, so the two
        // handlers do not set each other off.
        if (const std::optional<int> level = ReadClampedEdit(m_levelEdit, 0, 100)) {
            m_level->SetValue(*level);
            Settings().playerPage.audioLevel = *level;
            MarkModified();
        }
    });
    m_level->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        m_levelEdit->ChangeValue(wxString::Format("%d", m_level->GetValue()));
        Settings().playerPage.audioLevel = m_level->GetValue();
        MarkModified();
    });
}

// Rebuilds the lists on each call, as their length depends on the output: three rows for
// MovieOnly, two otherwise.
void PlayerAudioPage::Activate()
{
    PageUpdating updating(m_updating);
    m_list->Clear();
    if (MovieOnly())
        for (int row = 0; row < 3; ++row)
            m_list->Append(LoadResourceString(PlayerOptionsText::MovieListFirst + row));
    else
        for (int row = 0; row < 2; ++row)
            m_list->Append(LoadResourceString(PlayerOptionsText::ListFirst + row));
    FillFormatRows();
    const SectionGroupE8& stream = Settings().sectionE8;
    // A row outside the table leaves the choice empty and the stored value as it is.
    m_mpeg4Row->SetSelection(stream.type14AudioRow >= 0 && stream.type14AudioRow < kType14AudioRowCount
                                 ? stream.type14AudioRow
                                 : wxNOT_FOUND);
    m_resampling->SetSelection(stream.option366 ? 1 : 0);
    m_stereo->SetSelection(stream.option368 ? 1 : 0);
    m_effort->SetSelection(RowOfEffort(stream.value370));
    const int checks[4] = {stream.option1916, stream.option1917, stream.option1918, stream.option1919};
    for (int index = 0; index < 4; ++index)
        m_checks[index]->SetValue(checks[index] != 0);
    Refresh();
    ShowFamily(TypeInForce());
}

// Leaves no row selected; Refresh does that next. The rows follow the list that is stored, so a
// new list choice must be stored before this is called. An audioListChoice other than 1 counts as
// 0.
void PlayerAudioPage::FillFormatRows()
{
    m_row->Clear();
    if (MovieOnly()) {
        const int list = Settings().playerPage.type8AudioList;
        for (int row = 0; row < Type8AudioRowCount(list); ++row)
            m_row->Append(Type8AudioRowText(list, row));
        return;
    }
    for (const PlayerAudioTriple& triple : PlayerAudioTriples(Settings().package.audioListChoice == 1 ? 1 : 0))
        m_row->Append(PlayerAudioTripleText(triple));
}

// With sound included, type 14 enables the MPEG-4 row and disables the two format lists, and type
// 9 does the reverse. Without sound all of them and the volume are disabled, while their settings
// stay.
void PlayerAudioPage::Refresh()
{
    PageUpdating updating(m_updating);
    const ProductionSettings& settings = Settings();
    const bool include = settings.output.format.includeAudio != 0;
    m_include->SetValue(include);
    if (MovieOnly()) {
        const int list = settings.playerPage.type8AudioList;
        m_list->SetSelection(RowOfMovieList(list));
        const int row = MovieRowField(Settings().playerPage, list);
        m_row->SetSelection(row >= 0 && row < Type8AudioRowCount(list) ? row : wxNOT_FOUND);
    } else {
        const PackageSettings& package = settings.package;
        const int choice = package.audioListChoice == 1 ? 1 : 0;
        m_list->SetSelection(choice);
        // The package settings hold no row number; the row is found again from the stored flag, a
        // and b among the triples of the chosen list.
        m_row->SetSelection(choice == 1
                                ? FindPlayerAudioTriple(1, package.audioRowFlag1, package.audioRowA1, package.audioRowB1)
                                : FindPlayerAudioTriple(0, package.audioRowFlag0, package.audioRowA0, package.audioRowB0));
    }
    const bool mpeg4 = TypeInForce() == 14;
    for (wxWindow* window : {static_cast<wxWindow*>(m_listLabel), static_cast<wxWindow*>(m_list),
                             static_cast<wxWindow*>(m_rowLabel), static_cast<wxWindow*>(m_row)})
        window->Enable(include && !mpeg4);
    m_mpeg4Label->Enable(include && mpeg4);
    m_mpeg4Row->Enable(include && mpeg4);
    m_level->Enable(include);
    m_levelEdit->Enable(include);
}

// Types 8 and 9 show the two format lists, other types the MPEG-4 list. m_family remembers what is
// shown, so the page is laid out again only when that changes.
void PlayerAudioPage::ShowFamily(uint32_t type)
{
    const int family = type == 8 || type == 9 ? 1 : 0;
    if (family == m_family)
        return;
    m_family = family;
    for (wxWindow* window : {static_cast<wxWindow*>(m_listLabel), static_cast<wxWindow*>(m_list),
                             static_cast<wxWindow*>(m_rowLabel), static_cast<wxWindow*>(m_row)})
        window->Show(family == 1);
    m_mpeg4Label->Show(family == 0);
    m_mpeg4Row->Show(family == 0);
    RelayoutPage();
}

// Stores, refills, then selects, in that order. The old list's row fields are untouched, so coming
// back to it selects its earlier row.
void PlayerAudioPage::OnListChosen()
{
    ProductionSettings& settings = Settings();
    if (MovieOnly()) {
        settings.playerPage.type8AudioList = MovieListOfRow(m_list->GetSelection());
    } else {
        const int choice = m_list->GetSelection() == 1 ? 1 : 0;
        settings.package.audioListChoice = choice;
        settings.companion.package.audioListChoice = choice;
    }
    MarkModified();
    FillFormatRows();
    Refresh();
}

void PlayerAudioPage::OnRowChosen()
{
    const int row = m_row->GetSelection();
    if (row < 0)
        return;
    ProductionSettings& settings = Settings();
    if (MovieOnly()) {
        const int list = settings.playerPage.type8AudioList;
        if (row < Type8AudioRowCount(list))
            MovieRowField(settings.playerPage, list) = row;
    } else {
        const int choice = settings.package.audioListChoice == 1 ? 1 : 0;
        const std::span<const PlayerAudioTriple> triples = PlayerAudioTriples(choice);
        // Rows index the triples directly, as FillFormatRows appended them in this order.
        if (static_cast<size_t>(row) >= triples.size())
            return;
        // With list 1, a triple of kind 2 sets audioRowFlag1 to 1 and its a and b go to audioRowA1
        // and audioRowB1 in both packages; the fields of list 0 stay as they were.
        const PlayerAudioTriple& triple = triples[static_cast<size_t>(row)];
        // The companion's sound is chosen with the main output's.
        for (PackageSettings* package : {&settings.package, &settings.companion.package}) {
            (choice == 1 ? package->audioRowFlag1 : package->audioRowFlag0) = triple.kind == 2 ? 1 : 0;
            (choice == 1 ? package->audioRowA1 : package->audioRowA0) = triple.a;
            (choice == 1 ? package->audioRowB1 : package->audioRowB0) = triple.b;
        }
    }
    MarkModified();
}

// Both controls are set by calls that send no events, so showing a level does not mark the page
// modified.
void PlayerAudioPage::SetLevel(int level)
{
    PageUpdating updating(m_updating);
    m_level->SetValue(level);
    m_levelEdit->ChangeValue(wxString::Format("%d", level));
}
