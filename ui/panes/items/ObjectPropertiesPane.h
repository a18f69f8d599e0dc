#pragma once
// The switchable pane that places one item of the second video (an inset over the
// main picture): its rectangle in the output frame in four fields, its opacity on a
// slider, and its look: whether its picture keeps its proportions inside the
// rectangle, and a frame with its thickness and colour. The pane keeps the item's id, never its record, and finds the record in
// the model at each use, so an undo that rebuilt the model leaves nothing dangling.
// The rectangle is mirrored in the preview's region view, where the user drags and
// sizes it too; the region shows while the play position lies inside the item.
// Every change is one undo step and reaches the preview at once. Enter checks the
// field it is in, Esc restores the item as it was loaded and closes the pane,
// Ctrl+Enter closes it keeping the changes. Two commands give the item's placement or
// its look to every inset the time selection reaches, each as one undo step.
#include <functional>
#include <vector>

#include "model/items/ItemVisualProperties.h"
#include "model/TimeSelectionListener.h"
#include "ui/panes/core/items/InsetPlacement.h"
#include "ui/toolkit/panels/PaneFormView.h"

class ColourSwatchButton;
class ObjectPropertiesHost;
class RegionSelectionView;
class TimelineModel;
class wxCheckBox;
class wxChoice;
class wxSizer;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

class ObjectPropertiesPane : public PaneFormView, private TimeSelectionListener {
public:
    enum : int {
        IdWidth = 1907,
        IdHeight = 1908,
        IdLeft = 1909,
        IdTop = 1910,
        IdOpacity = 1358,
        IdOpacityText = 1111,
        IdKeepProportions = 1807,
        IdFrame = 1779,
        IdFrameStyle = 1854,
        IdFrameStyleLabel = 1931,
        IdOwnColour = 1778,
        IdColour = 1780,
        IdApplyPlacement = 1301,
        IdApplyLook = 1310,
    };

    explicit ObjectPropertiesPane(wxWindow* parent);
    ~ObjectPropertiesPane() override;

    void SetHost(ObjectPropertiesHost* host) { m_host = host; }
    // The project's model is asked for at each use, never kept: an undo or a new
    // project replaces it.
    void SetModelSource(std::function<TimelineModel*()> source) { m_modelSource = std::move(source); }
    // The model was replaced: the item is edited on when the new model has it.
    void ModelReplaced();
    // The preview's region view; the pane listens to it for its whole life.
    void SetRegionView(RegionSelectionView* view);
    // Starts editing the item (a second-video item with a record); false when the
    // model has no record of it.
    bool LoadItem(int itemId);
    int ItemId() const { return m_itemId; }
    // Leaves the item with its changes.
    void FinishEditing();
    // Puts the item back as it was loaded and leaves it.
    void CancelEditing();
    // Hidden, the pane lets go of its item.
    bool Show(bool show = true) override;

private:
    using Field = insetplacement::Field;

    TimelineModel* Model() const { return m_modelSource ? m_modelSource() : nullptr; }
    ItemVisualProperties* Record() const;
    insetplacement::Frame CurrentFrame() const;
    wxTextCtrl* FieldCtrl(Field field) const;
    // Fields, slider and region view show the record.
    void ShowRecord(const ItemVisualProperties& record);
    void ShowFields(const PixelRect& rect);
    void ShowOpacity(float opacity);
    // The box of the inset's look: proportions, frame, its thickness and colour.
    wxSizer* BuildLookBox(wxWindow* parent);
    void ShowLook(const ItemVisualProperties& record);
    // The box of the two commands that give the item's placement or look to the
    // insets of the time selection.
    wxSizer* BuildApplyBox(wxWindow* parent);
    // The second-video items the time selection reaches, other than the edited one;
    // none for a selection shorter than the host's least.
    std::vector<int> InsetsInSelection() const;
    // Gives every inset in the selection a part of the edited item's record, as one
    // undo step named by stringId; nothing when the selection reaches none.
    void ApplyToSelection(int stringId, void (ItemVisualProperties::*take)(const ItemVisualProperties&));
    // Changes the record as one undo step named by stringId; nothing without a record.
    void ChangeRecord(int stringId, const std::function<void(ItemVisualProperties&)>& change);
    // Checks a typed field and stores it; nothing when it was not typed into.
    void CommitField(Field field);
    void CommitAllFields();
    // Writes the rectangle into the record as one undo step (nothing when unchanged);
    // pushToView also moves the region view's rectangle.
    void ApplyRect(const PixelRect& rect, bool pushToView);
    void PushToView();
    void UpdateRegionShown(int64_t time);
    void Changed();
    void Release();

    void OnRegionView(wxCommandEvent& event);
    void OnOpacity();
    void OnCharHook(wxKeyEvent& event);

    void OnSelectionChanged(int64_t start, int64_t end, int source) override;
    void OnPositionChanged(int64_t position) override;
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int) override {}

    ObjectPropertiesHost* m_host = nullptr;
    std::function<TimelineModel*()> m_modelSource;
    RegionSelectionView* m_regionView = nullptr;
    int m_itemId = -1; // -1: nothing loaded
    ItemVisualProperties m_backup;
    wxTextCtrl* m_fields[4];
    bool m_dirty[4] = {false, false, false, false};
    bool m_settingText = false;
    wxSlider* m_opacity;
    wxCheckBox* m_keepProportions = nullptr;
    wxCheckBox* m_frame = nullptr;
    wxChoice* m_frameStyle = nullptr;
    wxWindow* m_frameStyleLabel = nullptr;
    wxCheckBox* m_ownColour = nullptr;
    ColourSwatchButton* m_colour = nullptr;
    wxStaticText* m_opacityText;
    bool m_opacityStepOpen = false; // a slider drag has recorded its undo step
};
