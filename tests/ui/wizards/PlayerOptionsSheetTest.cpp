// The player options sheet in a real window with real input: each page takes the
// user's edits into the sheet's copy of the settings, OK hands them back and Cancel
// leaves the settings as they were; a player produced with the confirmed settings
// carries what the pages set.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/spinctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "tests/ui/dialogs/DialogInput.h"
#include "tests/ui/wizards/PlayerOptionsSheetRun.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/ui/wizards/StreamedPlayerOutput.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/wizards/player/AppearanceDialog34018.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

namespace Id = PlayerOptionsId;
using Kind = PlayerOptionsPageKind;

// A player with its control bar and a companion video beside it.
PlayerLayoutTemplate CompanionLayout()
{
    PlayerLayoutTemplate layout;
    layout.firstArea = true;
    layout.besideVideo = true;
    layout.companionPage = true;
    return layout;
}

// MPEG-4 outputs with the standard appearance page and a layout of the user's (its
// colour can change).
ProductionSettings CompanionSettings()
{
    ProductionSettings settings;
    settings.output.format.outputType = 14;
    settings.companion.output.format.outputType = 14;
    AnnotationsEnabled(settings.playerPage) = 0;
    settings.playerPage.layoutName = "Evening";
    return settings;
}

template <typename Control>
Control* Find(wxWindow* page, int id)
{
    return dynamic_cast<Control*>(page->FindWindow(id));
}

void ClickOn(wxWindow* window, wxPoint offset = {-1, -1})
{
    wxUIActionSimulator input;
    const wxRect rect = window->GetScreenRect();
    input.MouseMove(rect.GetPosition() +
                    (offset.x < 0 ? wxPoint(rect.width / 2, rect.height / 2) : offset));
    PumpFor(std::chrono::milliseconds(50));
    input.MouseClick();
    PumpFor(std::chrono::milliseconds(150));
}

void ClickRadio(wxRadioButton* radio)
{
    ClickOn(radio, wxPoint(8, radio->GetSize().y / 2));
    RunLoopUntil([&] { return radio->GetValue(); });
}

class PlayerOptionsSheetTest : public WxServicesTest {
protected:
    // Runs the sheet over settings while script works its pages with real input and
    // ends with OK or Cancel; what the sheet returned.
    bool RunSheet(ProductionSettings& settings, const PlayerLayoutTemplate& layout,
                  const std::function<void(PlayerOptionsSheet&)>& script)
    {
        return RunPlayerOptionsSheet(settings, layout, nullptr, {}, script);
    }

    // Shows the page of kind; with a picture name, checks its layout and keeps its picture.
    static wxWindow* ShowPage(PlayerOptionsSheet& sheet, Kind kind, const wxString& picture)
    {
        wxWindow* page = sheet.FindPage(kind);
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        sheet.Pages()->SetSelection(static_cast<size_t>(sheet.Pages()->FindPage(page)));
        RunLoopUntil([&] { return page->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(150));
        if (!picture.empty()) {
            ExpectNothingClippedOrOverlapping(*page, picture);
            SaveWindowPicture(sheet, picture);
        }
        return page;
    }

    static void Press(wxWindow* sheet, int buttonId)
    {
        ClickOn(sheet->FindWindow(buttonId));
    }

    // Changes something on every page of the companion layout, as the user would.
    static void EditEveryPage(PlayerOptionsSheet& sheet, const wxString& pictures = {})
    {
        const auto picture = [&](const char* page) { return pictures.empty() ? wxString() : pictures + page; };
        // The main video: a player movie at 12 frames a second.
        wxWindow* video = ShowPage(sheet, Kind::MainVideo, picture("video"));
        ClickRadio(Find<wxRadioButton>(video, Id::TypeMovie));
        wxComboBox* rate = Find<wxComboBox>(video, Id::MovieRate);
        rate->SetFocus();
        rate->SelectAll();
        PumpFor(std::chrono::milliseconds(100));
        wxUIActionSimulator().Text("12");
        PumpFor(std::chrono::milliseconds(200));

        // The companion: MPEG-4 is offered beside a player movie; it becomes a
        // streamed video.
        wxWindow* companion = ShowPage(sheet, Kind::CompanionVideo, picture("companion"));
        EXPECT_TRUE(Find<wxRadioButton>(companion, Id::TypeMpeg4)->IsEnabled());
        ClickRadio(Find<wxRadioButton>(companion, Id::TypeStreamed));
        TypeIntoEdit(Find<wxTextCtrl>(companion, Id::StreamedValue), "150");
        EXPECT_EQ(Find<wxTextCtrl>(companion, Id::StreamedValue)->GetValue(), "100") << "quality stops at 100";

        // The sound: at 40 % of its level.
        wxWindow* sound = ShowPage(sheet, Kind::Audio, picture("sound"));
        TypeIntoEdit(Find<wxTextCtrl>(sound, Id::AudioLevelEdit), "150");
        EXPECT_EQ(Find<wxTextCtrl>(sound, Id::AudioLevelEdit)->GetValue(), "100");
        TypeIntoEdit(Find<wxTextCtrl>(sound, Id::AudioLevelEdit), "40");

        // The looks: a title shown, its text, and a colour picked from the grid.
        wxWindow* looks = ShowPage(sheet, Kind::AppearanceStandard, picture("appearance"));
        ClickCheckBox(Find<wxCheckBox>(looks, Id::ShowVolume));
        TypeIntoEdit(Find<wxTextCtrl>(looks, Id::TitleText), "Holiday");
        auto* colour = Find<ColourSwatchButton>(looks, Id::PlayerColour);
        // The grid popup takes no simulated input over a modal sheet under Xvfb; the
        // pick is handed to the swatch as the popup hands it.
        const RgbColour picked{200, 40, 40};
        colour->SetColour(picked);
        wxCommandEvent changed(EVT_COLOUR_SWATCH_CHANGED, colour->GetId());
        changed.SetEventObject(colour);
        colour->ProcessWindowEvent(changed);
        EXPECT_EQ(colour->Colour(), picked);
    }
};

} // namespace

TEST_F(PlayerOptionsSheetTest, ThePagesFollowTheTemplate)
{
    PlayerLayoutTemplate bare;
    bare.firstArea = true;
    bare.noControlBar = true;
    bare.companionPage = true;
    ProductionSettings settings;
    settings.output.format.outputType = 14;
    settings.playerPage.playerStyle = kBarePlayerStyle;
    PlayerOptionsSheet sheet(nullptr, settings, bare, nullptr);
    EXPECT_EQ(sheet.PageKinds(), (std::vector<Kind>{Kind::MainVideo, Kind::Audio, Kind::AppearanceBare}));
    sheet.Show();
    RunLoopUntil([&] { return sheet.IsShownOnScreen(); });
    // Without a control bar the player is a movie: the other types are not offered.
    wxWindow* video = sheet.FindPage(Kind::MainVideo);
    EXPECT_EQ(sheet.Settings().output.format.outputType, 8u);
    EXPECT_TRUE(Find<wxRadioButton>(video, Id::TypeMovie)->GetValue());
    EXPECT_FALSE(Find<wxRadioButton>(video, Id::TypeStreamed)->IsEnabled());
    EXPECT_FALSE(Find<wxRadioButton>(video, Id::TypeMpeg4)->IsEnabled());
    ShowPage(sheet, Kind::AppearanceBare, "player-options-bare-appearance");
    sheet.Hide();
}

TEST_F(PlayerOptionsSheetTest, TheOwnPageLooksKeepTheirChoicesApartAndTheSoundListsFollowTheType)
{
    PlayerLayoutTemplate own;
    own.firstArea = true;
    own.companionPage = true;
    own.ownPage = true;
    own.secondArea = true;
    ProductionSettings settings;
    settings.output.format.outputType = 8;
    settings.output.format.includeAudio = 1;
    AnnotationsEnabled(settings.playerPage) = 1;
    settings.playerPage.option1883 = 1;
    settings.outputList.companionConfirmed = 0;
    PlayerOptionsSheet sheet(nullptr, settings, own, nullptr);
    sheet.Show();
    RunLoopUntil([&] { return sheet.IsShownOnScreen(); });
    const PlayerPageSettings& page = sheet.Settings().playerPage;

    wxWindow* looks = ShowPage(sheet, Kind::AppearanceOwnPage, "player-options-own-page");
    auto* packageStream = Find<wxCheckBox>(looks, Id::PackageStream);
    EXPECT_FALSE(packageStream->GetValue()) << "a player movie without a confirmed companion streams nothing";
    EXPECT_FALSE(packageStream->IsEnabled());
    ClickRadio(Find<wxRadioButton>(looks, Id::StartByViewer));
    EXPECT_EQ(page.option2388, 1);
    EXPECT_FALSE(Find<wxCheckBox>(looks, Id::Loop)->IsEnabled());
    ClickRadio(Find<wxRadioButton>(looks, Id::StartAtOnce));
    EXPECT_EQ(page.option2388, 0);
    EXPECT_EQ(page.choice1876, 0);
    EXPECT_TRUE(Find<wxCheckBox>(looks, Id::Loop)->IsEnabled());
    ClickRadio(Find<wxRadioButton>(looks, Id::StartWithText));
    EXPECT_EQ(page.choice1876, 2);
    EXPECT_TRUE(Find<wxTextCtrl>(looks, Id::StartText)->IsEnabled());
    // On a click from a time: a time typed is stored when the edit is left; a text that
    // is no time stores the start and says so beside the edit.
    auto* startTime = Find<wxTextCtrl>(looks, Id::StartTime);
    EXPECT_FALSE(startTime->IsEnabled());
    ClickRadio(Find<wxRadioButton>(looks, Id::StartAtTime));
    EXPECT_EQ(page.choice1876, 1);
    ASSERT_TRUE(startTime->IsEnabled());
    TypeIntoEdit(startTime, "1:02.00");
    ClickOn(Find<wxRadioButton>(looks, Id::StartAtTime), wxPoint(8, 6));
    EXPECT_EQ(page.time2318, 62 * 10'000'000LL);
    EXPECT_FALSE(GetHintWindow().IsShown());
    TypeIntoEdit(startTime, "soon");
    ClickOn(Find<wxRadioButton>(looks, Id::StartAtTime), wxPoint(8, 6));
    EXPECT_EQ(page.time2318, 0);
    EXPECT_TRUE(GetHintWindow().IsShown()) << "the hint tells what a time looks like";
    EXPECT_EQ(startTime->GetValue().BeforeFirst('.').Right(2), "00") << startTime->GetValue();
    HideHintWindow();
    auto* preload = Find<wxCheckBox>(looks, Id::Preload);
    ASSERT_TRUE(preload->GetValue());
    ClickCheckBox(preload);
    EXPECT_EQ(page.option2398, 0);
    EXPECT_FALSE(Find<wxCheckBox>(looks, Id::AutoPlay)->IsEnabled()) << "nothing plays before it is loaded";

    // The player movie alone has three sound lists; a streamed video two.
    wxWindow* sound = ShowPage(sheet, Kind::Audio, "player-options-movie-sound");
    EXPECT_EQ(Find<wxChoice>(sound, Id::AudioList)->GetCount(), 3u);
    wxWindow* video = ShowPage(sheet, Kind::MainVideo, {});
    ClickRadio(Find<wxRadioButton>(video, Id::TypeStreamed));
    EXPECT_EQ(sheet.Settings().playerPage.playerStyle, 8);
    sound = ShowPage(sheet, Kind::Audio, {});
    EXPECT_EQ(Find<wxChoice>(sound, Id::AudioList)->GetCount(), 2u);
    ClickCheckBox(Find<wxCheckBox>(sound, Id::IncludeAudio));
    EXPECT_EQ(sheet.Settings().output.format.includeAudio, 0);
    EXPECT_FALSE(Find<wxChoice>(sound, Id::AudioRow)->IsEnabled());
    EXPECT_FALSE(Find<wxTextCtrl>(sound, Id::AudioLevelEdit)->IsEnabled());
    sheet.Hide();
}

TEST_F(PlayerOptionsSheetTest, OkHandsBackWhatEveryPageChanged)
{
    ProductionSettings settings = CompanionSettings();
    const ProductionSettings original = settings;
    const bool confirmed = RunSheet(settings, CompanionLayout(), [](PlayerOptionsSheet& sheet) {
        EditEveryPage(sheet, "player-options-");
        Press(&sheet, wxID_OK);
    });
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(settings.output.format.outputType, 8u);
    EXPECT_EQ(settings.output.format.videoFrameRate.rate, 12u);
    EXPECT_EQ(settings.companion.output.format.outputType, 9u);
    EXPECT_EQ(settings.companion.package.quality, 100);
    EXPECT_EQ(settings.playerPage.audioLevel, 40);
    EXPECT_NE(settings.playerPage.option1870, original.playerPage.option1870);
    EXPECT_EQ(settings.playerPage.text1868, "Holiday");
    EXPECT_NE(settings.playerPage.colour1991, original.playerPage.colour1991) << "the colour picked from the grid";

    // A player made with these settings plays its video at the page's rate and is told
    // the colour, title, controls and level the pages set.
    const std::optional<SwfMovie> movie = ProduceStreamedPlayer(settings);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->frameRate, 12 * 256);
    const std::string configuration = ConfigurationOf(*movie);
    for (const char* setting : {"rate=\"12\"", "\"PlayerColour\" t=\"9\"&gt;002828C8&lt;",
                                "\"PlayerText1868\" t=\"1\"&gt;Holiday&lt;", "\"AudioLevel\" t=\"2\"&gt;40&lt;",
                                "\"PlayerOption1870\" t=\"2\"&gt;0&lt;"})
        EXPECT_NE(configuration.find(setting), std::string::npos) << setting << " in " << configuration;
}

TEST_F(PlayerOptionsSheetTest, CancelLeavesTheSettingsAsTheyWere)
{
    ProductionSettings settings = CompanionSettings();
    const ProductionSettings original = settings;
    const bool confirmed = RunSheet(settings, CompanionLayout(), [&](PlayerOptionsSheet& sheet) {
        EditEveryPage(sheet);
        EXPECT_NE(sheet.Settings().playerPage.audioLevel, original.playerPage.audioLevel) << "the copy was edited";
        Press(&sheet, wxID_CANCEL);
    });
    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(settings == original);
}

TEST_F(PlayerOptionsSheetTest, OkIsRefusedWhileTheCompanionPictureIsNoPicture)
{
    TempDir dir;
    const std::filesystem::path notPicture = dir / "notes.png";
    std::ofstream(notPicture) << "not a picture";
    ProductionSettings settings = CompanionSettings();
    settings.companion.output.pictureFile = testfiles::Text(notPicture);
    const ProductionSettings original = settings;
    bool stayedOpen = false;
    const bool confirmed = RunSheet(settings, CompanionLayout(), [&](PlayerOptionsSheet& sheet) {
        wxWindow* companion = ShowPage(sheet, Kind::CompanionVideo, {});
        auto* picture = Find<wxTextCtrl>(companion, Id::CompanionPicture);
        EXPECT_EQ(picture->GetValue(), "") << "a stored picture that no longer loads is forgotten";
        TypeIntoEdit(picture, testfiles::Text(notPicture).utf8_string().c_str());
        Press(&sheet, wxID_OK);
        stayedOpen = sheet.IsModal();
        EXPECT_EQ(sheet.Settings().companion.output.pictureFile, "");
        Press(&sheet, wxID_CANCEL);
    });
    EXPECT_TRUE(stayedOpen) << "OK waits for a usable picture";
    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(settings == original);
}

TEST_F(PlayerOptionsSheetTest, ThePlayerBarDialogWritesOnlyUsablePicturesAndOnlyOnOk)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler); // as the program does at its start
    TempDir dir;
    const wxString picture = testfiles::Text(dir / "bar.png");
    ASSERT_TRUE(wxImage(8, 8).SaveFile(picture, wxBITMAP_TYPE_PNG));
    const wxString notPicture = testfiles::Text(dir / "notes.png");
    std::ofstream((dir / "notes.png").string()) << "not a picture";

    ProductionSettings settings;
    settings.output.format.outputType = 12;
    AppearanceDialog34018 other(nullptr, settings);
    EXPECT_FALSE(other.PlayerPictureField()->IsEnabled()) << "no player picture for this output type";
    EXPECT_FALSE(other.SizeField()->IsEnabled());

    settings.output.format.outputType = 9;
    settings.output.picture2260 = testfiles::Text(dir / "gone.png");
    const ProductionSettings original = settings;
    AppearanceDialog34018 dialog(nullptr, settings);
    dialog.Show();
    RunLoopUntil([&] { return dialog.IsShownOnScreen(); });
    ExpectNothingClippedOrOverlapping(dialog, "player-bar");
    SaveWindowPicture(dialog, "player-options-player-bar");
    EXPECT_EQ(dialog.PictureField()->GetValue(), "") << "a picture that no longer loads opens empty";
    EXPECT_TRUE(dialog.PlayerPictureField()->IsEnabled());

    TypeIntoEdit(dialog.TextField(), "Evening show");
    dialog.PictureField()->ChangeValue(notPicture);
    EXPECT_TRUE(settings == original) << "nothing is written before OK";
    EXPECT_FALSE(dialog.Confirm()) << "a file that is no picture is refused";
    EXPECT_TRUE(settings == original);

    dialog.PictureField()->ChangeValue(picture);
    dialog.SizeField()->SetValue(60);
    ASSERT_TRUE(dialog.Confirm());
    EXPECT_EQ(settings.playerPage.text3129, "Evening show");
    EXPECT_EQ(settings.output.picture2260, picture);
    EXPECT_EQ(settings.playerPage.value2319, 60);
    dialog.Hide();
}
