#pragma once
// The opened audio media of an item: its sound as the timeline plays it, rebuilt from
// the item's segments (cuts, level ramps, media segments from other files), and what
// the level queries of the model ask of it. Items that are copies of one another share
// one object (std::shared_ptr), so each object is freed exactly once, by whichever
// holder lets go of it last. Times are the object's media times.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

class ItemMediaObject {
public:
    virtual ~ItemMediaObject() = default;

    // A new object on the same media with the same options, in its starting state: the
    // media object of an item split off from this object's item.
    virtual std::shared_ptr<ItemMediaObject> MakeFresh() const = 0;

    // Peak level (0 to 32767) over [from, to).
    virtual int GetLevel(int64_t from, int64_t to) = 0;
    // Given the item's length in *peakEnd: the position and end of the loudest part
    // and its level.
    virtual void FindPeak(int64_t* peakPosition, int64_t* peakEnd, int* value) = 0;
    // The level factor applied to the whole item; 1.0 leaves it unchanged.
    virtual double GetLevelFactor() = 0;
    // Whether GetLevel answers without decoding: the levels of every file the object
    // plays are decoded already.
    virtual bool HasLevels() { return true; }
    // The files whose levels GetLevel reads.
    virtual std::vector<wxString> LevelSourcePaths() const { return {}; }

    // --- Rebuilding from the item's segments ---
    // Registers the object under its item and marks it changed.
    virtual void RegisterUnder(int itemId) = 0;
    virtual bool IsUpToDate() const = 0;
    // Starts over from the whole media; false when there is nothing to rebuild.
    virtual bool BeginRebuild() = 0;
    virtual void Reset() = 0;
    virtual void Cut(int64_t from, int64_t to) = 0;
    virtual void LevelRamp(int64_t from, int64_t to, double startLevel, double endLevel) = 0;
    virtual void InsertMediaSegment(int64_t from, int64_t to, int64_t mediaIn, int64_t mediaOut,
                                    const wxString& path, uint32_t segmentWord) = 0;
    // Whether the object's times are the source's times as they are (no outer in).
    virtual bool TakesSourceTimesUnchanged() const = 0;

    // --- Settings from the renderer and the item parameters ---
    virtual void SetLevel(double level) = 0;
    virtual void SetMix(double first, double second, double third) = 0;
    virtual int Configure(const std::array<double, 15>& values) = 0;

    // Fields the model reads and writes directly.
    int flags = 0;
    int64_t parameterValues[2] = {0, 0};
    bool changed = false;
    void* owner = nullptr;
    int64_t mediaLength = 0;
    std::vector<wxString> extraMediaPaths; // one per media segment of the item
};
