// Shows every dialog of the folder at its usual and its smallest size and saves the
// screen for a look, when FW_SHOTS names a folder; skipped otherwise.
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "document/assets/PresetList.h"
#include "document/settings/ProjectDimensions.h"
#include "tests/ui/dialogs/PreferencesFixture.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "ui/dialogs/FilePathDialog.h"
#include "ui/dialogs/FilePathDialog2.h"
#include "ui/dialogs/FolderOptionsSheet.h"
#include "ui/dialogs/PercentDialog.h"
#include "ui/dialogs/ProjectDimensionsDialog.h"
#include "ui/dialogs/RenameDialog.h"
#include "ui/dialogs/SettingsDialog3115.h"
#include "ui/dialogs/TimeRangeDialog.h"
#include "ui/toolkit/controls/IconComboBox.h"
#include "ui/toolkit/dialogs/SortedListDialog.h"

namespace {

// Builds on the preferences fixture for its sheet; the other dialogs are made in the tests
// themselves. What is checked is whether each picture could be saved, not what it shows.
class ScreenshotTour : public PreferencesTest {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so Shoot can use the variable
        // without testing it for null again.
        if (!std::getenv("FW_SHOTS"))
            GTEST_SKIP() << "FW_SHOTS names no folder for the screenshots";
    }

    static void Shoot(const wxString& name)
    {
        // Gives the window time to be laid out and painted, since the picture is taken from the
        // screen and not from the dialog.
        PumpFor(std::chrono::milliseconds(400));
        const auto file = std::filesystem::path(std::getenv("FW_SHOTS")) / (name.utf8_string() + ".png");
        // A failed picture is reported without ending the test, so the remaining ones are still
        // taken.
        EXPECT_TRUE(TakeScreenArea(wxRect(), file)) << file;
    }

    // The dialog at the size it chose, then at its smallest.
    static void ShootAtBothSizes(wxDialog* dialog, const wxString& name)
    {
        dialog->Move(10, 10);
        dialog->Show();
        Shoot(name);
        dialog->SetSize(dialog->GetMinSize());
        Shoot(name + "-min");
        dialog->Destroy();
    }
};

TEST_F(ScreenshotTour, PreferencesPages)
{
    PreferencesSheet& sheet = OpenSheet();
    sheet.Move(10, 10);
    // The first pass keeps the size the sheet chose and the second uses its minimum, so page 0
    // gives prefs-0 and prefs-min-0.
    for (const bool smallest : {false, true}) {
        if (smallest)
            sheet.SetSize(sheet.GetMinSize());
        for (size_t index = 0; index < sheet.Pages()->GetPageCount(); ++index) {
            sheet.Pages()->SetSelection(index);
            Shoot(wxString::Format(smallest ? "prefs-min-%zu" : "prefs-%zu", index));
        }
    }
}

TEST_F(ScreenshotTour, Dimensions)
{
    PresetList presets;
    presets.LoadAll(0, false);
    ProjectDimensions dimensions;
    dimensions.width = 800;
    dimensions.height = 600;
    // Confirmed, so that Cancel is in the picture. At 800 x 600 the frame is also smaller than the
    // 1280 x 720 clips, which enables the resize choice.
    dimensions.confirmed = 1;
    auto* dialog = new ProjectDimensionsDialog(nullptr, dimensions, presets, {1280, 720}, true);
    dialog->Move(10, 10);
    dialog->Show();
    Shoot("dimensions");
    // The list has to be open while the screen is read, and is closed again before the dialog
    // shrinks so that it does not cover the last picture.
    dialog->Sizes()->Popup();
    Shoot("dimensions-open");
    dialog->Sizes()->Dismiss();
    dialog->SetSize(dialog->GetMinSize());
    Shoot("dimensions-min");
    dialog->Destroy();
}

TEST_F(ScreenshotTour, SmallDialogs)
{
    ProductionSettings settings;
    auto* sheet = new FolderOptionsSheet(nullptr, settings.output.format.valueList);
    sheet->Move(10, 10);
    sheet->Show();
    for (size_t index = 0; index < sheet->Pages()->GetPageCount(); ++index) {
        sheet->Pages()->SetSelection(index);
        Shoot(wxString::Format("folders-%zu", index));
    }
    sheet->Destroy();
    // 123,456,789 units are about 12.3 seconds, which at 50 percent become about 24.7.
    ShootAtBothSizes(new PercentDialog(nullptr, "Clip Speed", 50, 123456789), "percent");
    ShootAtBothSizes(new RenameDialog(nullptr, "Marker name", "Opening"), "rename");
    ShootAtBothSizes(new SettingsDialog3115(nullptr, "Lower third"), "objectname");
    // The limits are 0.1 second and one hour, and the dialog starts at 2 seconds.
    ShootAtBothSizes(new TimeRangeDialog(nullptr, 1'000'000, 36'000'000'000, 20'000'000, "Transition length"),
                     "timerange");
    ShootAtBothSizes(new FilePathDialog(nullptr, settings, "/home/me/Holiday.fwp", "fwpkg", "*.fwpkg"), "savepackage");
    ShootAtBothSizes(new FilePathDialog2(nullptr, settings, "/home/me/Holiday.fwpkg", "*.fwpkg"), "openpackage");
    // The dialog receives a pointer to the list, so the list is a local that lasts beyond the
    // call. One note has a text and two different numbers; the other has an empty text and equal
    // numbers.
    std::vector<SortedListEntry> notes = {{"Intro", "Cut the first second", 100, 200}, {"Music", "", 300, 300}};
    ShootAtBothSizes(new SortedListDialog(nullptr, "Project Notes", &notes), "notes");
}

} // namespace
