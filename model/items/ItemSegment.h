#pragma once
// The segments an item owns: cuts removed from its media, level ramps and media
// segments. A small family; every segment clones itself and writes itself into what
// the renderer plays.
#include <cstdint>
#include <memory>

#include <wx/string.h>

class TimelineModel;

enum ItemSegmentType : int {
    SegmentCut = 0,
    SegmentLevelRamp = 1,
    SegmentMedia = 4,
};

class ItemSegment {
public:
    ItemSegment(int type, int64_t start, int64_t end) : start(start), end(end), type(type) {}
    virtual ~ItemSegment() = default;

    virtual std::unique_ptr<ItemSegment> Clone() const = 0;
    // Whether other is a segment of the same kind with the same values.
    virtual bool Matches(const ItemSegment& other) const = 0;
    // Writes the segment into the item's renderer tracks or cut list.
    virtual void ApplyToItem(int itemId, int64_t timeOffset, TimelineModel& model) const = 0;

    int64_t Length() const { return end - start; }

    int64_t start;
    int64_t end;
    int type;
};

class CutSegment final : public ItemSegment {
public:
    // Bit 1: the reflow does not snap the cut to frames; bit 2: it leaves the cut alone.
    enum : int { FlagNoSnap = 0x1, FlagKeep = 0x2 };

    CutSegment(int64_t start, int64_t end, int flags = 0) : ItemSegment(SegmentCut, start, end), flags(flags) {}
    std::unique_ptr<ItemSegment> Clone() const override { return std::make_unique<CutSegment>(*this); }
    bool Matches(const ItemSegment& other) const override;
    void ApplyToItem(int itemId, int64_t timeOffset, TimelineModel& model) const override;

    int flags;
};

class LevelRampSegment final : public ItemSegment {
public:
    LevelRampSegment(int64_t start, int64_t end, float startLevel, float endLevel)
        : ItemSegment(SegmentLevelRamp, start, end), startLevel(startLevel), endLevel(endLevel)
    {
    }
    std::unique_ptr<ItemSegment> Clone() const override { return std::make_unique<LevelRampSegment>(*this); }
    bool Matches(const ItemSegment& other) const override;
    void ApplyToItem(int itemId, int64_t timeOffset, TimelineModel& model) const override;

    float startLevel;
    float endLevel;
};

class MediaSegment final : public ItemSegment {
public:
    MediaSegment(int64_t start, int64_t end, const wxString& path, int64_t mediaIn, int64_t mediaOut)
        : ItemSegment(SegmentMedia, start, end), path(path), mediaIn(mediaIn), mediaOut(mediaOut)
    {
    }
    std::unique_ptr<ItemSegment> Clone() const override { return std::make_unique<MediaSegment>(*this); }
    bool Matches(const ItemSegment& other) const override;
    void ApplyToItem(int itemId, int64_t timeOffset, TimelineModel& model) const override;

    wxString path;
    int64_t mediaIn;
    int64_t mediaOut;
};
