// The switchable panes of the main window: the media library is built with the frame,
// every other pane the first time it is asked for or, one at a time, once the frame
// has painted.
#include "app/frame/MainFrameBase.h"

#include <wx/aui/framemanager.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "playback/view/PreviewCanvas.h"
#include "resources/StringTable.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/editors/captions/CaptionPane.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/panes/ItemParamsPane.h"
#include "ui/panes/annotations/AnnotationListPane.h"
#include "ui/panes/annotations/MarkedRowsEditorPane.h"
#include "ui/panes/annotations/TextListEditorPane.h"
#include "ui/panes/annotations/TextOnlyEditorPane.h"
#include "ui/panes/items/AnnotationPane.h"
#include "ui/panes/items/ItemListPane.h"
#include "ui/panes/items/ObjectPropertiesPane.h"
#include "ui/panes/items/RegionItemPane.h"
#include "ui/panes/recording/RecordPane.h"
#include "ui/panes/recording/VideoRecordPane.h"
#include "ui/timeline/TransitionGalleryPane.h"
#include "ui/toolkit/panels/VisibleScrollbars.h"

// Makes the centre of the frame: the holder, and in it the media library. It has to run before
// GetPaneWindow is asked for any other pane, since those are created as children of the holder and
// added to its sizer.
void MainFrameBase::BuildSwitchablePanes()
{
    // A pane smaller than its controls need scrolls within the holder.
    m_paneHolder = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL);
    m_paneHolder->SetScrollRate(FromDIP(10), FromDIP(10));
    m_paneHolder->SetSizer(new wxBoxSizer(wxVERTICAL));
    // Notes that the holder has painted. The handler draws nothing and makes no paint DC, so the
    // event must be skipped: without the default handling the area would stay invalid and Windows
    // would keep asking for paints.
    m_paneHolder->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        m_paintedOnce = true;
        event.Skip();
    });
    m_library = new ClipBinPane(m_paneHolder);
    // Filling the slot by hand makes GetPaneWindow return the library as it is, without the hiding
    // and connecting that a newly built pane goes through.
    m_panes[static_cast<size_t>(SwitchablePane::ClipBin)] = m_library;
    m_paneHolder->GetSizer()->Add(m_library, 1, wxEXPAND);
    KeepScrollbarsInSight(*m_paneHolder);
    m_dockManager.AddPane(m_paneHolder, wxAuiPaneInfo().Name("centre").CenterPane());
}

// FitInside comes first because it sets the virtual size that Layout then fills. In a holder 300
// high, a pane that needs 500 gets 500 and scrolls, while one that needs 200 is stretched to 300.
void MainFrameBase::LayOutShownPane()
{
    m_paneHolder->FitInside();
    m_paneHolder->Layout();
}

// Creates the window and, for panes with a typed getter, also keeps its typed pointer, which
// RebindBuiltPanes tests to see whether the pane exists. Apart from the library's case each call
// makes a new window, so go through GetPaneWindow, which calls this once per pane and uses the
// result without a null test.
wxWindow* MainFrameBase::BuildSwitchablePane(SwitchablePane pane)
{
    switch (pane) {
    case SwitchablePane::ClipBin: return m_library;
    case SwitchablePane::TransitionGallery: return m_gallery = new TransitionGalleryPane(m_paneHolder);
    case SwitchablePane::ItemParams: return new ItemParamsPane(m_paneHolder);
    case SwitchablePane::Caption: return new CaptionPane(m_paneHolder);
    case SwitchablePane::Record: return m_recordPane = new RecordPane(m_paneHolder);
    case SwitchablePane::AudioRecord: return m_videoRecordPane = new VideoRecordPane(m_paneHolder);
    case SwitchablePane::OverlayEditor: return m_overlayEditor = new OverlayEditorDialog(m_paneHolder);
    case SwitchablePane::TaskPanelA: return m_annotationList = new AnnotationListPane(m_paneHolder);
    case SwitchablePane::TaskPanelB: return m_subRecordEditors[0] = new MarkedRowsEditorPane(m_paneHolder);
    case SwitchablePane::TaskPanelC: return m_subRecordEditors[1] = new TextListEditorPane(m_paneHolder);
    case SwitchablePane::TaskPanelD: return m_subRecordEditors[2] = new TextOnlyEditorPane(m_paneHolder);
    case SwitchablePane::ItemList: return m_itemList = new ItemListPane(m_paneHolder);
    case SwitchablePane::ObjectProperties: return m_objectProperties = new ObjectPropertiesPane(m_paneHolder);
    case SwitchablePane::RegionItem: return m_regionItemPane = new RegionItemPane(m_paneHolder);
    case SwitchablePane::Annotation: return m_annotationPane = new AnnotationPane(m_paneHolder);
    }
    return nullptr; // every pane has its case above
}

wxWindow* MainFrameBase::GetPaneWindow(SwitchablePane pane)
{
    // A reference to the slot, so that the assignment below is what later calls find.
    wxWindow*& window = m_panes[static_cast<size_t>(pane)];
    if (!window) {
        window = BuildSwitchablePane(pane);
        // Hidden before it joins the sizer, which gives hidden windows no room; a pane built in
        // advance thus leaves the shown one as it is.
        window->Hide();
        KeepScrollbarsInSight(*window);
        m_paneHolder->GetSizer()->Add(window, 1, wxEXPAND);
        // Comes last, with the slot already filled: if connecting leads back to a request for this
        // pane, it gets this window and not a second one.
        ConnectSwitchablePane(pane);
    }
    return window;
}

// Gives a new pane its data in one of two ways. A pane given the model itself must be given it
// again by RebindBuiltPanes when the model is replaced; a pane given a model source asks the
// document each time.
void MainFrameBase::ConnectSwitchablePane(SwitchablePane pane)
{
    if (pane == SwitchablePane::TaskPanelA) {
        m_annotationList->SetModel(m_document.GetModel());
    } else if (pane == SwitchablePane::OverlayEditor) {
        // Asking for the canvas builds it if it is not in yet, and the timeline before it, so
        // opening this pane can bring in both.
        m_overlayEditor->AttachRegionView(&GetPreviewCanvasWindow().ProjectPreview().Region());
        m_overlayEditor->SetDocument(m_document.GetModel());
    } else if (pane == SwitchablePane::Record) {
        m_recordPane->SetModel(m_document.GetModel());
    } else if (pane == SwitchablePane::AudioRecord) {
        m_videoRecordPane->SetModel(m_document.GetModel());
    } else if (pane == SwitchablePane::ItemList) {
        m_itemList->SetModelSource([this] { return m_document.GetModel(); });
        m_itemList->Rebuild();
    } else if (pane == SwitchablePane::ObjectProperties) {
        m_objectProperties->SetRegionView(&GetPreviewCanvasWindow().ProjectPreview().Region());
        m_objectProperties->SetModelSource([this] { return m_document.GetModel(); });
        m_objectProperties->ModelReplaced();
    } else if (pane == SwitchablePane::RegionItem) {
        m_regionItemPane->AttachRegionView(&GetPreviewCanvasWindow().ProjectPreview().Region());
        m_regionItemPane->SetModelSource([this] { return m_document.GetModel(); });
    } else if (pane == SwitchablePane::Annotation) {
        m_annotationPane->SetModelSource([this] { return m_document.GetModel(); });
    }
}

// Builds the first missing pane in row order and returns true, or false once none is missing. With
// three rows and only the first built, two calls return true and the third false.
bool MainFrameBase::BuildWaitingPane()
{
    for (const SwitchablePaneRow& row : SwitchablePaneRows()) {
        if (!FindPaneWindow(row.pane)) {
            GetPaneWindow(row.pane);
            return true;
        }
    }
    return false;
}

TransitionGalleryPane& MainFrameBase::GetTransitionGallery()
{
    // Called for its effect: building the pane sets the typed pointer returned below. The getters
    // that follow work the same way.
    GetPaneWindow(SwitchablePane::TransitionGallery);
    return *m_gallery;
}

AnnotationListPane& MainFrameBase::GetAnnotationList()
{
    GetPaneWindow(SwitchablePane::TaskPanelA);
    return *m_annotationList;
}

OverlayEditorDialog& MainFrameBase::GetOverlayEditor()
{
    GetPaneWindow(SwitchablePane::OverlayEditor);
    return *m_overlayEditor;
}

RecordPane& MainFrameBase::GetRecordPane()
{
    GetPaneWindow(SwitchablePane::Record);
    return *m_recordPane;
}

VideoRecordPane& MainFrameBase::GetVideoRecordPane()
{
    GetPaneWindow(SwitchablePane::AudioRecord);
    return *m_videoRecordPane;
}

ItemListPane& MainFrameBase::GetItemList()
{
    GetPaneWindow(SwitchablePane::ItemList);
    return *m_itemList;
}

ObjectPropertiesPane& MainFrameBase::GetObjectProperties()
{
    GetPaneWindow(SwitchablePane::ObjectProperties);
    return *m_objectProperties;
}

RegionItemPane& MainFrameBase::GetRegionItemPane()
{
    GetPaneWindow(SwitchablePane::RegionItem);
    return *m_regionItemPane;
}

AnnotationPane& MainFrameBase::GetAnnotationPane()
{
    GetPaneWindow(SwitchablePane::Annotation);
    return *m_annotationPane;
}

SubRecordEditorPane& MainFrameBase::GetSubRecordEditor(int kind)
{
    // The kind, 0 to 2, indexes both arrays, so their orders must agree: kind 1 returns the editor
    // that the TaskPanelC case stores at index 1.
    GetPaneWindow(kSubRecordEditorPanes[kind]);
    return *m_subRecordEditors[static_cast<size_t>(kind)];
}

// Brings the panes up to date after the document's model was replaced. Panes not built yet are
// passed over, not created; those that need the model take the current one when they are
// connected.
void MainFrameBase::RebindBuiltPanes()
{
    if (m_annotationList)
        m_annotationList->SetModel(m_document.GetModel());
    if (m_overlayEditor)
        m_overlayEditor->SetDocument(m_document.GetModel());
    // No model is passed here, as the list's source already returns the new one; it only has to be
    // read again.
    if (m_itemList)
        m_itemList->Rebuild();
    if (m_recordPane)
        m_recordPane->SetModel(m_document.GetModel());
    if (m_videoRecordPane)
        m_videoRecordPane->SetModel(m_document.GetModel());
    if (m_objectProperties)
        m_objectProperties->ModelReplaced();
    if (m_regionItemPane)
        m_regionItemPane->ModelReplaced();
    if (m_annotationPane)
        m_annotationPane->RefreshItems();
    // The caption pane keeps the model it shows; an undo or a load replaces that model.
    if (auto* captions = dynamic_cast<CaptionPane*>(FindPaneWindow(SwitchablePane::Caption)))
        captions->SetModel(m_document.GetModel());
    for (SubRecordEditorPane* editor : m_subRecordEditors) {
        if (editor)
            editor->StopEditing();
    }
}
