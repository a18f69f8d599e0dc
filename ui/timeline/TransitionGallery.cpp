/*
 * Shows the transitions of TransitionTypeTable whose pictures can be read, and passes selection,
 * activation and menu requests to a listener, or a single row to a drag. Fill builds the rows
 * once. Each row's item data is an index into m_items, and ItemAt is the way back from a row to
 * its Item. Rows show the display name, while the listener and the drag data get the item's name.
 */
#include "ui/timeline/TransitionGallery.h"

#include <algorithm>

#include <wx/dnd.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include "model/items/TransitionTypeTable.h"
#include "platform/files/UserFolders.h"
#include "ui/timeline/TransitionGalleryListener.h"
#include "ui/timeline/core/editing/TransitionDragData.h"

namespace {

// The picture of a row at thumbnail size; an invalid bitmap when it cannot be read.
wxBitmap LoadThumbnail(const wxString& path)
{
    if (!wxFileExists(path))
        return {};
    wxLogNull quiet; // an unreadable picture leaves its row out, without a message
    // Without a registered handler no PNG would load. wxImage takes ownership of the one added
    // here.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(path, wxBITMAP_TYPE_PNG);
    if (!image.IsOk())
        return {};
    // Pictures in an image list must all have the list's size.
    if (image.GetWidth() != TransitionGallery::kThumbnailWidth ||
        image.GetHeight() != TransitionGallery::kThumbnailHeight)
        image.Rescale(TransitionGallery::kThumbnailWidth, TransitionGallery::kThumbnailHeight, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image, 32);
}

} // namespace

TransitionGallery::TransitionGallery(wxWindow* parent, const wxString& pictureFolder)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SIMPLE),
      m_pictureFolder(pictureFolder.empty() ? GetShippedDataFolder() : pictureFolder),
      m_images(kThumbnailWidth, kThumbnailHeight, true, 0)
{
    // SetImageList leaves ownership with the m_images member, where AssignImageList would have the
    // control delete it.
    SetImageList(&m_images, wxIMAGE_LIST_SMALL);
    // One column as wide as the list: a narrow pane scrolls the rows, never cuts them.
    // Followed when idle, as the list's width also changes without a size event when
    // its scroll bar comes with the rows of a later Fill.
    AppendColumn(wxString());
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        const int width = std::max(GetClientSize().x, kThumbnailWidth);
        // Idle events come often, so the column is touched only when the width really differs.
        if (GetColumnWidth(0) != width)
            SetColumnWidth(0, width);
        event.Skip();
    });
    Bind(wxEVT_LIST_ITEM_SELECTED, &TransitionGallery::OnSelectionChanged, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &TransitionGallery::OnSelectionChanged, this);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &TransitionGallery::OnActivated, this);
    Bind(wxEVT_LIST_BEGIN_DRAG, &TransitionGallery::OnBeginDrag, this);
    Bind(wxEVT_CONTEXT_MENU, &TransitionGallery::OnContextMenu, this);
}

void TransitionGallery::Fill()
{
    // m_filling stays set until the first run ends, so later calls add no rows twice.
    if (!m_filling)
        return;
    // Room for the whole table keeps m_items from moving, so pointers given out by ItemAt stay
    // valid while rows are added.
    m_items.reserve(TransitionTypeCount);
    for (unsigned index = 0; index < TransitionTypeCount; ++index) {
        const TransitionTypeRow& row = TransitionTypeTable[index];
        Item item{wxString::FromUTF8(row.name), wxString::FromUTF8(row.displayName), wxString::FromUTF8(row.imageFile)};
        // The two parts are joined as they stand, so the separator must already be in one of them.
        const wxBitmap thumbnail = LoadThumbnail(m_pictureFolder + item.imageFile);
        if (!thumbnail.IsOk())
            continue;
        const int image = m_images.Add(thumbnail);
        m_items.push_back(std::move(item));
        // Kept in display-name order as the items arrive.
        long position = 0;
        // Case is ignored: with Blur and Zoom present, fade passes Blur, stops at Zoom and goes in
        // at 1. A name equal to an earlier one lands before it.
        while (position < GetItemCount() && ItemAt(position)->displayName.CmpNoCase(m_items.back().displayName) < 0)
            ++position;
        const long inserted = InsertItem(position, m_items.back().displayName, image);
        // The index into m_items is kept with the row, as row numbers shift with each insertion
        // before them.
        SetItemData(inserted, static_cast<long>(m_items.size() - 1));
    }
    m_filling = false;
}

// Null for a row out of range, including the -1 by which the list says that nothing was found.
const TransitionGallery::Item* TransitionGallery::ItemAt(long index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    const auto data = static_cast<size_t>(GetItemData(index));
    return data < m_items.size() ? &m_items[data] : nullptr;
}

// Nothing is sorted here, as Fill already inserted the rows in order. Null when the list is empty.
const TransitionGallery::Item* TransitionGallery::SortAndSelectFirst()
{
    if (GetItemCount() == 0)
        return nullptr;
    SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    return ItemAt(0);
}

const TransitionGallery::Item* TransitionGallery::GetSelectedItem() const
{
    return ItemAt(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

// Null unless exactly one row is selected; OnBeginDrag then starts no drag.
std::unique_ptr<wxDataObject> TransitionGallery::MakeDragData() const
{
    const Item* item = GetSelectedItemCount() == 1 ? GetSelectedItem() : nullptr;
    if (!item)
        return nullptr;
    const std::vector<uint8_t> bytes = TransitionDragData::Encode(item->name);
    auto data = std::make_unique<wxCustomDataObject>(wxDataFormat(TransitionDragData::kFormatName));
    // The data object makes its own copy, so the local bytes may go.
    data->SetData(bytes.size(), bytes.data());
    return data;
}

void TransitionGallery::OnSelectionChanged(wxListEvent& event)
{
    event.Skip();
    if (!m_listener)
        return;
    // Deselection arrives here too; the listener is then given an empty name.
    const Item* item = GetSelectedItemCount() == 1 ? GetSelectedItem() : nullptr;
    m_listener->OnTransitionSelected(item ? item->name : wxString());
}

void TransitionGallery::OnActivated(wxListEvent& event)
{
    if (const Item* item = ItemAt(event.GetIndex()); item && m_listener)
        m_listener->OnTransitionActivated(item->name);
}

void TransitionGallery::OnBeginDrag(wxListEvent&)
{
    const std::unique_ptr<wxDataObject> data = MakeDragData();
    if (!data)
        return;
    // The source only refers to the data, which must outlive DoDragDrop; that call returns when
    // the drag is over.
    wxDropSource source(this);
    source.SetData(*data);
    source.DoDragDrop(wxDrag_CopyOnly);
}

void TransitionGallery::OnContextMenu(wxContextMenuEvent& event)
{
    const Item* item = GetSelectedItem();
    if (!item || !m_listener)
        return;
    wxPoint point = event.GetPosition();
    // A request from the keyboard has no position, so the menu goes to the list's top left corner.
    if (point == wxDefaultPosition)
        point = ClientToScreen(wxPoint(0, 0));
    m_listener->OnTransitionContextMenu(point.x, point.y, item->name);
}
