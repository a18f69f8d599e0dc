#pragma once
// The panes of the main window: the fifteen switchable panes below the menu (one
// shown at a time, the media library at rest), in the order of the frame's pane
// list, with their titles.
#include <span>

enum class SwitchablePane {
    ClipBin,
    TransitionGallery,
    Annotation,
    Record,
    OverlayEditor,
    AudioRecord,
    ItemList,
    ObjectProperties,
    TaskPanelA,
    TaskPanelB,
    TaskPanelC,
    RegionItem,
    Caption,
    ItemParams,
    TaskPanelD,
};

// What the window holds that comes after the first paint: the menu bar's items, the
// toolbar's buttons, the media library's list and the contents of the docking bars.
enum class DockedPiece { MenuItems, ToolbarTools, LibraryList, TimelineDock, PreviewCanvas, CommandLinks, PreviewPane };
inline constexpr DockedPiece kDockedPieces[] = {
    DockedPiece::MenuItems,     DockedPiece::ToolbarTools, DockedPiece::LibraryList, DockedPiece::TimelineDock,
    DockedPiece::PreviewCanvas, DockedPiece::CommandLinks, DockedPiece::PreviewPane};
// The pieces the first screen shows, in the order the idle turns after the first paint
// build them. The menus' items are not among them: they come when a menu first opens,
// a key is pressed or a command asks for them.
inline constexpr DockedPiece kFirstScreenPieces[] = {DockedPiece::ToolbarTools,  DockedPiece::LibraryList,
                                                     DockedPiece::TimelineDock,  DockedPiece::PreviewCanvas,
                                                     DockedPiece::CommandLinks, DockedPiece::PreviewPane};

// The editor panes of the three kinds of sub-record, by kind.
inline constexpr SwitchablePane kSubRecordEditorPanes[] = {SwitchablePane::TaskPanelB, SwitchablePane::TaskPanelC,
                                                           SwitchablePane::TaskPanelD};

struct SwitchablePaneRow {
    SwitchablePane pane;
    int titleId;    // string id of its title
};

// Every switchable pane in the order of the pane list.
std::span<const SwitchablePaneRow> SwitchablePaneRows();
// The string id of the pane's title.
int SwitchablePaneTitleId(SwitchablePane pane);
bool IsTaskPanel(SwitchablePane pane);
