/*
 * Holds the listing, chapter and production information options and their starting texts. One
 * visiting list serves resetting, copying, reading and writing, so a default is written down only
 * there. After the list has run, the listing kind is forced back into its range, whichever mode
 * the archive is in.
 */
#include "document/settings/OutputListSettings.h"

#include "document/settings/SettingsFields.h"
#include "document/DocumentIds.h"
#include "resources/StringTable.h"

namespace {
const wxString kDefaultInfoText1 = "My production";
const wxString kDefaultInfoText5 = "Framewright";
const wxString kDefaultDurationText = "0:00";
const wxString kDefaultTemplateName = "Default";
} // namespace

OutputListSettings::OutputListSettings()
{
    ResetGroup(*this);
}

// A new member needs a call here as well as its declaration. Without one, the defaulted operator==
// would still compare it, but it would be neither stored nor copied.
void OutputListSettings::Visit(SettingsArchive& archive, const OutputListSettings* source)
{
    SettingsFields<OutputListSettings> fields(archive, *this, source);
    fields.Int("OutputListOption1487", &OutputListSettings::outputListOption1487, 0);
    fields.Int("OutputInOwnFolder", &OutputListSettings::outputInOwnFolder, 0);
    fields.Int("OwnFolderOption2", &OutputListSettings::ownFolderOption2, 0);
    fields.Text("OwnFolderText", &OutputListSettings::ownFolderText, wxString());
    fields.Int("OwnFolderOption3", &OutputListSettings::ownFolderOption3, 0);
    fields.Int("OwnFolderOption5", &OutputListSettings::ownFolderOption5, 0);
    fields.Int("OwnFolderOption6", &OutputListSettings::ownFolderOption6, 1);
    // The default is fetched from the string table on each visit, even when the mode does not need
    // it, so the string resources must be available before the first record is constructed.
    fields.Text("StartChapterName", &OutputListSettings::startChapterName, LoadResourceString(kStrStartChapterName));
    fields.Int("OutputSubFolder", &OutputListSettings::outputSubFolder, 1);
    fields.Int("ChapterOption1521", &OutputListSettings::chapterOption1521, 0);
    // The range check at the end of this function runs after this call, so it also catches a value
    // just read. A stored 7 becomes 2, and so does -1, which turns into a huge number when cast to
    // unsigned.
    fields.Int("Dialog1989LastFlag", &OutputListSettings::dialog1989LastFlag, 2);
    fields.Text("InfoText1", &OutputListSettings::infoText1, kDefaultInfoText1);
    fields.Text("InfoText2", &OutputListSettings::infoText2, wxString());
    fields.Text("InfoText3", &OutputListSettings::infoText3, wxString());
    fields.Text("InfoText4", &OutputListSettings::infoText4, wxString());
    // Text 6 is visited before text 5. Sorting the two calls by number would change the stored
    // order.
    fields.Text("InfoText6", &OutputListSettings::infoText6, wxString());
    fields.Text("InfoText5", &OutputListSettings::infoText5, kDefaultInfoText5);
    fields.Text("DurationText", &OutputListSettings::durationText, kDefaultDurationText);
    fields.Text("AddInName", &OutputListSettings::addInName, wxString());
    fields.Int("DescriptionOption1463", &OutputListSettings::descriptionOption1463, 1);
    fields.Int("DescriptionOption1464", &OutputListSettings::descriptionOption1464, 1);
    fields.Int("SinglePage", &OutputListSettings::singlePage, 0);
    // Row 23, the per-item names switch, then row 24, the table of contents of the
    // player's pages. Row 24 starts off: on, a player page of a record that never chose
    // one would show a table of contents beside its video.
    fields.Int("CompanionConfirmed", &OutputListSettings::companionConfirmed, 0);
    fields.Int("CompanionRequested", &OutputListSettings::companionRequested, 0);
    fields.Int("Option25", &OutputListSettings::option25, 17);
    fields.Int("ChapterOption1522", &OutputListSettings::chapterOption1522, 0);
    fields.Text("TemplateName", &OutputListSettings::templateName, kDefaultTemplateName);
    // The starting value is form 0, not the -1 that stands for no form chosen.
    fields.Int("DurationTextMode", &OutputListSettings::durationTextMode, 0);
    fields.Int("InfoCombo1462", &OutputListSettings::infoCombo1462, 0);
    // The listing kind is 0, 1 or 2.
    if (static_cast<unsigned>(dialog1989LastFlag) > 2)
        dialog1989LastFlag = 2;
}
