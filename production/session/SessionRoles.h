#pragma once
// The settings a production session reads, named by their role. The groups number
// most of their fields by position; this is the one place that says which field
// plays which role for the session.
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"

inline const wxString& OutputFolderOf(const ProductionSettings& s) { return s.output.format.outputFolder; }
inline bool ProduceAudioOn(const ProductionSettings& s) { return s.output.format.includeAudio != 0; }
// The outputs go to a folder of their own inside the output folder.
inline bool OwnOutputFolderOn(const ProductionSettings& s) { return SecondListingOn(s); }
// One output file per chapter of the renderer: the chapter page's "a video per chapter".
// Without it a production is one file, whose table of contents seeks within it.
// The production and its file list split by it alike (SplitsPerChapter).
inline bool FilePerSegmentOn(const ProductionSettings& s) { return PerItemNamesOn(s); }
inline bool SegmentChaptersOn(const ProductionSettings& s) { return s.outputList.chapterOption1522 != 0; }
inline void SetFilePerSegment(ProductionSettings& s, bool on) { s.outputList.companionConfirmed = on ? 1 : 0; }
// The second video leaves the main output (types 8, 9 and 14).
inline bool ExcludeSecondVideoOn(const ProductionSettings& s) { return s.general.layoutFlagB != 0; }
inline void ClearSecondVideoFlags(ProductionSettings& s)
{
    s.general.layoutFlagA = 0;
    s.general.layoutFlagB = 0;
}
// The packaged player output is written as one stream with its companion.
inline bool PackageStreamOn(const ProductionSettings& s) { return s.playerPage.option1883 != 0 && IsPlayerOutputType(OutputTypeOf(s)); }
// The add-in option flags: any of them asks for add-in work after the production.
inline bool AddInFinishingWanted(const ProductionSettings& s)
{
    return s.general.runAddInOption != 0 || s.general.runSecondAddIn != 0 || s.tailOptions.addInFileEnabled != 0;
}
// The stage the add-ins run at: 5 runs them in an entry of the production's own list.
inline int AddInStageOf(const ProductionSettings& s) { return s.tailOptions.option5; }
inline constexpr int kAddInStageInList = 5;

// --- The player's own switches, as add-ins learn them ---
inline bool PlayerAutoPlayOn(const ProductionSettings& s) { return s.playerPage.option2399 == 1; }
inline bool PlayerLoopOn(const ProductionSettings& s) { return s.playerPage.option2400 == 1; }
inline bool PlayerControlsOn(const ProductionSettings& s) { return s.playerPage.option2388 == 1; }
// The player fills its window; only a player page can give it one.
inline bool PlayerFullWindowOn(const ProductionSettings& s)
{
    return s.playerPage.option1882 == 1 && s.playerPage.playerPageSwitch == 1;
}
