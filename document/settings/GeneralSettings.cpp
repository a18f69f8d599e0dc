/*
 * Keeps the general settings in one list that serves resetting, reading and writing alike. Visit
 * names each stored field with its member and its default, and does extra work around the list
 * according to the archive's mode: a reset clears runByte and sets the list lengths, a write
 * adjusts value54 beforehand, and a read ends with a check of the work folder. The constructor
 * resets the group, and assignment copies it together with the range, which Visit does not list.
 */
#include "document/settings/GeneralSettings.h"

#include "document/settings/SettingsFields.h"
#include "document/DocumentIds.h"
#include "document/settings/FolderLocations.h"
#include "resources/AskUser.h"

namespace {
// These strings are built at program start. A GeneralSettings object must not be constructed
// earlier, for instance as a global of another source file, since Visit uses them as defaults.
const wxString kDefaultText24 = "Framewright";
const wxString kDefaultText25 = "Untitled";
} // namespace

GeneralSettings::GeneralSettings()
{
    ResetGroup(*this);
}

// To add a setting, add its member and one line here. The quoted name is what the archive sees, so
// changing it cuts the tie to values already stored, while a member can be renamed freely.
void GeneralSettings::Visit(SettingsArchive& archive, const GeneralSettings* source)
{
    // runByte is not in the list below and so is not stored; a reset has to clear it by hand.
    if (archive.Mode() == ArchiveMode::Reset)
        runByte = 0;
    // A stored value of 2 is written as 1.
    if (archive.IsWriting() && value54 == 2)
        value54 = 1;
    SettingsFields<GeneralSettings> fields(archive, *this, source);
    fields.Int("BlockASize", &GeneralSettings::blockASize, 0);
    fields.Int("BlockBSize", &GeneralSettings::blockBSize, 0);
    fields.Block("BlockA", &GeneralSettings::blockA);
    fields.Block("BlockB", &GeneralSettings::blockB);
    fields.Int("Option5", &GeneralSettings::option5, 0);
    fields.Int("Option6", &GeneralSettings::option6, 1);
    // Minus one is the default for these four, which keeps them apart from a chosen 0 or 1.
    fields.Int("Option7", &GeneralSettings::option7, -1);
    fields.Int("Option8", &GeneralSettings::option8, -1);
    fields.Int("Option9", &GeneralSettings::option9, -1);
    fields.Int("Option10", &GeneralSettings::option10, -1);
    // The default is an empty text. After reading, CheckWorkFolder replaces an empty text by the
    // default work folder, so no fixed path is needed here.
    fields.Text("WorkFolder", &GeneralSettings::workFolder, wxString());
    fields.Int("StillImageOutputMode", &GeneralSettings::stillImageOutputMode, 1);
    // The stored name and the member's name differ here and in several lines below, such as
    // Option18, Text38 and Option64. Keep the quoted name when tidying up.
    fields.Int("Option13", &GeneralSettings::titleInReport, 0);
    fields.Int("ShowResult", &GeneralSettings::showResult, 1);
    fields.Int("BatchSubFolderPerFile", &GeneralSettings::batchSubFolderPerFile, 1);
    fields.Int("PlayerForType0", &GeneralSettings::playerForType0, 1);
    fields.Int("Option1212", &GeneralSettings::option1212, 1);
    fields.Int("Option18", &GeneralSettings::batchShowReport, 1);
    fields.Int("Option1142", &GeneralSettings::option1142, 1);
    fields.Int("WriteLauncherFile", &GeneralSettings::writeLauncherFile, 0);
    fields.Int("AutoSaveEnabled", &GeneralSettings::autoSaveEnabled, 1);
    fields.Int("AutoSaveMinutes", &GeneralSettings::autoSaveMinutes, 10);
    fields.Int("Option23", &GeneralSettings::option23, 0);
    fields.Text("Text24", &GeneralSettings::text24, kDefaultText24);
    fields.Text("Text25", &GeneralSettings::text25, kDefaultText25);
    fields.Int("LayoutFlagA", &GeneralSettings::layoutFlagA, 0);
    fields.Int("LayoutFlagB", &GeneralSettings::layoutFlagB, 0);
    fields.Int("Option1918Inverse", &GeneralSettings::option1918Inverse, 0);
    fields.Int("Option29", &GeneralSettings::option29, 1);
    fields.Int("LayoutTemplateId", &GeneralSettings::layoutTemplateId, 0);
    // Minus one cannot be a real width or height, so these two start without a size, whereas the
    // custom pair below starts at 800 by 600.
    fields.Int("PlayerTotalWidth", &GeneralSettings::playerTotalWidth, -1);
    fields.Int("PlayerTotalHeight", &GeneralSettings::playerTotalHeight, -1);
    fields.Int("CustomSizeChosen", &GeneralSettings::customSizeChosen, 0);
    fields.Int("CustomTotalWidth", &GeneralSettings::customTotalWidth, 800);
    fields.Int("CustomTotalHeight", &GeneralSettings::customTotalHeight, 600);
    fields.Int("Option36", &GeneralSettings::option36, 0);
    fields.Int("Option37", &GeneralSettings::option37, 0);
    fields.Text("Text38", &GeneralSettings::lastProjectFolder, wxString());
    fields.Int("Option39", &GeneralSettings::option39, 0);
    // The default is 16777215, which still fits a signed int.
    fields.Int("OptionWord", &GeneralSettings::optionWord, 0xFFFFFF);
    // Of the six lists from here on, SetListMaximums limits two: packageFolders to 8 entries and
    // paths46 to 2.
    fields.Paths("OutputFolderHistory", &GeneralSettings::outputFolderHistory);
    fields.Paths("RecentProjects", &GeneralSettings::recentProjects);
    fields.Paths("Paths43", &GeneralSettings::paths43);
    fields.Paths("Paths44", &GeneralSettings::packageFolders);
    fields.Paths("Paths45", &GeneralSettings::unpackFolders);
    fields.Paths("Paths46", &GeneralSettings::paths46);
    fields.Text("LastAddFolder", &GeneralSettings::lastAddFolder, wxString());
    fields.Text("Text48", &GeneralSettings::text48, wxString());
    fields.Text("Text49", &GeneralSettings::text49, wxString());
    fields.Unsigned("Value50", &GeneralSettings::value50, 0);
    fields.Unsigned("Value51", &GeneralSettings::value51, 0);
    fields.Unsigned("StoredWidth", &GeneralSettings::storedWidth, 800);
    fields.Unsigned("StoredHeight", &GeneralSettings::storedHeight, 580);
    // A 2 has already become 1 by the time this line writes the value, which is why that change
    // stands before the list. The member itself is changed too, not just the stored copy.
    fields.Unsigned("Value54", &GeneralSettings::value54, 3);
    fields.Int("ShowHints", &GeneralSettings::showHints, 1);
    fields.Int("Option56", &GeneralSettings::option56, 1);
    fields.Int("Option57", &GeneralSettings::option57, -1);
    fields.Signed("Signed58", &GeneralSettings::signed58, -1);
    fields.Signed("Signed59", &GeneralSettings::signed59, -1);
    fields.Signed("Signed60", &GeneralSettings::signed60, -1);
    fields.Signed("Signed61", &GeneralSettings::signed61, -1);
    fields.Int("Option62", &GeneralSettings::option62, 1);
    // The default is the largest 32-bit number, which a signed int cannot hold, so the field is
    // listed as unsigned.
    fields.Unsigned("Value63", &GeneralSettings::value63, 0xFFFFFFFFu);
    fields.Int("Option64", &GeneralSettings::option1918Pref, 1);
    fields.Unsigned("Duration1240", &GeneralSettings::duration1240, 5000);
    fields.Unsigned("Duration1242", &GeneralSettings::duration1242, 5000);
    fields.Int("Option2304Pref", &GeneralSettings::option2304Pref, 0);
    fields.Int("Option68", &GeneralSettings::option2201, 0);
    fields.Text("Text69", &GeneralSettings::objectFolder, wxString());
    fields.Int("Option1919", &GeneralSettings::option1919, 1);
    fields.Unsigned("Duration1244", &GeneralSettings::duration1244, 3000);
    fields.Int("EmbeddedPlayer", &GeneralSettings::embeddedPlayer, 1);
    fields.Int("Option73", &GeneralSettings::option73, 1);
    fields.Int("Option74", &GeneralSettings::option74, 1);
    fields.Int("Option75", &GeneralSettings::option75, 1);
    fields.Int("Option76", &GeneralSettings::option76, 1);
    fields.Int("Option77", &GeneralSettings::option77, 1);
    fields.Int("Option78", &GeneralSettings::option78, 0);
    fields.Int("Option79", &GeneralSettings::option79, 0);
    fields.Int("Option80", &GeneralSettings::option80, 0);
    fields.Int("Option81", &GeneralSettings::option81, 0);
    fields.Int("Option82", &GeneralSettings::option82, 0);
    fields.Int("Option83", &GeneralSettings::option83, 0);
    fields.Int("Option84", &GeneralSettings::option84, 0);
    fields.Int("Option85", &GeneralSettings::option85, 0);
    fields.Int("Option86", &GeneralSettings::option86, 0);
    fields.Signed("Signed87", &GeneralSettings::signed87, -1);
    fields.Signed("Signed88", &GeneralSettings::signed88, -1);
    fields.Signed("Signed89", &GeneralSettings::signed89, -1);
    fields.Signed("Signed90", &GeneralSettings::signed90, -1);
    fields.Int("Option91", &GeneralSettings::option91, 0);
    fields.Unsigned("Value92", &GeneralSettings::value92, 0xFFFFFFFFu);
    fields.Int("Option93", &GeneralSettings::option93, 0);
    fields.Int("Option94", &GeneralSettings::option94, 2);
    fields.Unsigned("Duration1246", &GeneralSettings::duration1246, 5000);
    fields.Int("Duration1248", &GeneralSettings::duration1248, 30000);
    fields.Int("Option1143", &GeneralSettings::option1143, 1);
    fields.Int("RunAddInOption", &GeneralSettings::runAddInOption, 0);
    fields.Int("Option99", &GeneralSettings::option99, 1);
    fields.Int("RunSecondAddIn", &GeneralSettings::runSecondAddIn, 0);
    fields.Int("Option101", &GeneralSettings::option101, 0);
    // Colours are listed as words: the first defaults to black, the second to white and Colour106
    // to green.
    fields.Word("Colour102", &GeneralSettings::colour102, 0);
    fields.Word("Colour103", &GeneralSettings::colour103, 0xFFFFFF);
    fields.Int("Option104", &GeneralSettings::choice2116, 1);
    fields.Int("Option105", &GeneralSettings::choice2118, 0);
    fields.Word("Colour106", &GeneralSettings::colour106, 0x00FF00);
    fields.Int("Option107", &GeneralSettings::option107, 0);
    fields.Int("Option108", &GeneralSettings::option108, 1);
    fields.Int("Option109", &GeneralSettings::option109, 0);
    fields.Unsigned("Value110", &GeneralSettings::value110, 35);
    // Stored as UnitsPerSecond but kept in duration2272; the default of ten million is well within
    // an int.
    fields.Int("UnitsPerSecond", &GeneralSettings::duration2272, 10000000);
    fields.Int("Option112", &GeneralSettings::option112, 1);
    fields.Int("Option113", &GeneralSettings::option113, 0);
    // These six lists hold at most five entries each, a limit set in SetListMaximums. A new list
    // of this kind needs an entry there as well.
    fields.Paths("RecentFiles1999", &GeneralSettings::recentFiles1999);
    fields.Paths("RecentPictures2260", &GeneralSettings::recentPictures2260);
    fields.Paths("RecentPictures1952", &GeneralSettings::recentPictures1952);
    fields.Paths("RecentPictures2262", &GeneralSettings::recentPictures2262);
    fields.Paths("RecentPictureFiles", &GeneralSettings::recentPictureFiles);
    fields.Paths("RecentPictures3118", &GeneralSettings::recentPictures3118);
    fields.Unsigned("Hotkey8159", &GeneralSettings::hotkey8159, 90);
    fields.Unsigned("Hotkey815B", &GeneralSettings::hotkey815B, 84);
    fields.Unsigned("Hotkey815A", &GeneralSettings::hotkey815A, 67);
    fields.Unsigned("Hotkey815C", &GeneralSettings::hotkey815C, 65);
    fields.Unsigned("Hotkey809B", &GeneralSettings::hotkey809B, 77);
    fields.Unsigned("Hotkey800E", &GeneralSettings::hotkey800E, 83);
    fields.Unsigned("Hotkey8011", &GeneralSettings::hotkey8011, 69);
    // The hint counts are stored with the settings, so they carry on from one run to the next; a
    // reset puts them back to 0.
    fields.Int("LongCaptionHintCount", &GeneralSettings::longCaptionHintCount, 0);
    fields.Int("PasteHintCount", &GeneralSettings::pasteHintCount, 0);
    fields.Int("RegionHintCount", &GeneralSettings::regionHintCount, 0);
    fields.Int("LibraryHintCount", &GeneralSettings::libraryHintCount, 0);
    fields.Int("FirstFileHintCount", &GeneralSettings::firstFileHintCount, 0);
    fields.Int("TimelineHintCount", &GeneralSettings::timelineHintCount, 0);
    fields.Int("PaneHintCount", &GeneralSettings::paneHintCount, 0);
    fields.Int("OverlaySectionA", &GeneralSettings::overlaySectionAOpen, 1);
    fields.Int("OverlaySectionB", &GeneralSettings::overlaySectionBOpen, 1);
    fields.Unsigned("OverlayListColumns", &GeneralSettings::overlayListColumns, 0x27);
    // Done after the list, so the maximums are set once the reset has gone over the path lists.
    // Reading and writing do not come here.
    if (archive.Mode() == ArchiveMode::Reset)
        SetListMaximums();
    // Has to follow the list, because the check needs the work folder just read. Reading settings
    // can therefore create a folder on disk and show a message.
    if (archive.IsReading())
        CheckWorkFolder();
}

GeneralSettings& GeneralSettings::operator=(const GeneralSettings& other)
{
    // Assigning an object to itself is left alone, so the group is not copied onto itself.
    if (this != &other) {
        CopyGroup(*this, other);
        // The range is not among the fields in Visit, so it is copied by hand. Another member left
        // out of Visit needs its own line here if copies are to keep it.
        rangeStart = other.rangeStart;
        rangeEnd = other.rangeEnd;
    }
    return *this;
}

// Sets maximums for the lists named here only; outputFolderHistory, recentProjects, paths43 and
// unpackFolders are not touched.
void GeneralSettings::SetListMaximums()
{
    packageFolders.SetMaximum(8);
    paths46.SetMaximum(2);
    // The loop goes over pointers so that the limit reaches the members themselves and not copies
    // of them.
    for (PathList* list : {&recentFiles1999, &recentPictures2260, &recentPictures1952, &recentPictures2262,
                           &recentPictureFiles, &recentPictures3118})
        list->SetMaximum(5);
}

void GeneralSettings::CheckWorkFolder()
{
    // The folder is passed by reference, so an empty workFolder holds the default path afterwards
    // and the message can name it. The message only informs: the answer is not used, and the
    // unusable path stays in the setting.
    if (!EnsureFolderPath(workFolder, true))
        AskUser(PromptOk | PromptIconError, kStrWorkFolderUnusable, workFolder);
}
