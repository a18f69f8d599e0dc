#pragma once
// The base of the elements that stand for one model item: it names the item by its
// handle, shows the item's range, and writes moves and trims back to the model. The
// item's outer range (the media cut away before and after) limits how far a trim may
// reveal media; a trim takes off or reveals the media the item plays at its speed.
#include "model/timeline/ItemHandle.h"
#include "platform/media/probe/MediaKind.h"
#include "ui/timeline/core/elements/TrackElement.h"

class ItemElement : public TrackElement {
public:
    ItemElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item, int flags);

    const ItemHandle& GetItemHandle() const { return m_item; }
    int GetItemId() const override { return m_item.GetId(); }
    int GetLinkedItemId() const override { return m_item.GetLane(); }
    // Trims write through at once and the media limits do not apply.
    void SetUnlimited(bool unlimited) { m_unlimited = unlimited; }
    bool IsUnlimited() const { return m_unlimited; }
    // The kind of the item's media file, which decides how a drag is written back.
    void SetMediaKind(MediaKind kind) { m_mediaKind = kind; }
    MediaKind GetMediaKind() const { return m_mediaKind; }
    // Grows the clip at its end by amount; a clip bounded by its media shows that much
    // more of it before its in-point, as far as there is media there. The amount grown.
    int64_t ExtendIntoHead(int64_t amount);

    bool SetStart(int64_t start) override;
    bool SetEnd(int64_t end) override;
    void SetSourceStart(int64_t value) override;
    void SetSourceEnd(int64_t value) override;
    int64_t GetSourceStart() const override { return m_sourceStart; }
    int64_t GetSourceEnd() const override { return m_sourceEnd; }
    void BeginDrag() override;
    void EndDrag(bool keep) override;
    bool IsValid() const override;
    wxString GetTooltipText() const override;
    void Draw(ElementPainter& painter) override;

protected:
    // Writes the range a kept drag ended with to the model.
    virtual void CommitDrag();
    // Whether a left-edge trim moves the model item at every step.
    virtual bool MovesItemWhileTrimmingLeft() const { return false; }
    // The name and the start, end and duration line.
    wxString RangeTooltipLine() const;
    // Fills rect in the colour of an item's element, in the pane's manner.
    void FillItemArea(ElementPainter& painter, const TrackRect& rect);
    // Has the model draw the item's sound over content, the columns in view only; while
    // its levels are not decoded, asks the pane for them and draws nothing.
    void DrawSoundLevels(ElementPainter& painter, const TrackRect& content);
    // Whether the clip shows a still picture (the registered or the ordinary kind).
    bool ShowsPicture() const
    {
        return m_mediaKind == MediaKind::RegisteredPicture || m_mediaKind == MediaKind::StillPicture;
    }
    // What a trim that ended cut off the front and the end of the clip (0 where it
    // lengthened the clip or left the edge alone).
    int64_t TrimmedFromFront() const;
    int64_t TrimmedFromEnd() const;

    ItemHandle m_item;
    int64_t m_sourceStart = 0;
    int64_t m_sourceEnd = 0;
    bool m_unlimited = false;
    MediaKind m_mediaKind = MediaKind::Unsupported;

private:
    // The item's speed (1 when it cannot be read).
    double Speed() const;

    // The outer range at the press, which a cancelled drag puts back.
    int64_t m_savedSourceStart = 0;
    int64_t m_savedSourceEnd = 0;
    bool m_extendedInDrag = false;
};
