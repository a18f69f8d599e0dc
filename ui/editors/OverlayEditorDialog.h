#pragma once
// The overlay object editor: the switchable pane in which the user lists, adds,
// deletes, duplicates and edits the project's overlay objects. The model owns the
// objects; the pane edits one of them (the current object) and keeps a private copy
// of the last one it let go of, which the duplicate command pastes when nothing is
// being edited. The property area shows the current object's rectangle (also dragged
// on the preview through the region view), colours, shape, opacity, fades and text;
// every change goes into the object at once and reaches the preview at most every
// 200 ms. Each edit of one field is one undo step.
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/timer.h>

#include "ui/editors/RichTextEditorOwner.h"
#include "ui/editors/core/OverlayStyleRecords.h"
#include "ui/toolkit/panels/PaneFormView.h"

class ColourSwatchButton;
class IconComboBox;
class OverlayEditorHost;
class OverlayItemList;
class OverlayObject;
class OverlayPlacementRules;
class RegionSelectionView;
class RichTextEditor;
class TimelineModel;
class wxBoxSizer;
class wxButton;
class wxSizer;
class wxCheckBox;
class wxListEvent;
class wxChoice;
class wxSlider;
class wxStaticText;
class wxTextCtrl;
struct StyleEditEntry;

class OverlayEditorDialog : public PaneFormView, public RichTextEditorOwner {
public:
    static constexpr int kApplyIntervalMs = 200;
    static constexpr int kCascadeOffset = 40;

    explicit OverlayEditorDialog(wxWindow* parent);
    ~OverlayEditorDialog() override;

    // The host's settings keep the sections' states and the list's columns between runs.
    void SetHost(OverlayEditorHost* host);
    // Listens to the preview's region view for rectangles the user drags (null: none).
    void AttachRegionView(RegionSelectionView* region);
    // Binds the pane to a model (null: none). The current object is let go of without
    // writing into it: after an undo or a new project it no longer exists.
    void SetDocument(TimelineModel* model);
    void RefreshList();
    void OnObjectsChanged() { RefreshList(); }

    // Starts editing object id (-1: none); with seek the play position goes to its start.
    void SelectObject(int id, bool seek);
    // Writes the controls into the current object and stops editing it.
    void ReleaseCurrentObject();
    // A new object at time (a copy of templ when given), or null when none fits there.
    OverlayObject* AddObject(const OverlayObject* templ, int64_t time, bool select, bool clearText, bool cascade,
                             bool withUndo);
    // Deletes object id, after asking when ask is set; false when nothing was deleted.
    bool DeleteObject(int id, bool ask);
    // Adds a copy of the current object (or of the last one edited) at the play position.
    OverlayObject* PasteObject();
    // A play position outside the current object's span ends its editing.
    void OnTimeChanged(int64_t time);
    // The main window is about to remove object id elsewhere.
    void OnObjectRemoved(int id);
    // Opens the timing dialog of the current object.
    void EditTiming();

    OverlayObject* CurrentObject() const { return m_current; }
    OverlayItemList& List() { return *m_list; }
    RichTextEditor& TextEditor() { return *m_textEditor; }
    OverlayStyleRecords& StyleRecords() { return m_styleRecords; }

    // ----- The property controls -----
    void UpdateControls(bool full);
    void CommitControls(bool notify);
    void EnableControls();
    // Stores a rectangle (frame pixels, left/top/right/bottom) in the current object,
    // held inside the frame; apply pushes it to the preview.
    void ApplyRectangle(wxRect rect, bool apply, bool resetAspect);
    // Pushes the object to the preview, at most once per kApplyIntervalMs unless forced.
    void ApplyToPreview(bool force);
    void SetColours(uint32_t argbA, uint32_t argbB);
    // Lays the pane out for the current object.
    void LayOut();
    // The two collapsible sections: the position and fades (A) and the object list (B).
    enum Section { kSectionA, kSectionB };
    bool IsSectionOpen(Section section) const { return m_sectionOpen[section]; }
    void ToggleSection(Section section);

    // ----- The styles -----
    void LoadStyles();
    void FillStyleCombo();
    void FillVariantCombo();
    // The user picked style n in the style list.
    void ChangeStyle(int n);
    void ChangeOrientation();
    // Opens the style manager over the user's styles (the style list's last entry).
    void ManageStyles();
    // Writes the manager's entries back into the styles, their files and the objects,
    // and removes the deleted styles.
    void ApplyManagedStyles(std::vector<StyleEditEntry>& entries);

    // RichTextEditorOwner
    int GetPlacement() override;
    void SetPlacement(int value) override;
    bool GetOption() override;
    void SetOption(bool on) override;
    void OnTextChanged() override;

private:
    void BuildControls();
    wxWindow* BuildProperties(wxWindow* parent);
    void BindHandlers();
    OverlayObject* FindObject(int id) const;
    std::unique_ptr<OverlayPlacementRules> Rules() const;
    void FrameSize(int* width, int* height) const;
    void ObjectsChanged();
    // Opens an undo step for an edit of control id, unless the last step was for the
    // same control of the same object.
    void BeginFieldEdit(int id);
    void EndFieldEdit() { m_undoControl = 0; }
    void SelectStyleOfCurrent();
    void KeepCopyOf(const OverlayObject& object);
    wxSizer* BuildSectionBar(wxWindow* parent);
    void LayOutSections();
    void ShowSectionBitmaps();
    // After colour A became white: a note when the object's text is white too.
    void WarnOfWhiteText();

    // Property handlers.
    void OnPositionText(wxCommandEvent& event);
    void OnPositionEnter(wxCommandEvent& event);
    void OnRegionView(wxCommandEvent& event);
    void OnKeepAspect();
    void OnSizeFromContent();
    void OnPlayerOnly();
    void OnSmoothEdges();
    void OnShape();
    void OnColour(wxCommandEvent& event);
    void OnOpacity();
    void OnFadeSlider(bool fadeIn);
    void OnFadeCheck(bool fadeIn);
    void ShowOpacity();
    void ShowFade(bool fadeIn);
    wxRect ObjectRectInPixels() const;
    void ShowRectangle(const wxRect& rect);
    void OnApplyTimer(wxTimerEvent& event);

    // Pane handlers.
    void OnListSelection(wxListEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnShow(wxShowEvent& event);
    bool RenameObject(int id, const wxString& name);

    OverlayEditorHost* m_host = nullptr;
    TimelineModel* m_model = nullptr;
    RegionSelectionView* m_region = nullptr;
    OverlayItemList* m_list = nullptr;
    wxButton* m_addButton = nullptr;
    wxButton* m_removeButton = nullptr;
    wxButton* m_duplicateButton = nullptr;
    wxButton* m_sectionButton[2] = {};
    wxBoxSizer* m_listButtons = nullptr; // beside the list while it shows, else in a row
    wxSizer* m_sectionASizers[2] = {};   // the position group and the fade sliders
    bool m_sectionOpen[2] = {true, true};
    wxWindow* m_properties = nullptr; // hidden without a current object
    wxStaticText* m_noObjectHint = nullptr;
    IconComboBox* m_styleCombo = nullptr;
    IconComboBox* m_variantCombo = nullptr;
    wxChoice* m_shapeCombo = nullptr;
    ColourSwatchButton* m_colourA = nullptr;
    ColourSwatchButton* m_colourB = nullptr;
    RichTextEditor* m_textEditor = nullptr;
    wxTextCtrl* m_position[4] = {}; // left, top, width, height
    wxCheckBox* m_keepAspect = nullptr;
    wxCheckBox* m_sizeFromContent = nullptr;
    wxCheckBox* m_smoothEdges = nullptr;
    wxCheckBox* m_playerOnly = nullptr;
    wxButton* m_clickAction = nullptr;
    wxStaticText* m_opacityLabel = nullptr;
    wxSlider* m_opacitySlider = nullptr;
    wxStaticText* m_opacityText = nullptr;
    wxCheckBox* m_fadeCheck[2] = {}; // in, out
    wxSlider* m_fadeSlider[2] = {};
    wxStaticText* m_fadeText[2] = {};

    OverlayObject* m_current = nullptr; // owned by the model
    std::unique_ptr<OverlayObject> m_keptCopy;
    OverlayStyleRecords m_styleRecords;
    wxTimer m_applyTimer;
    wxLongLong m_lastApply = 0;
    bool m_updatingFields = false;
    bool m_positionDirty[4] = {};
    bool m_selecting = false;     // SelectObject runs
    bool m_listSelecting = false; // the list's selection handler runs
    bool m_loadingText = false;   // the object's text goes into the editor
    int m_undoControl = 0;        // the control whose edit the open undo step holds
    int m_undoObject = -1;
};
