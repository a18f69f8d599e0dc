#pragma once
// The clip and transition kinds of item elements.
#include "ui/timeline/core/elements/ItemElement.h"
#include "ui/timeline/core/tracks/ThumbnailPicture.h"

#include <functional>
#include <memory>
#include <vector>

// A clip that shows frame pictures of its media in a row along its strip, its
// caption after them.
class ThumbnailClipElement : public ItemElement {
public:
    struct ThumbnailRecord {
        int64_t timelineTime = 0; // 0 for item time 0
        int64_t itemTime = 0;
        std::unique_ptr<ThumbnailPicture> picture;
    };

    using ItemElement::ItemElement;
    ElementTypeId GetTypeId() const override { return TypeIdThumbnailClip; }
    bool ElementIsKindOf(ElementTypeId id) const override
    {
        return id == TypeIdThumbnailClip || TrackElement::ElementIsKindOf(id);
    }

    // Takes a picture of the item at itemTime; one delivered again for the same time
    // replaces the first.
    void AddThumbnail(std::unique_ptr<ThumbnailPicture> picture, int64_t itemTime);
    const std::vector<ThumbnailRecord>& GetThumbnails() const { return m_thumbnails; }
    // Visits the records from the last to the first (keep may bring a record's times
    // up to date); a record keep refuses is destroyed with its picture.
    void RetainThumbnails(const std::function<bool(ThumbnailRecord&)>& keep);
    void Draw(ElementPainter& painter) override;

    // Takes [from, to) (relative to the clip's start) out of the clip and records it in
    // the item as a cut with flags; the clip ends earlier by its length.
    virtual void CutRange(int64_t from, int64_t to, int flags);
    // The same without recording a cut.
    void RemoveRange(int64_t from, int64_t to);

protected:
    // How many pictures the strip shows: all, or only the first.
    virtual bool ShowsAllThumbnails() const { return true; }

private:
    // Draws the pictures that fit into strip; the x after the last one.
    int DrawThumbnails(ElementPainter& painter, const TrackRect& strip);

    std::vector<ThumbnailRecord> m_thumbnails; // in timeline order
};

// A clip of the video and audio streams; its caption is the item's title.
class ItemClipElement : public ThumbnailClipElement {
public:
    // Labelled with its file's name; the tip gives its name, the whole path and its
    // times.
    ItemClipElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item);
    ElementTypeId GetTypeId() const override { return TypeIdItemClip; }
    bool ElementIsKindOf(ElementTypeId id) const override
    {
        return id == TypeIdItemClip || ThumbnailClipElement::ElementIsKindOf(id);
    }
    wxString GetTooltipText() const override;

protected:
    // A picture keeps no media beyond its edges: what a trim took off is recorded in
    // the item as cuts instead.
    void CommitDrag() override;
};

// A clip shown by its item's display name, its caption framed by brackets.
class NamedClipElement : public ThumbnailClipElement {
public:
    NamedClipElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item);
    ElementTypeId GetTypeId() const override { return TypeIdNamedClip; }
    bool ElementIsKindOf(ElementTypeId id) const override
    {
        return id == TypeIdNamedClip || ThumbnailClipElement::ElementIsKindOf(id);
    }
    void DrawContent(ElementPainter& painter, const TrackRect& rect) override;
    // The cut also becomes the item's picture-in-picture range.
    void CutRange(int64_t from, int64_t to, int flags) override;

protected:
    // For a still picture, what a trim took off becomes the picture-in-picture range,
    // and a lengthened front moves that range by what was gained; after any trim the sound that follows the stream is refreshed over the clip.
    void CommitDrag() override;
};

// A transition between two clips: it cannot be trimmed or moved, and writes every
// change to the model at once.
class TransitionElement : public ThumbnailClipElement {
public:
    TransitionElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item);
    ElementTypeId GetTypeId() const override { return TypeIdTransition; }
    bool ElementIsKindOf(ElementTypeId id) const override
    {
        return id == TypeIdTransition || ThumbnailClipElement::ElementIsKindOf(id);
    }
    bool SetStart(int64_t start) override;
    bool SetEnd(int64_t end) override;
    wxString GetTooltipText() const override;

protected:
    bool ShowsAllThumbnails() const override { return false; }
};

// A clip whose moves the owner can lock by its category (1000 or 2000), labelled with
// its item's name.
class CategoryClipElement : public ItemElement {
public:
    CategoryClipElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item, int category);
    ElementTypeId GetTypeId() const override { return TypeIdCategoryClip; }
    bool ElementIsKindOf(ElementTypeId id) const override
    {
        return id == TypeIdCategoryClip || TrackElement::ElementIsKindOf(id);
    }
    int GetCategory() const override { return m_category; }
    wxString GetTooltipText() const override;
    // Takes [from, to) (relative to the clip's start) out of the clip as a cut with
    // flags; the clip ends earlier by its length. When type names an audio stream (1,
    // 2, 7 or 12), that stream's audio items lose the same timeline span first, so
    // their sound follows the cut.
    void ApplyEdit(int64_t from, int64_t to, int type, int flags);

protected:
    bool MovesItemWhileTrimmingLeft() const override { return true; }

private:
    int m_category;
};

// An item of one of the other streams; kinds A to D differ in flags, hit width and
// look, and all stay put in a Shift-drag ripple.
class PlainItemElement : public ItemElement {
public:
    PlainItemElement(TrackPaneBase* owner, TimeScale* timeScale, const ItemHandle& item, ElementTypeId kind);
    ElementTypeId GetTypeId() const override { return m_kind; }
    bool ElementIsKindOf(ElementTypeId id) const override { return id == m_kind || TrackElement::ElementIsKindOf(id); }
    int64_t GetStart() const override;
    int64_t GetEnd() const override;
    TrackRect GetHitRect() const override;
    void Draw(ElementPainter& painter) override;

private:
    ElementTypeId m_kind;
};
