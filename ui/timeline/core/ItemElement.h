#pragma once
// The base of the elements that stand for one model item: it names the item by its
// handle, shows the item's range, and writes moves and trims back to the model. The
// item's outer range (the media cut away before and after) limits how far a trim may
// reveal media.
#include "model/ItemHandle.h"
#include "ui/timeline/core/TrackElement.h"

class ItemElement : public TrackElement {
public:
    ItemElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item, int flags);

    const ItemHandle& GetItemHandle() const { return m_item; }
    int GetItemId() const override { return m_item.GetId(); }
    int GetLinkedItemId() const override { return m_item.GetLane(); }
    // Trims write through at once and the media limits do not apply.
    void SetUnlimited(bool unlimited) { m_unlimited = unlimited; }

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

    ItemHandle m_item;
    int64_t m_sourceStart = 0;
    int64_t m_sourceEnd = 0;
    bool m_unlimited = false;
};
