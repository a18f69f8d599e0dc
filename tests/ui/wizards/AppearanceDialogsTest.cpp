// The appearance dialogs of a player with its own page, opened from the options sheet's
// appearance page with real input: each takes the user's edits into its fields only on
// OK, refuses what the player could not use, keeps its recent files in the settings,
// and a player produced with the confirmed settings carries what they set.
#include <gtest/gtest.h>

#include <fstream>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "resources/StringTable.h"
#include "tests/support/PathText.h"
#include "tests/ui/dialogs/DialogInput.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/ui/wizards/StreamedPlayerOutput.h"
#include "ui/dialogs/core/PlayerLayoutTemplate.h"
#include "ui/wizards/player/AppearanceDialog1999.h"
#include "ui/wizards/player/AppearanceDialog3118.h"
#include "ui/wizards/player/AppearanceDialog34018.h"
#include "ui/wizards/player/AppearanceDialog34020.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

using namespace std::chrono_literals;
namespace Id = PlayerOptionsId;

// Works in screen coordinates, as the simulator moves the real pointer. The pause after the move
// lets the window see the pointer arrive before the button goes down, and the one after the click
// lets its handler run before the caller checks anything.
void ClickWindowCentre(wxWindow* window)
{
    wxUIActionSimulator input;
    const wxRect rect = window->GetScreenRect();
    input.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    PumpFor(50ms);
    input.MouseClick();
    PumpFor(150ms);
}

// Clicks 8 pixels in from the left edge, where the round mark is, because the control can be wider
// than its mark and label. Waiting for the value rather than a fixed time means the caller goes on
// with the choice made.
void ClickRadioButton(wxRadioButton* radio)
{
    wxUIActionSimulator input;
    const wxRect rect = radio->GetScreenRect();
    input.MouseMove(rect.GetPosition() + wxPoint(8, rect.height / 2));
    PumpFor(50ms);
    input.MouseClick();
    RunLoopUntil([&] { return radio->GetValue(); });
}

// Types into a combo box's edit part, replacing what it held.
void TypeIntoCombo(wxComboBox* combo, const wxString& text)
{
    // Key presses go to the focused window, so focus comes first; with the old text selected, the
    // first typed character replaces it.
    combo->SetFocus();
    combo->SelectAll();
    PumpFor(100ms);
    wxUIActionSimulator().Text(text.utf8_string().c_str());
    PumpFor(200ms);
}

// A template with its own annotation page, whose looks open the four dialogs.
PlayerLayoutTemplate OwnPageLayout()
{
    PlayerLayoutTemplate layout;
    layout.firstArea = true;
    layout.companionPage = true;
    layout.ownPage = true;
    layout.secondArea = true;
    return layout;
}

// Each test gets fresh settings, two files in a temporary folder and the prompt of the base class,
// which hands out queued files and records the questions asked. The tests open a sheet over
// m_settings, work one dialog through WorkDialogFrom, and then read the result from the sheet's
// own copy.
class AppearanceDialogsTest : public WxServicesTest {
protected:
    AppearanceDialogsTest()
    {
        // Image handlers are global to the process while the fixture is built anew for each test,
        // so the handler is added only if it is absent. wxImage takes ownership of it.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler); // as the program does at its start
        m_picture = PathText(m_dir / "picture.png");
        EXPECT_TRUE(wxImage(8, 8).SaveFile(m_picture, wxBITMAP_TYPE_PNG));
        // The name ends in .png but the content is text, so only an attempt to load it can tell
        // that it is no picture. The closing page test also uses it as a file that is no web page.
        m_notPicture = PathText(m_dir.MakeFile("notes.png", "not a picture"));
        m_settings.output.format.outputType = 8;
        // This size sets the upper limits that the start box test runs into: 320 wide and 240
        // high.
        m_settings.output.format.customWidth = 320;
        m_settings.output.format.customHeight = 240;
        AnnotationsEnabled(m_settings.playerPage) = 1;
    }

    // Shows the sheet on its own-page looks; the sheet's copy of the settings is what
    // the dialogs edit.
    wxWindow* ShowLooks(PlayerOptionsSheet& sheet)
    {
        // Show, unlike ShowModal, returns at once, so the test can go on working the sheet. Both
        // waits matter because real clicks reach only what is on the screen.
        sheet.Show();
        RunLoopUntil([&] { return sheet.IsShownOnScreen(); });
        wxWindow* looks = sheet.FindPage(PlayerOptionsPageKind::AppearanceOwnPage);
        EXPECT_NE(looks, nullptr);
        sheet.Pages()->SetSelection(static_cast<size_t>(sheet.Pages()->FindPage(looks)));
        RunLoopUntil([&] { return looks->IsShownOnScreen(); });
        PumpFor(150ms);
        return looks;
    }

    // Clicks the button that opens Dialog while script works the dialog; true once the
    // dialog was shown and has closed. A dialog the script leaves open is cancelled.
    template <typename Dialog>
    bool WorkDialogFrom(wxWindow* button, const std::function<void(Dialog&)>& script)
    {
        // Set just before the script starts, it keeps the script from running twice and tells the
        // final wait that the dialog did open.
        bool ran = false;
        // The handlers capture locals by reference. As the timers are locals too and stop when
        // destroyed, no handler can fire after this method has returned.
        wxTimer start, guard;
        // The script runs inside the dialog's own loop, once the dialog is up.
        start.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsModal() && !ran) {
                    // The script pumps events itself, so the timer is stopped and ran is set
                    // before it starts; otherwise a later tick could enter the script again.
                    start.Stop();
                    ran = true;
                    PumpFor(150ms);
                    script(*dialog);
                    // Leaves the loop at once, since the script may have changed the list of
                    // top-level windows.
                    return;
                }
        });
        // Ends a dialog still open after 30 seconds, for instance when a failed check left the
        // script early or an OK was refused. Without it the dialog's modal loop would hold the
        // test for good.
        guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
        });
        // Both timers have to run before the click: the button's handler stays inside the modal
        // loop until the dialog closes, so code after the click comes too late to work the dialog.
        start.Start(50);
        guard.StartOnce(30000);
        ClickWindowCentre(button);
        // Before the dialog opens there is none on the screen either, so ran is asked first. A
        // closed dialog may still be in the window list, which is why being shown decides and not
        // being listed.
        RunLoopUntil([&] {
            if (!ran)
                return false;
            for (wxWindow* window : wxTopLevelWindows)
                if (dynamic_cast<Dialog*>(window) && window->IsShown())
                    return false;
            return true;
        });
        return ran;
    }

    static void LookAt(wxDialog& dialog, const wxString& name)
    {
        ExpectNothingClippedOrOverlapping(dialog, name);
        SaveWindowPicture(dialog, "appearance-" + name);
    }

    // The texts of the questions asked since the last call.
    wxString NewQuestions()
    {
        // The prompt keeps its whole list of questions, and m_questionsSeen marks where the last
        // call stopped. After one refused OK this returns that message alone; a second call
        // straight away returns an empty text. So a check cannot be met by a message from an
        // earlier step.
        wxString texts;
        const auto& questions = m_prompt.Questions();
        for (size_t i = m_questionsSeen; i < questions.size(); ++i)
            texts << questions[i].text << "\n";
        m_questionsSeen = questions.size();
        return texts;
    }

    TempDir m_dir;
    wxString m_picture, m_notPicture;
    ProductionSettings m_settings;
    size_t m_questionsSeen = 0;
};

TEST_F(AppearanceDialogsTest, EveryLooksButtonOpensItsDialogAndCancelChangesNothing)
{
    PlayerOptionsSheet sheet(nullptr, m_settings, OwnPageLayout(), nullptr);
    wxWindow* looks = ShowLooks(sheet);
    SaveWindowPicture(*looks, "appearance-own-page-buttons");
    // A copy, not a reference, so that it keeps the state from before the dialogs for the
    // comparisons.
    const ProductionSettings before = sheet.Settings();
    // Taking the common base wxDialog lets one lambda serve as the script for all four dialog
    // types. The type has to be named in each call, as it cannot be deduced from a lambda.
    const auto cancel = [](wxDialog& dialog) { ClickWindowCentre(dialog.FindWindow(wxID_CANCEL)); };
    EXPECT_TRUE(WorkDialogFrom<AppearanceDialog34018>(looks->FindWindow(Id::BarLooks), cancel));
    EXPECT_TRUE(WorkDialogFrom<AppearanceDialog34020>(looks->FindWindow(Id::PagePictureLooks), cancel));
    EXPECT_TRUE(WorkDialogFrom<AppearanceDialog3118>(looks->FindWindow(Id::StartBoxLooks), cancel));
    EXPECT_TRUE(WorkDialogFrom<AppearanceDialog1999>(looks->FindWindow(Id::ClosingPageLooks), cancel));
    EXPECT_TRUE(sheet.Settings() == before);
    sheet.Hide();
}

TEST_F(AppearanceDialogsTest, ThePagePictureKeepsItsRecentPicturesAndIsWrittenOnlyOnOk)
{
    // Neither gone.png nor older.png is ever created. The current picture is therefore dropped
    // when the dialog opens, while the recent list still offers its entry without looking for the
    // file.
    m_settings.output.picture1952 = PathText(m_dir / "gone.png");
    m_settings.general.recentPictures1952.Add(PathText(m_dir / "older.png"));
    PlayerOptionsSheet sheet(nullptr, m_settings, OwnPageLayout(), nullptr);
    wxWindow* looks = ShowLooks(sheet);
    const ProductionSettings before = sheet.Settings();
    bool stayedOpen = false;
    EXPECT_TRUE(WorkDialogFrom<AppearanceDialog34020>(looks->FindWindow(Id::PagePictureLooks), [&](AppearanceDialog34020& dialog) {
        LookAt(dialog, "page-picture");
        PictureComboField& field = dialog.Picture();
        EXPECT_EQ(field.Value(), "") << "a picture that no longer loads opens empty";
        // Entry 0 is the fixed choice of no picture, so the recent pictures start at 1.
        EXPECT_EQ(field.Combo()->GetString(0), LoadResourceString(PlayerOptionsText::NoPicture));
        EXPECT_EQ(field.Combo()->GetString(1), PathText(m_dir / "older.png"));

        // A chosen file that is no picture is told and leaves the field empty; a
        // picture fills it and heads the recent list.
        m_prompt.QueueFile(m_notPicture);
        // The file was queued beforehand because the chooser is answered while the click is still
        // being handled.
        ClickWindowCentre(field.BrowseButton());
        EXPECT_EQ(field.Value(), "");
        EXPECT_NE(NewQuestions().Find("notes.png"), wxNOT_FOUND);
        m_prompt.QueueFile(m_picture);
        ClickWindowCentre(field.BrowseButton());
        EXPECT_EQ(field.Value(), m_picture);
        EXPECT_EQ(field.Combo()->GetString(1), m_picture);
        EXPECT_TRUE(sheet.Settings() == before) << "nothing is written before OK";

        // Typing gets past the check made on browsing, so OK has to make its own.
        TypeIntoCombo(field.Combo(), m_notPicture);
        ClickWindowCentre(dialog.FindWindow(wxID_OK));
        // Noted here and checked after the dialog has closed, where it shows that the first OK was
        // refused and the second one did the closing.
        stayedOpen = dialog.IsModal();
        EXPECT_TRUE(sheet.Settings() == before);
        TypeIntoCombo(field.Combo(), m_picture);
        ClickWindowCentre(dialog.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(stayedOpen) << "OK waits for a usable picture";
    const ProductionSettings& edited = sheet.Settings();
    EXPECT_EQ(edited.output.picture1952, m_picture);
    // The picture was both browsed for and typed, yet it appears once, ahead of the older entry,
    // and the refused file does not appear at all.
    EXPECT_EQ(edited.general.recentPictures1952.Entries(),
              (std::vector<wxString>{m_picture, PathText(m_dir / "older.png")}));
    sheet.Hide();

    // The produced player is told where the picture is.
    const std::optional<SwfMovie> movie = ProduceStreamedPlayer(edited);
    ASSERT_TRUE(movie);
    const std::string configuration = ConfigurationOf(*movie);
    // The configuration is markup held as escaped text, so the > that closes the tag reads &gt;
    // here.
    EXPECT_NE(configuration.find("Picture1952Address\" t=\"1\"&gt;file://" + m_picture.utf8_string()),
              std::string::npos)
        << configuration;
}

TEST_F(AppearanceDialogsTest, TheStartBoxTakesItsFieldsOnOkOnlyWithinTheVideoSize)
{
    PlayerOptionsSheet sheet(nullptr, m_settings, OwnPageLayout(), nullptr);
    wxWindow* looks = ShowLooks(sheet);
    const ProductionSettings before = sheet.Settings();
    // One entry for each size tried: true when the dialog was still open after OK.
    std::vector<bool> refused;
    EXPECT_TRUE(WorkDialogFrom<AppearanceDialog3118>(looks->FindWindow(Id::StartBoxLooks), [&](AppearanceDialog3118& dialog) {
        LookAt(dialog, "start-box");
        EXPECT_TRUE(dialog.Picture().IsEnabled());
        EXPECT_FALSE(dialog.TextField()->IsEnabled());
        // The two radio buttons decide which field can be edited, so the text choice has to be
        // made before anything is typed into its field.
        ClickRadioButton(dialog.TextRadio());
        EXPECT_FALSE(dialog.Picture().IsEnabled()) << "the picture belongs to the other choice";
        EXPECT_TRUE(dialog.TextField()->IsEnabled());
        TypeIntoEdit(dialog.TextField(), "Press play");
        TypeIntoEdit(dialog.CaptionField(), "Our holiday");
        TypeIntoEdit(dialog.LinkField(), "More films");
        ClickCheckBox(dialog.FramedCheck());

        // The box fits in the 320 x 240 video and is at least 160 x 120.
        struct Size {
            const char* width;
            const char* height;
            const char* range; // the range told, or none when accepted
        };
        // The sizes step just over one limit at a time: 150 is under 160, 321 over 320 and 241
        // over 240, while x is no number and is told the width's range. The last, 160 x 240, lies
        // exactly on a lower and an upper limit and is accepted. It must stay last, because
        // accepting it closes the dialog.
        for (const Size& size : {Size{"150", "200", "160 to 320"}, Size{"321", "200", "160 to 320"},
                                 Size{"200", "241", "120 to 240"}, Size{"x", "200", "160 to 320"},
                                 Size{"160", "240", nullptr}}) {
            TypeIntoEdit(dialog.WidthField(), size.width);
            TypeIntoEdit(dialog.HeightField(), size.height);
            ClickWindowCentre(dialog.FindWindow(wxID_OK));
            // Read on every pass, so that the next size is checked against its own message only.
            const wxString told = NewQuestions();
            // The script still runs inside the dialog's loop, so the dialog object exists even
            // after an accepted OK and can be asked whether it is modal.
            refused.push_back(dialog.IsModal());
            if (size.range) {
                EXPECT_NE(told.Find(size.range), wxNOT_FOUND) << size.width << " x " << size.height << ": " << told;
                EXPECT_TRUE(sheet.Settings() == before);
            }
        }
    }));
    EXPECT_EQ(refused, (std::vector<bool>{true, true, true, true, false}));
    const ProductionSettings& edited = sheet.Settings();
    // 1 is the choice of the text radio button.
    EXPECT_EQ(edited.output.sourceChoice3118, 1);
    EXPECT_EQ(edited.playerPage.text1868, "Press play");
    EXPECT_EQ(edited.playerPage.text1869, "Our holiday");
    EXPECT_EQ(edited.output.text3129Alt, "More films");
    // The field holds the opposite of the check box, so a framed box is stored as 0.
    EXPECT_EQ(edited.playerPage.option2289Inverse, 0) << "the box is framed";
    EXPECT_EQ(edited.playerPage.boxWidth, 160);
    EXPECT_EQ(edited.playerPage.boxHeight, 240);
    sheet.Hide();

    const std::optional<SwfMovie> movie = ProduceStreamedPlayer(edited);
    ASSERT_TRUE(movie);
    const std::string configuration = ConfigurationOf(*movie);
    // Each setting is sought with its type and the start of its closing tag, so 160 cannot match a
    // longer number such as 1600. In these entries t is 1 for texts and 2 for numbers.
    for (const char* setting : {"\"BoxWidth\" t=\"2\"&gt;160&lt;", "\"BoxHeight\" t=\"2\"&gt;240&lt;",
                                "\"PlayerText1869\" t=\"1\"&gt;Our holiday&lt;",
                                "\"StartBoxSource\" t=\"2\"&gt;1&lt;",
                                "\"StartBoxLinkText\" t=\"1\"&gt;More films&lt;",
                                "\"PlayerOption2289Inverse\" t=\"2\"&gt;0&lt;"})
        EXPECT_NE(configuration.find(setting), std::string::npos) << setting << " in " << configuration;
}

TEST_F(AppearanceDialogsTest, TheClosingPageMustBeOneThePlayerCanOpen)
{
    // The default page is looked for below the work folder. Pointing that at the temporary folder
    // makes the path in the first message predictable, and the page is missing there.
    m_settings.general.workFolder = PathText(m_dir.Path());
    const wxString page = PathText(m_dir.MakeFile("thanks.html", "<p>Thanks</p>"));
    PlayerOptionsSheet sheet(nullptr, m_settings, OwnPageLayout(), nullptr);
    wxWindow* looks = ShowLooks(sheet);
    const ProductionSettings before = sheet.Settings();
    EXPECT_TRUE(WorkDialogFrom<AppearanceDialog1999>(looks->FindWindow(Id::ClosingPageLooks), [&](AppearanceDialog1999& dialog) {
        LookAt(dialog, "closing-page");
        EXPECT_EQ(dialog.PageField()->GetValue(), LoadResourceString(882)) << "no page of the user's yet";
        ClickCheckBox(dialog.OpenCheck());
        struct Case {
            wxString text;
            wxString told; // part of the message; empty when accepted
        };
        // The cases are refused for different reasons: the default page does not exist, a .png is
        // no web page, gone.html is missing, and the web address does not end in .html. The
        // existing page comes last, since accepting it closes the dialog.
        const Case cases[] = {
            {LoadResourceString(882), PathText(m_dir / "pages" / "closing.html")},
            {m_notPicture, "Only web pages"},
            {PathText(m_dir / "gone.html"), "gone.html"},
            {"https://example.org/more.php", ".html page"},
            {page, {}},
        };
        for (const Case& c : cases) {
            TypeIntoCombo(dialog.PageField(), c.text);
            ClickWindowCentre(dialog.FindWindow(wxID_OK));
            const wxString told = NewQuestions();
            if (c.told.empty()) {
                EXPECT_FALSE(dialog.IsModal()) << c.text << ": " << told;
                // The dialog has closed, so there is nothing left to type into.
                break;
            }
            EXPECT_TRUE(dialog.IsModal()) << c.text;
            EXPECT_NE(told.Find(c.told), wxNOT_FOUND) << c.text << ": " << told;
            EXPECT_TRUE(sheet.Settings() == before);
        }
    }));
    const PlayerPageSettings& edited = sheet.Settings().playerPage;
    EXPECT_EQ(edited.mediaFile1999, page);
    EXPECT_EQ(edited.option383, 1);
    // Only the accepted page enters the recent list; the four refused entries leave no trace in
    // it.
    EXPECT_EQ(sheet.Settings().general.recentFiles1999.Entries(), std::vector<wxString>{page});
    sheet.Hide();

    const std::optional<SwfMovie> movie = ProduceStreamedPlayer(sheet.Settings());
    ASSERT_TRUE(movie);
    const std::string configuration = ConfigurationOf(*movie);
    EXPECT_NE(configuration.find("\"PlayerOption383\" t=\"2\"&gt;1&lt;"), std::string::npos) << configuration;
}

} // namespace
