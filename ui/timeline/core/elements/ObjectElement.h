#pragma once
// An overlay object on an object lane. Its range is the object's item (the object
// with its fade-in and fade-out); the clip that carries the object bounds every move
// and trim, and every write goes to the model at once. The fades show as ramps at
// either end, and the trim edges sit where the fades end.
#include "model/TimeValues.h"
#include "ui/timeline/core/elements/ItemElement.h"

class ObjectLaneOwner;

class ObjectElement : public ItemElement {
public:
    // How close to its carrier's end an object may start (a longer object ends there).
    static constexpr int64_t kEndMargin = 100 * UnitsPerMillisecond;
    static constexpr int kMinimumWidth = 10;

    ObjectElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& object, const ItemHandle& carrier);
    ElementTypeId GetTypeId() const override { return TypeIdObject; }
    bool ElementIsKindOf(ElementTypeId id) const override
    {
        return id == TypeIdObject || TrackElement::ElementIsKindOf(id);
    }

    const ItemHandle& GetCarrier() const { return m_carrier; }
    void SetCarrier(const ItemHandle& carrier) { m_carrier = carrier; }
    // The object's reference (its id among the overlay objects).
    int GetReference() const { return m_item.GetReference(); }
    void GetFades(int64_t* fadeIn, int64_t* fadeOut) const { m_item.GetObjectFades(fadeIn, fadeOut); }
    // Takes the range from the object's item again.
    void ReadTimes();

    bool SetStart(int64_t start) override;
    bool SetEnd(int64_t end) override;
    void BeginDrag() override;
    void EndDrag(bool keep) override;
    // Also stores the new lane's value with the object. A drag handed over to another
    // lane goes on there without telling that lane of a new grab.
    void SetOwner(TrackPaneBase* owner) override;
    // The row never drops an object on its own: the control removes it, asking first.
    bool DeleteFromModel() override { return false; }

    TrackRect GetRect() const override;
    TrackRect GetBodyRect() const override;
    TrackRect GetLeftEdgeRect() const override;
    TrackRect GetRightEdgeRect() const override;
    int GetMinEdgeWidth() const override;
    void Draw(ElementPainter& painter) override;

protected:
    // Every step was written already.
    void CommitDrag() override {}

private:
    void GetCarrierRange(int64_t* start, int64_t* end) const;
    // The x where the fade-in ends and where the fade-out begins.
    int FadeInX() const;
    int FadeOutX() const;
    void InvalidateAround(const TrackRect& before);
    ObjectLaneOwner* GetLane() const;

    ItemHandle m_carrier;
    bool m_handingOver = false;
    bool m_freeResize = true; // cleared while dragged: the model stops the end at the next object
};
