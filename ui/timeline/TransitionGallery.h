#pragma once
// The list of the 25 transition types with a 95 x 67 thumbnail each, one under the
// other with the name beside it, in ascending order of their display names. A row whose picture is missing or unreadable is left
// out. Selecting, activating (double click or Enter) and the context menu go to the
// listener; dragging the one selected item starts a copy drag of the transition's
// name (TransitionDragData).
#include <memory>
#include <vector>

#include <wx/dataobj.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>

class TransitionGalleryListener;

class TransitionGallery : public wxListCtrl {
public:
    static constexpr int kThumbnailWidth = 95;
    static constexpr int kThumbnailHeight = 67;

    struct Item {
        wxString name;
        wxString displayName;
        wxString imageFile;
    };

    // Pictures are read from the shipped data folder unless pictureFolder names
    // another (ending in a separator).
    explicit TransitionGallery(wxWindow* parent, const wxString& pictureFolder = wxString());

    void SetListener(TransitionGalleryListener* listener) { m_listener = listener; }
    // Adds one item per table row whose picture can be read; once.
    void Fill();
    bool IsFilling() const { return m_filling; }
    // Selects and focuses the first item (in display-name order) and returns it, or
    // null when the list is empty.
    const Item* SortAndSelectFirst();
    // The first selected item, or null.
    const Item* GetSelectedItem() const;
    const Item* ItemAt(long index) const;
    // The data a drag of the selection carries: null unless exactly one item is
    // selected.
    std::unique_ptr<wxDataObject> MakeDragData() const;

private:
    void OnSelectionChanged(wxListEvent& event);
    void OnActivated(wxListEvent& event);
    void OnBeginDrag(wxListEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    wxString m_pictureFolder;
    wxImageList m_images;
    std::vector<Item> m_items; // the list items' data are indexes into this
    TransitionGalleryListener* m_listener = nullptr;
    bool m_filling = true;
};
