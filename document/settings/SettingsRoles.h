#pragma once
// The switches and texts of a production record that decide which files a
// production writes, named by their role. The groups number their fields by
// position; these accessors are the one place that says which field plays which role.
#include "document/output/OutputType.h"
#include "document/settings/ProductionSettings.h"

inline uint32_t OutputTypeOf(const ProductionSettings& settings)
{
    return settings.output.format.outputType;
}
// Types 8, 9 and 14: packaged player outputs with a companion video.
inline bool IsPlayerOutputType(uint32_t type)
{
    return type == OutputType::Player || type == OutputType::PlayerStream || type == OutputType::PlayerMpeg4;
}
// The type the companion video is made as. It plays in the same page as the main
// video, so it is of the main video's kind: streamed beside a streamed player, MPEG-4
// beside an MPEG-4 player; beside a movie player either, as chosen (MPEG-4 unless the
// stored choice is one of the two). A stored type left from another output never
// decides it.
inline uint32_t CompanionOutputTypeOf(const ProductionSettings& settings)
{
    const uint32_t stored = settings.companion.output.format.outputType;
    switch (OutputTypeOf(settings)) {
    case OutputType::PlayerStream: return OutputType::PlayerStream;
    case OutputType::Player:
        return stored == OutputType::PlayerStream ? OutputType::PlayerStream : OutputType::PlayerMpeg4;
    default: return OutputType::PlayerMpeg4;
    }
}

// --- Output list group ---
inline bool ListingOn(const ProductionSettings& s) { return s.outputList.outputListOption1487 != 0; }
inline bool SecondListingOn(const ProductionSettings& s) { return s.outputList.outputInOwnFolder != 0; }
inline bool SubFolderSwitchOn(const ProductionSettings& s) { return s.outputList.outputSubFolder != 0; }
inline int ListingKind(const ProductionSettings& s) { return s.outputList.dialog1989LastFlag; }
inline bool SinglePageOn(const ProductionSettings& s) { return s.outputList.singlePage != 0; }
// One output file per timeline item: the chapter page's "a video per chapter", the
// same switch that splits the production, so that the names listed and asked about
// before a production are the files it writes. (companionRequested is the player's
// table of contents, which a production of one file has as well.)
inline bool PerItemNamesOn(const ProductionSettings& s) { return s.outputList.companionConfirmed != 0; }
// Both per-item names and a single page: the outputs form one set.
inline bool SetModeOn(const ProductionSettings& s) { return PerItemNamesOn(s) && SinglePageOn(s); }

// --- General group ---
inline bool CompanionVideoOn(const ProductionSettings& s) { return s.general.layoutFlagA != 0; }
// The kind-2 add-ins run after the production: their files join the list.
inline int ExtraFileListSwitch(const ProductionSettings& s) { return s.general.runSecondAddIn; }

// --- Output group ---
inline bool ExtraAudioOutputOn(const ProductionSettings& s) { return s.output.renderExtraOutput != 0; }
inline bool ExtraMpeg4OutputOn(const ProductionSettings& s) { return s.output.mpeg4ExtraOutput != 0; }
inline bool ExtraFileOn(const ProductionSettings& s) { return s.output.copyExtraOutput != 0; }
inline int ListingMode(const ProductionSettings& s) { return s.output.format.listingMode; }
inline int IndexFileVariant(const ProductionSettings& s) { return s.output.format.indexFileVariant; }

// --- Player page group ---
inline int PageStyle(const ProductionSettings& s) { return s.playerPage.pageStyle; }
inline bool ExtraPageOn(const ProductionSettings& s) { return s.playerPage.option1873 != 0; }
inline const wxString& PageAddressSetting(const ProductionSettings& s) { return s.playerPage.mediaFile1999; }
inline bool RelativeAddressOn(const ProductionSettings& s) { return s.playerPage.option1874 != 0; }
inline bool PlayerPageOn(const ProductionSettings& s) { return s.playerPage.playerPageSwitch != 0; }
inline bool SecondPageOn(const ProductionSettings& s) { return s.playerPage.option1883 != 0; }
inline const wxString& PlayerSkinPath(const ProductionSettings& s) { return s.playerPage.playerPictureFile; }
// The player's control bar: 0 none, 1 simple, 2 full.
inline int& PlayerControlsMode(PlayerPageSettings& p) { return p.pageStyle; }
inline int PlayerControlsMode(const PlayerPageSettings& p) { return p.pageStyle; }
// The player shows its own control bar (the viewer starts the video with it); a
// layout without a control bar shows none.
inline bool PlayerControlsShown(const PlayerPageSettings& p) { return p.option2388 == 1; }
inline bool PlayerBarOn(const PlayerPageSettings& p) { return PlayerControlsShown(p) && p.playerTemplateFlag == 0; }
// The player carries annotations (its own page of them).
inline int& AnnotationsEnabled(PlayerPageSettings& p) { return p.playerPageSwitch; }
inline int AnnotationsEnabled(const PlayerPageSettings& p) { return p.playerPageSwitch; }
// The first of the player's flags: the player shows its third picture.
inline bool FirstPlayerFlagOn(const ProductionSettings& s) { return s.playerPage.option1874 != 0; }

// --- Back-end groups ---
// The encoded-video output (type 3) encodes each file's pictures in two passes.
inline bool EncoderTwoPassOn(const ProductionSettings& s) { return s.encoderDll.encoderOption335 != 0; }
// The screen-codec mode of type 6: 4 makes the re-compression a single pass without audio.
inline uint32_t ScreenCodecPassValue(const ProductionSettings& s) { return s.screenCodec.screenAudioChoice; }

// --- Tail group: the file an add-in run leaves beside the outputs ---
inline int TailSwitch(const ProductionSettings& s) { return s.tailOptions.addInFileEnabled; }
inline const wxString& TailPath(const ProductionSettings& s) { return s.tailOptions.addInSettingsName; }

// The report of a production's names shows the output's title.
inline bool TitleInReportOn(const ProductionSettings& s) { return s.general.titleInReport != 0; }
