#pragma once
// The command ids of the main window's menus, toolbar, links and hotkeys, by the
// commands' groups. The main window takes them as its own names (MainFrame::CmdUndo).
struct MainFrameCommandIds {
    // Commands of the pane-opening menu (wx keeps menu ids below 0x7FFF).
    enum Command : int {
        CmdLibrary = 20100,
        CmdRecordPane,
        CmdAudioRecordPane,
        CmdItemList,
        CmdAnnotationPane,
        CmdTaskPanel,
        CmdTransitionGallery,
        CmdOverlayEditor,
        CmdCaptions,
        CmdRegionItem,
        CmdItemParams,
        CmdShowPreview,
        CmdShowTimeline,
    };
    enum MediaCommand : int {
        CmdImportMedia = 20600,
        CmdAnalyzeProject,
        CmdAnalyzeClip,
        CmdToggleTimelineView,
        CmdDeleteAllMarkers,
        CmdUnlinkSecondPair,
        CmdSavePackage,
    };
    // The six placements of the one selected library file at the selection start, by
    // the track they go to.
    enum PlaceCommand : int {
        CmdPlaceOnMainVideo = 20620,
        CmdPlaceOnMainAudio,
        CmdPlaceOnAudio,
        CmdPlaceOnExtraAudio,
        CmdPlaceOnSecondVideo,
        CmdPlaceOnSecondAudio,
        CmdAddToTimeline,
        CmdPreviewLibraryFile,
        CmdRegionItemFromLibrary,
    };
    enum ProjectCommand : int {
        CmdNewProject = 20400,
        CmdOpenProject,
        CmdSaveProject,
        CmdSaveProjectAs,
        CmdRecentProjects,
        CmdRecentMedia,
        CmdUndo,
        CmdRedo,
        CmdOpenPackage,
        CmdRecentProjectFirst = 20410, // one per entry of the recent projects
        CmdRecentMediaFirst = 20420,   // one per entry of the recent media
    };
    enum PreferencesCommand : int {
        CmdPreferences = 20880, // clear of the media library's commands (20700 on)
        CmdProjectDimensions,
        CmdFolderOptions,
        CmdSortedList,
    };
    enum ProduceCommand : int {
        CmdProduce = 20200,
        CmdProduceSelection,
        CmdQuickExport,
        CmdSaveFrameImage,
        CmdProductionHistory,
        CmdProduceWithFinishingAddIn,
        CmdProduceWithWizardAddIn,
        CmdPresetManager,
        CmdProduceFileList,
    };
    // The set-up wizard, showing the usage hints again, and saving a recording's files
    // into a folder.
    enum ToolCommand : int {
        CmdSetupWizard = 20960,
        CmdResetHints,
        CmdSaveRecordingFiles,
    };
};
