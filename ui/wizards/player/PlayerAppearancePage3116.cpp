/*
 * Lays out the loading checks, the start group and four buttons for further dialogs, and keeps the
 * controls that depend on a choice in step with it. A click on a control with dependents stores
 * its field first and then calls RefreshDependents, which works from the settings and the radios.
 * Activate goes the same way: fields, then radios, then dependents, because these read the radios.
 * The start time has its own path, stored while it is typed and checked once more when the edit
 * loses the focus.
 */
#include "ui/wizards/player/PlayerAppearancePage3116.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "model/TimeText.h"
#include "resources/StringTable.h"
#include "ui/wizards/player/AppearanceDialog1999.h"
#include "ui/wizards/player/AppearanceDialog3118.h"
#include "ui/wizards/player/AppearanceDialog34018.h"
#include "ui/wizards/player/AppearanceDialog34020.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

PlayerAppearancePage3116::PlayerAppearancePage3116(PlayerOptionsSheet& sheet) : PlayerAppearancePageBase(sheet)
{
    using namespace PlayerOptionsId;
    namespace Text = PlayerOptionsText;
    wxBoxSizer* page = CreatePageSizer();
    AddFieldCheck(page, ShowPicture, Text::ShowPicture, &PlayerPageSettings::option1880Alt);
    AddFieldCheck(page, FullWindow, Text::FullWindow, &PlayerPageSettings::option1882);
    AddFieldCheck(page, ShowTime, Text::ShowTime, &PlayerPageSettings::option1875Alt);
    AddFieldCheck(page, OwnPageTitle, Text::ShowTheTitle, &PlayerPageSettings::option1863);
    m_packageStream = AddFieldCheck(page, PackageStream, Text::PackageStream, &PlayerPageSettings::option1883);
    m_preload = AddFieldCheck(page, Preload, Text::Preload, &PlayerPageSettings::option2398, [this] { RefreshDependents(); });
    m_autoPlay = AddFieldCheck(page, AutoPlay, Text::AutoPlay, &PlayerPageSettings::option2399);

    auto* start = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(Text::StartGroup));
    m_atOnce = AddStartRadio(start, StartAtOnce, Text::StartAtOnce, [this] { ChooseStart(0, false); });
    m_loop = AddFieldCheck(start, Loop, Text::Loop, &PlayerPageSettings::option2400, [this] { RefreshDependents(); });
    m_atTime = AddStartRadio(start, StartAtTime, Text::StartOnClickFrom, [this] { ChooseStart(1, false); });
    m_startTime = new wxTextCtrl(start->GetStaticBox(), StartTime);
    start->Add(m_startTime, 0, wxLEFT | wxBOTTOM, 3);
    m_ownAddresses = AddFieldCheck(start, OwnPageAddresses, Text::RelativeAddresses, &PlayerPageSettings::option2304);
    m_withText = AddStartRadio(start, StartWithText, Text::StartWithText, [this] { ChooseStart(2, false); });
    m_startText = AddFieldEdit(start, StartText, &PlayerPageSettings::text1879);
    m_textPlace = new wxChoice(start->GetStaticBox(), StartTextPlace);
    for (int row = 0; row < 4; ++row)
        m_textPlace->Append(LoadResourceString(Text::PlaceFirst + row));
    start->Add(LabelledRow(Text::StartTextPlace, m_textPlace), 0, wxALL, 3);
    m_byViewer = AddStartRadio(start, StartByViewer, Text::StartByViewer, [this] { ChooseStart(0, true); });
    page->Add(start, 0, wxEXPAND | wxTOP, 6);
    // Each button's dialog edits the sheet's copy; its OK is an edit of this page.
    auto* looks = new wxBoxSizer(wxHORIZONTAL);
    AddLooksButton<AppearanceDialog34018>(looks, BarLooks, Text::BarLooksButton);
    AddLooksButton<AppearanceDialog34020>(looks, PagePictureLooks, Text::PagePictureButton);
    AddLooksButton<AppearanceDialog3118>(looks, StartBoxLooks, Text::StartBoxButton);
    AddLooksButton<AppearanceDialog1999>(looks, ClosingPageLooks, Text::ClosingPageButton);
    page->Add(looks, 0, wxTOP, 8);
    // The radios' dependents sit under them, indented.
    for (wxWindow* dependent : {static_cast<wxWindow*>(m_loop), static_cast<wxWindow*>(m_startTime),
                                static_cast<wxWindow*>(m_ownAddresses), static_cast<wxWindow*>(m_startText)}) {
        // GetItem looks at start's direct items only, so each dependent must have been added to
        // start itself. The border sides given at the adding are cleared, wxEXPAND stays, and the
        // 24 pixels apply to the left side alone.
        wxSizerItem* item = start->GetItem(dependent);
        item->SetFlag((item->GetFlag() & ~wxALL) | wxLEFT);
        item->SetBorder(24);
    }

    // A time is stored as it is typed; one that does not read when the edit is left
    // stores the start and is said so beside the edit.
    m_startTime->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // Text that does not read yet, such as a half-typed time, changes nothing here;
        // StoreStartTime deals with it when the focus leaves.
        int64_t time = 0;
        if (!m_updating && ParseTimeText(m_startTime->GetValue().Strip(wxString::both), &time) &&
            time != Page().time2318) {
            Page().time2318 = time;
            MarkModified();
        }
    });
    m_startTime->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        // Skipping lets the control do its own focus handling, which wxWidgets needs for this
        // event.
        event.Skip();
        StoreStartTime();
    });
    m_textPlace->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        const int row = m_textPlace->GetSelection();
        // Rows 1 to 3 are stored as they are; row 0 and no selection (-1) both give 0.
        Page().choice2316 = row >= 1 && row <= 3 ? row : 0;
        MarkModified();
    });
}

// The body is in this source file, so only code here can instantiate it. The dialog is built anew
// for each click, and MarkModified runs on OK alone.
template <typename Dialog>
void PlayerAppearancePage3116::AddLooksButton(wxSizer* row, int id, int textId)
{
    auto* button = new wxButton(this, id, LoadResourceString(textId));
    row->Add(button, 0, wxRIGHT, 6);
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        Dialog dialog(this, Settings());
        if (dialog.ShowModal() == wxID_OK)
            MarkModified();
    });
}

void PlayerAppearancePage3116::Activate()
{
    PageUpdating updating(m_updating);
    LoadFields();
    ShowPackageStreamCheck();
    const PlayerPageSettings& page = Page();
    // option2388 is tested first because ChooseStart stores 0 in choice1876 for the viewer's start
    // too; testing choice1876 first would pick the at-once radio. A choice other than 1 or 2
    // counts as at once.
    if (page.option2388)
        m_byViewer->SetValue(true);
    else
        (page.choice1876 == 2 ? m_withText : page.choice1876 == 1 ? m_atTime : m_atOnce)->SetValue(true);
    m_textPlace->SetSelection(page.choice2316 >= 0 && page.choice2316 <= 3 ? page.choice2316 : 0);
    ShowStartTime();
    RefreshDependents();
}

// With 5000 stored and "abc" typed, time is 0, so 0 is stored and marked, the edit is refilled
// from it and the hint shows. With 0 already stored nothing is marked, but the hint still comes. A
// time that reads is left as typed.
void PlayerAppearancePage3116::StoreStartTime()
{
    int64_t time = 0; // 0 when the text is no time
    const bool read = ParseTimeText(m_startTime->GetValue().Strip(wxString::both), &time);
    if (time != Page().time2318) {
        Page().time2318 = time;
        MarkModified();
    }
    if (!read) {
        ShowStartTime();
        ShowHintAtControl(*m_startTime, LoadResourceString(PlayerOptionsText::NotATime));
    }
}

// ChangeValue sends no wxEVT_TEXT, so showing the time does not come back as an edit.
void PlayerAppearancePage3116::ShowStartTime()
{
    wxString text;
    FormatTimeText(Page().time2318, &text, 1);
    m_startTime->ChangeValue(text);
}

// Only the check box changes, not option1883: with it 1, type 8 and no confirmed companion, the
// box is clear and disabled, and a later Activate with the companion confirmed shows it set again.
// Types other than 8, 9 and 14 keep what LoadFields showed.
void PlayerAppearancePage3116::ShowPackageStreamCheck()
{
    const ProductionSettings& settings = Settings();
    const uint32_t type = settings.output.format.outputType;
    const bool confirmed = settings.outputList.companionConfirmed != 0;
    // A player movie streams from its package only beside a confirmed companion.
    if (type == 8 && !confirmed) {
        m_packageStream->SetValue(false);
        m_packageStream->Disable();
    } else if (type == 8 || type == 9 || type == 14) {
        m_packageStream->Enable();
        m_packageStream->SetValue(Page().option1883 != 0);
    }
}

// Writes both fields each time, so leaving the viewer's start also clears option2388.
// AddStartRadio marks the page modified after this returns.
void PlayerAppearancePage3116::ChooseStart(int choice, bool byViewer)
{
    Page().choice1876 = choice;
    Page().option2388 = byViewer ? 1 : 0;
    RefreshDependents();
}

// Auto play and loop are cleared as well as disabled, yet their settings are kept: with option2398
// 0 and option2399 1 auto play looks off, and setting the preload check brings it back.
void PlayerAppearancePage3116::RefreshDependents()
{
    PageUpdating updating(m_updating);
    const PlayerPageSettings& page = Page();
    m_autoPlay->Enable(page.option2398 != 0);
    m_autoPlay->SetValue(page.option2398 != 0 && page.option2399 != 0);
    // Asks the radio, since choice1876 is 0 for the viewer's start as well.
    const bool atOnce = m_atOnce->GetValue();
    m_loop->Enable(atOnce);
    m_loop->SetValue(atOnce && page.option2400 != 0);
    m_startText->Enable(m_withText->GetValue());
    m_textPlace->Enable(m_withText->GetValue());
    m_ownAddresses->Enable(m_atTime->GetValue());
    m_startTime->Enable(m_atTime->GetValue());
}
