#pragma once
// The program-wide options that travel with every production record: the work
// folder, auto-save, the option-flag word, recent files and other path lists, two
// blocks of 32-bit values, sizes, durations, colours and the key words of seven
// hotkeys. The visiting order is the order of the values in a settings document.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"

class GeneralSettings : public SettingsGroup {
public:
    GeneralSettings();
    GeneralSettings(const GeneralSettings& other) : GeneralSettings() { *this = other; }
    GeneralSettings& operator=(const GeneralSettings& other);

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const GeneralSettings* source);
    // Rows with a smaller list maximum than the default after a reset.
    void SetListMaximums();
    // Makes the work folder usable after a read, with a message when it cannot be.
    void CheckWorkFolder();

    bool operator==(const GeneralSettings&) const = default;

    // Stored fields, in visiting order.
    int blockASize = 0;
    int blockBSize = 0;
    std::vector<uint8_t> blockA;
    std::vector<uint8_t> blockB;
    int option5 = 0;
    int option6 = 0;
    int option7 = 0;
    int option8 = 0;
    int option9 = 0;
    int option10 = 0;
    wxString workFolder;
    int stillImageOutputMode = 0;
    // Row 13: the output title is shown in the names report
    int titleInReport = 0;
    int showResult = 0;
    int batchSubFolderPerFile = 0;
    int playerForType0 = 0;
    int option1212 = 0;
    // Row 18: the results page follows a production run from the last wizard page
    int batchShowReport = 0;
    int option1142 = 0;
    int writeLauncherFile = 0;
    int autoSaveEnabled = 0;
    int autoSaveMinutes = 0;
    int option23 = 0;
    wxString text24;
    wxString text25;
    int layoutFlagA = 0;
    int layoutFlagB = 0;
    int option1918Inverse = 0;
    int option29 = 0;
    int layoutTemplateId = 0;
    int playerTotalWidth = 0;
    int playerTotalHeight = 0;
    int customSizeChosen = 0;
    int customTotalWidth = 0;
    int customTotalHeight = 0;
    int option36 = 0;
    int option37 = 0;
    // Row 38: the folder of the project opened last, ending in a separator
    wxString lastProjectFolder;
    int option39 = 0;
    int optionWord = 0;
    PathList outputFolderHistory;
    PathList recentProjects;
    PathList paths43;
    // Row 44: the folders project packages were saved to, newest first
    PathList packageFolders;
    // Row 45: the folders project packages were unpacked into, newest first
    PathList unpackFolders;
    PathList paths46;
    wxString lastAddFolder;
    wxString text48;
    wxString text49;
    uint32_t value50 = 0;
    uint32_t value51 = 0;
    uint32_t storedWidth = 0;
    uint32_t storedHeight = 0;
    uint32_t value54 = 0;
    int showHints = 0;
    int option56 = 0;
    int option57 = 0;
    int32_t signed58 = 0;
    int32_t signed59 = 0;
    int32_t signed60 = 0;
    int32_t signed61 = 0;
    int option62 = 0;
    uint32_t value63 = 0;
    // Row 64: the preferences' transition switch of check 1918
    int option1918Pref = 0;
    uint32_t duration1240 = 0;
    uint32_t duration1242 = 0;
    int option2304Pref = 0;
    // Row 68: the preferences' transition switch of check 2201
    int option2201 = 0;
    // Row 69: where the overlay objects of unpacked packages are installed
    wxString objectFolder;
    int option1919 = 0;
    uint32_t duration1244 = 0;
    int embeddedPlayer = 0;
    int option73 = 0;
    int option74 = 0;
    int option75 = 0;
    int option76 = 0;
    int option77 = 0;
    int option78 = 0;
    int option79 = 0;
    int option80 = 0;
    int option81 = 0;
    int option82 = 0;
    int option83 = 0;
    int option84 = 0;
    int option85 = 0;
    int option86 = 0;
    int32_t signed87 = 0;
    int32_t signed88 = 0;
    int32_t signed89 = 0;
    int32_t signed90 = 0;
    int option91 = 0;
    uint32_t value92 = 0;
    int option93 = 0;
    int option94 = 0;
    uint32_t duration1246 = 0;
    int duration1248 = 0;
    int option1143 = 0;
    int runAddInOption = 0;
    int option99 = 0;
    int runSecondAddIn = 0;
    int option101 = 0;
    uint32_t colour102 = 0;
    uint32_t colour103 = 0;
    // Rows 104 and 105: what a recording the companion hands over does (a new project,
    // added to the open one; neither: ask)
    int choice2116 = 0;
    int choice2118 = 0;
    uint32_t colour106 = 0;
    int option107 = 0;
    int option108 = 0;
    int option109 = 0;
    uint32_t value110 = 0;
    // Row 111: the length a transition is given (100-ns units)
    int duration2272 = 0;
    int option112 = 0;
    int option113 = 0;
    PathList recentFiles1999;
    PathList recentPictures2260;
    PathList recentPictures1952;
    PathList recentPictures2262;
    PathList recentPictureFiles;
    PathList recentPictures3118;
    uint32_t hotkey8159 = 0;
    uint32_t hotkey815B = 0;
    uint32_t hotkey815A = 0;
    uint32_t hotkey815C = 0;
    uint32_t hotkey809B = 0;
    uint32_t hotkey800E = 0;
    uint32_t hotkey8011 = 0;
    // How often the caption pane's long-caption and paste hints have been shown.
    int longCaptionHintCount = 0;
    int pasteHintCount = 0;
    // How often the region item pane's placing hint has been shown.
    int regionHintCount = 0;
    // How often each of the main window's three idle hints has been shown, and how
    // often the panes' idle hint has.
    int libraryHintCount = 0;
    int firstFileHintCount = 0;
    int timelineHintCount = 0;
    int paneHintCount = 0;
    // The overlay object editor's two sections (open or folded) and the columns its
    // object list shows (bit n: column n).
    int overlaySectionAOpen = 1;
    int overlaySectionBOpen = 1;
    uint32_t overlayListColumns = 0x27;

    // The time range to produce (100 ns units; -1 unset): copied, never stored.
    int64_t rangeStart = -1;
    int64_t rangeEnd = -1;
    // Run-time flags: neither stored nor copied.
    int runFlag = 1;
    uint8_t runByte = 0;
};
