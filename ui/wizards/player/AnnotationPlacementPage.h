#pragma once
// The annotation page of the player options: the annotations inside the production
// range, each placed over a still of its frame by dragging or by typing its corner,
// and the opacity of their pictures. Positions change in the model, and in the copy
// the wizard's production works from, as the user works; the sheet's Cancel puts back
// the positions the page found.
#include <vector>

#include "ui/wizards/player/PlayerOptionsPage.h"
#include "ui/wizards/core/AnnotationPlacementGeometry.h"

class AnnotationElement;
class AnnotationPreviewControl;
class TimelineModel;
class wxButton;
class wxImage;
class wxListBox;
class wxSlider;

class AnnotationPlacementPage : public PlayerOptionsPage {
public:
    AnnotationPlacementPage(PlayerOptionsSheet& sheet, TimelineModel* model);

    void Activate() override;
    // A still of the selected annotation's frame for the preview.
    void SetFrameImage(const wxImage& image);
    // After Cancel: every annotation goes back where it was when the page opened.
    void RestorePositions();

    AnnotationPreviewControl* Preview() const { return m_preview; }

private:
    struct KeptPosition {
        AnnotationElement* element;
        int x, y;
    };

    void FillList();
    void Select(int entry);
    AnnotationElement* Selected() const;
    // Places element, and its copy in the production's renderer.
    void StorePlace(AnnotationElement& element, int x, int y);
    void ShowPosition();
    void OnPositionTyped(int id);
    void OnCentre();
    void SetOpacity(int opacity);
    void TakeStillOfSelection();
    // The output frame the positions count in: the custom size, or the still's size
    // while the output has none.
    void UpdateOutputFrame(FrameSize still);
    void BindHandlers();

    TimelineModel* m_model;
    int m_selectedIndex = -1;
    int m_stillOf = -1; // the list entry whose frame the preview shows
    std::vector<int> m_listIndexes; // the model's index of each list entry
    std::vector<KeptPosition> m_kept;
    wxListBox* m_list = nullptr;
    AnnotationPreviewControl* m_preview = nullptr;
    wxTextCtrl* m_left = nullptr;
    wxTextCtrl* m_top = nullptr;
    wxButton* m_centre = nullptr;
    wxSlider* m_opacity = nullptr;
    wxTextCtrl* m_opacityEdit = nullptr;
};
