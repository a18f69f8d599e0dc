// The preset manager from the Produce menu, driven with the real mouse and keys: a
// preset is created through the preset wizard, edited, renamed and deleted, and each
// kept change is in the preset folder at once.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/bmpcbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/stattext.h>

#include "document/assets/PresetFolders.h"
#include "document/settings/SettingsRoles.h"
#include "tests/app/production/ProductionFrameFixture.h"
#include "tests/app/production/WizardDriver.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/wizards/player/PlayerSizeEditor.h"
#include "ui/wizards/presets/PresetManagerDialog.h"
#include "ui/wizards/player/ProductionPage1940.h"
#include "ui/wizards/presets/PresetWizardPage434.h"
#include "ui/wizards/productionwizard/ProductionPage1474.h"
#include "ui/wizards/core/PresetWizardIds.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {

namespace fs = std::filesystem;

// Each test nests its steps in callbacks: WithManager opens the preset manager from the menu, and
// WithPresetWizard opens the wizard from one of the manager's buttons. The callbacks run while
// those dialogs are up, so what they check is the live controls and the preset folder as it is at
// that moment. A failed ASSERT leaves only the helper or lambda it stands in; the steps around it
// go on, though the test is still marked failed.
class PresetManagerTest : public ProductionFrameTest {
protected:
    // Built with the same two folder functions on each call rather than kept, and passed through
    // UTF-8 so that a name with other than ASCII letters gives the same path.
    fs::path PresetFile(const char* name) const
    {
        wxString folder;
        GetPresetFolder(&folder, true);
        return fs::path(PresetFilePath(folder, wxString::FromUTF8(name)).utf8_string());
    }
    // Loads the list again before it searches, so a preset written, renamed or deleted since the
    // last call is seen as it now stands. Gives nullptr when no preset has the name. The entry
    // belongs to presets: use it before the next call with the same list, which loads that list
    // anew.
    static PresetEntry* Stored(PresetList& presets, const char* name)
    {
        presets.LoadAll(0, false);
        const int index = presets.FindIndexByName(wxString::FromUTF8(name));
        return index < 0 ? nullptr : presets.GetAt(index);
    }
    void Select(PresetManagerDialog& manager, const char* name)
    {
        // The true asks for a match in upper and lower case too. A missing name gives wxNOT_FOUND,
        // which is -1 and so stops here before the driver is sent to a row that does not exist.
        const int row = manager.PresetChoice()->FindString(wxString::FromUTF8(name), true);
        ASSERT_GE(row, 0) << name;
        m_driver.Choose(manager.PresetChoice(), row);
        ASSERT_EQ(manager.PresetChoice()->GetStringSelection(), name);
    }
    // Runs the preset wizard from button of the manager; act walks it.
    void WithPresetWizard(PresetManagerDialog& manager, int button, const std::function<void(ProductionWizard&)>& act)
    {
        // The wizard is modal, so the click that opens it and the steps that walk it are handed
        // over together as two callables; code placed after the click would have to wait for the
        // wizard to close.
        ASSERT_TRUE(m_driver.WithDialog<ProductionWizard>([&] { m_driver.Click(manager.FindWindow(button)); }, act));
    }
    // On the first page: name and description, the sound-only type, then Finish on its page.
    void NameAndFinish(ProductionWizard& wizard, const char* name, const char* description)
    {
        // The cast gives null when the wizard stands on some other page, and the ASSERT then
        // returns before the fields are touched.
        auto* page = dynamic_cast<PresetWizardPage434*>(wizard.ActivePage());
        ASSERT_TRUE(page);
        m_driver.Type(page->NameField(), name);
        m_driver.Type(page->DescriptionField(), description);
        // The checked type decides which page Next leads to. For sound only it is the AudioOnly
        // page after a single Next, which the ASSERT below holds to before Finish is clicked.
        m_driver.Click(page->TypeRadio(IDC_TYPE_AUDIO_ONLY));
        EXPECT_TRUE(page->TypeDescription()->GetLabel().Contains("MP3")) << "the text follows the checked type";
        m_driver.ClickNext(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::AudioOnly);
        m_driver.ClickFinish(wizard);
        // The wizard has to have ended its modal run by now; if it were still modal, Finish was
        // refused or did not reach it.
        EXPECT_FALSE(wizard.IsModal());
    }
    // On the preset wizard's first page: the name and the type, then Next up to page.
    void StartPresetOf(ProductionWizard& wizard, const char* name, int typeRadio, int page)
    {
        auto* first = dynamic_cast<PresetWizardPage434*>(wizard.ActivePage());
        ASSERT_TRUE(first);
        m_driver.Type(first->NameField(), name);
        m_driver.Click(first->TypeRadio(typeRadio));
        // Stops as soon as the wanted page is active, and after four clicks at the latest, so a
        // page that refuses Next ends in the ASSERT below instead of looping without end.
        for (int step = 0; step < 4 && wizard.ActivePage()->TemplateId() != page; ++step)
            m_driver.ClickNext(wizard);
        ASSERT_EQ(wizard.ActivePage()->TemplateId(), page);
    }
    // The wizard at its first size and at its smallest: nothing clipped, and a picture
    // of each (name, and name with "-smallest").
    static void LookAtBothSizes(ProductionWizard& wizard, const wxString& name)
    {
        for (const bool small : {false, true}) {
            // The size is read in each round and set back at its end, so the steps that follow in
            // a test find the wizard as large as before.
            const wxSize size = wizard.GetSize();
            if (small)
                wizard.SetSize(wizard.GetMinSize());
            // Lets the resize be laid out and painted before the controls are measured and the
            // picture is taken.
            PumpFor(std::chrono::milliseconds(300));
            const wxString shown = small ? name + "-smallest" : name;
            ExpectNothingClippedOrOverlapping(wizard, shown);
            SaveWindowPicture(wizard, shown);
            wizard.SetSize(size);
        }
    }
    // No project is opened in the frame, which is what lets the player page offer a typed size.
    // The wait is an EXPECT because ASSERT returns without a value and cannot be used in a
    // function that returns a reference.
    MainFrame& ShownEmptyFrame()
    {
        MainFrame& frame = MakeFrame();
        frame.SetSize(0, 0, 1000, 760);
        frame.Show();
        EXPECT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
        return frame;
    }
    // Returns what WithDialog reports, so callers wrap it in ASSERT_TRUE; without that check, act
    // might not have run and the test would pass having looked at nothing.
    bool WithManager(MainFrame& frame, const std::function<void(PresetManagerDialog&)>& act)
    {
        return m_driver.WithDialog<PresetManagerDialog>(
            [&] { m_driver.ChooseProduceMenuRow(frame, WizardDriver::kPresetManagerRow); }, act);
    }

    WizardDriver m_driver;
};

} // namespace

// The steps build on each other within one run of the manager: "Phone" is created, an edit of it
// is cancelled, it is renamed to "Phone small", and that preset is deleted. A step added between
// them must leave the name and selection the next one expects.
TEST_F(PresetManagerTest, CreateEditRenameAndDeleteAPreset)
{
    MainFrame& frame = ShownEmptyFrame();
    // The test's own list, filled only through Stored, so its checks do not lean on what the
    // manager's controls show.
    PresetList presets;

    ASSERT_TRUE(WithManager(frame, [&](PresetManagerDialog& manager) {
        ExpectNothingClippedOrOverlapping(manager, "preset manager");
        SaveScreenshot(manager, "preset-manager.png");
        // Create: the first page offers a free default name.
        WithPresetWizard(manager, IDC_PRESET_NEW, [&](ProductionWizard& wizard) {
            auto* page = dynamic_cast<PresetWizardPage434*>(wizard.ActivePage());
            ASSERT_TRUE(page);
            EXPECT_EQ(page->NameField()->GetValue(), "New preset");
            SaveScreenshot(wizard, "preset-wizard-first-page.png");
            NameAndFinish(wizard, "Phone", "Small and quick");
        });
        EXPECT_EQ(manager.PresetChoice()->GetStringSelection(), "Phone");
        EXPECT_EQ(manager.DescriptionText()->GetLabel(), "Small and quick");
        EXPECT_FALSE(manager.SummaryText()->GetValue().empty());
        // Looked for while the manager is still open: the preset must be saved when its wizard
        // finishes, not when the manager closes.
        ASSERT_TRUE(fs::exists(PresetFile("Phone")));

        // Edit, then cancel: the name and description typed are taken back.
        WithPresetWizard(manager, IDC_PRESET_EDIT, [&](ProductionWizard& wizard) {
            auto* page = dynamic_cast<PresetWizardPage434*>(wizard.ActivePage());
            ASSERT_TRUE(page);
            EXPECT_EQ(page->NameField()->GetValue(), "Phone");
            m_driver.Type(page->NameField(), "Changed my mind");
            m_driver.Click(wizard.FindWindow(wxID_CANCEL));
        });
        // Nothing is selected anew after the cancel, so both texts show what the manager itself
        // kept.
        EXPECT_EQ(manager.PresetChoice()->GetStringSelection(), "Phone");
        EXPECT_EQ(manager.DescriptionText()->GetLabel(), "Small and quick");

        // Rename onto another preset's name is refused; a free name is taken, the new
        // file written and the old one removed.
        const wxString taken = manager.PresetChoice()->GetString(manager.PresetChoice()->GetSelection() == 0 ? 1 : 0);
        // The taken name is row 1 when the selected preset is in row 0, and row 0 otherwise: with
        // "Phone" in row 2, row 0 is used. It is therefore never the edited preset's own name, but
        // the list must hold at least one other preset.
        WithPresetWizard(manager, IDC_PRESET_EDIT, [&](ProductionWizard& wizard) {
            auto* page = static_cast<PresetWizardPage434*>(wizard.ActivePage());
            m_driver.Type(page->NameField(), taken);
            // Counted before Next, so that exactly one new question is asked for, whatever was
            // asked earlier in the test.
            const size_t asked = m_prompt.Questions().size();
            m_driver.ClickNext(wizard);
            EXPECT_EQ(wizard.ActivePage(), page) << "a taken name keeps the page";
            ASSERT_EQ(m_prompt.Questions().size(), asked + 1);
            EXPECT_TRUE(m_prompt.Questions().back().text.Contains("exists already"));
            // The refusal left the first page active, which is where NameAndFinish has to start;
            // it types the free name over the taken one.
            NameAndFinish(wizard, "Phone small", "Smaller still");
        });
        EXPECT_EQ(manager.PresetChoice()->GetStringSelection(), "Phone small");
        EXPECT_FALSE(fs::exists(PresetFile("Phone")));
        ASSERT_TRUE(fs::exists(PresetFile("Phone small")));
        PresetEntry* stored = Stored(presets, "Phone small");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->GetDescription(), "Smaller still");
        // Read from the entry loaded again after the rename, so the type chosen in the wizard is
        // checked as it was stored.
        EXPECT_EQ(OutputTypeOf(stored->Settings()), 13u);

        // Delete after Yes to the question; the next preset is shown.
        Select(manager, "Phone small");
        // The answer has to be queued before the click, since the question comes up while the
        // click is being handled.
        m_prompt.QueueAnswer(AnswerYes);
        m_driver.Click(manager.FindWindow(IDC_PRESET_DELETE));
        EXPECT_FALSE(fs::exists(PresetFile("Phone small")));
        EXPECT_EQ(manager.PresetChoice()->FindString("Phone small"), wxNOT_FOUND);
        EXPECT_EQ(manager.PresetChoice()->GetSelection(), 0);

        // Left to the end because the manager, unlike the wizard in LookAtBothSizes, is not set
        // back to its first size.
        manager.SetSize(manager.GetMinSize());
        PumpFor(std::chrono::milliseconds(200));
        ExpectNothingClippedOrOverlapping(manager, "preset manager at its smallest");
        SaveScreenshot(manager, "preset-manager-small.png");
    }));
    // Loaded once more with the manager closed, which shows that closing it does not write the
    // deleted preset back.
    EXPECT_FALSE(Stored(presets, "Phone small"));
}

// A preset of a listed video offers a table of contents on its options page: only with
// the listing, its chapter sources only with it, and it is kept with the preset.
TEST_F(PresetManagerTest, AListedPresetOffersATableOfContents)
{
    MainFrame& frame = ShownEmptyFrame();
    PresetList presets;
    ASSERT_TRUE(WithManager(frame, [&](PresetManagerDialog& manager) {
        WithPresetWizard(manager, IDC_PRESET_NEW, [&](ProductionWizard& wizard) {
            StartPresetOf(wizard, "Listed", IDC_TYPE_AVI, WizardPage::Options);
            auto* options = dynamic_cast<ProductionPage1474*>(wizard.ActivePage());
            ASSERT_TRUE(options);
            // The listing may start checked or not. It is switched off first if needed, so the
            // next click on it is sure to switch it on.
            if (options->ListBox()->GetValue())
                m_driver.Click(options->ListBox());
            ASSERT_TRUE(options->ContentsBox()->IsShownOnScreen());
            EXPECT_FALSE(options->ContentsBox()->IsEnabled()) << "no contents without the listing";
            m_driver.Click(options->ListBox());
            ASSERT_TRUE(options->ContentsBox()->IsEnabled());
            EXPECT_FALSE(options->MarkerChaptersBox()->IsEnabled());
            m_driver.Click(options->ContentsBox());
            EXPECT_TRUE(options->MarkerChaptersBox()->IsEnabled()) << "the chapter sources follow the contents";
            m_driver.Click(options->MarkerChaptersBox());
            // Pictured with the listing, the contents and a chapter source all on, when the
            // dependent boxes are enabled.
            LookAtBothSizes(wizard, "preset-options-contents");
            m_driver.ClickFinish(wizard);
            EXPECT_FALSE(wizard.IsModal());
        });
    }));
    PresetEntry* kept = Stored(presets, "Listed");
    ASSERT_TRUE(kept);
    // Both choices made on the options page must come back as 1 from the stored preset.
    EXPECT_EQ(kept->Settings().outputList.companionRequested, 1);
    EXPECT_EQ(kept->Settings().outputList.chapterOption1521, 1);
}

TEST_F(PresetManagerTest, APlayerPresetTakesATypedSizeAndRefusesOneThePlayerCannotShow)
{
    MainFrame& frame = ShownEmptyFrame();
    PresetList presets;
    ASSERT_TRUE(WithManager(frame, [&](PresetManagerDialog& manager) {
        WithPresetWizard(manager, IDC_PRESET_NEW, [&](ProductionWizard& wizard) {
            StartPresetOf(wizard, "Web player", IDC_TYPE_PLAYER_MPEG4, WizardPage::Player);
            auto* page = dynamic_cast<ProductionPage1940*>(wizard.ActivePage());
            ASSERT_TRUE(page);
            PlayerSizeEditor* editor = page->SizeEditor();
            ASSERT_TRUE(editor->IsShownOnScreen()) << "without a project the size can be typed";
            // A template that is not in the list gives -1, which is refused before the driver
            // chooses a row.
            const int chapters = page->TemplateList()->FindString("Video with a chapter list");
            ASSERT_GE(chapters, 0);
            m_driver.Choose(page->TemplateList(), chapters);
            m_driver.Click(editor->TypedRadio());
            EXPECT_FALSE(page->SizeList()->IsEnabled()) << "the list is for the other choice";
            LookAtBothSizes(wizard, "player-page-typed-size");

            // Each typed value, taken with Enter: refused ones show the stored value again.
            using Field = PlayerSizeEditor::Field;
            // One typed value and what must become of it. A null shown marks a refused text, for
            // which the value from before the typing is expected.
            struct Entry {
                Field field;
                const char* text;
                const char* shown; // the field's text after Enter
            };
            // For each field the refused text comes first and the accepted one second, so the
            // fields end at 400, 300 and 200. The second width's 401 is tried once the video width
            // is 400.
            for (const Entry& entry : {Entry{Field::VideoWidth, "150", nullptr}, Entry{Field::VideoWidth, "400", "400"},
                                       Entry{Field::VideoHeight, "2401", nullptr},
                                       Entry{Field::VideoHeight, "300", "300"},
                                       Entry{Field::SecondWidth, "401", nullptr},
                                       Entry{Field::SecondWidth, "200", "200"}}) {
                wxTextCtrl* edit = editor->FieldEdit(entry.field);
                // Read before typing, so a refused "150" is compared with whatever the field held
                // and no default size is written into the test.
                const wxString before = edit->GetValue();
                m_driver.Type(edit, entry.text);
                m_driver.input.Char(WXK_RETURN);
                // Gives the editor time to take or refuse the value before the field is read back.
                PumpFor(std::chrono::milliseconds(150));
                EXPECT_EQ(edit->GetValue(), entry.shown ? wxString(entry.shown) : before) << entry.text;
            }
            m_driver.ClickNext(wizard);
            ASSERT_EQ(wizard.ActivePage()->TemplateId(), WizardPage::Options);
            m_driver.ClickFinish(wizard);
            EXPECT_FALSE(wizard.IsModal());
        });
    }));
    PresetEntry* stored = Stored(presets, "Web player");
    ASSERT_TRUE(stored);
    const ProductionSettings& settings = stored->Settings();
    // The last accepted entries must arrive: 400 by 300 for the video and 200 for the companion. A
    // refused 150, 2401 or 401 here would mean the field was put right on screen but the settings
    // were not.
    EXPECT_EQ(settings.output.format.sizeMode, 2);
    EXPECT_EQ(settings.output.format.customWidth, 400);
    EXPECT_EQ(settings.output.format.customHeight, 300);
    EXPECT_EQ(settings.companion.output.format.customWidth, 200);
}
