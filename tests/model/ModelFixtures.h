/*
 * Puts timeline items into a model and stands in for the media objects that hang on them. A test
 * adds an item by stream, times and reference, keeps the id it gets back, and uses that id to
 * reach the stored item and set further fields. The media doubles do no real work: the base one
 * counts live instances and remembers the last range asked for, and the one derived from it turns
 * each edit call into a line of text that a test can compare.
 */
#pragma once
// Small builders for model tests.
#include "model/timeline/TimelineModel.h"
#include "model/TimeValues.h"

#include <memory>
#include <string>
#include <vector>
#include "tests/support/TimeUnits.h"

// Sets just these four fields; the rest keep the defaults of TimelineItem, so a test that needs a
// path, a lane or segments sets them later through ItemOf.
inline std::unique_ptr<TimelineItem> MakeItem(int stream, int64_t start, int64_t end, int reference = 0)
{
    auto item = std::make_unique<TimelineItem>();
    item->stream = stream;
    item->start = start;
    item->end = end;
    item->reference = reference;
    return item;
}

inline int AddItem(TimelineModel& model, int stream, int64_t start, int64_t end, int reference = 0)
{
    return model.InsertItem(MakeItem(stream, start, end, reference));
}

// The id must be one the model holds, as returned by AddItem, because the pointer is dereferenced
// without a test. The reference allows writing even though the model is taken as const.
inline TimelineItem& ItemOf(const TimelineModel& model, int id)
{
    TimelineItem* item = nullptr;
    model.FindItem(id, &item);
    return *item;
}

// A media object that counts its instances, to check that each is freed once.
class CountedMedia : public ItemMediaObject {
public:
    explicit CountedMedia(int level = 0, int64_t peakPosition = 0, int64_t peakEnd = 0)
        : m_level(level), m_peakPosition(peakPosition), m_peakEnd(peakEnd)
    {
        ++alive;
    }
    ~CountedMedia() override { --alive; }

    // Goes through the constructor, so the new object is counted in alive and starts with lastFrom
    // and lastTo at -1. LoggingMedia does not override this, so a fresh object made from one is a
    // plain CountedMedia without a log.
    std::shared_ptr<ItemMediaObject> MakeFresh() const override
    {
        return std::make_shared<CountedMedia>(m_level, m_peakPosition, m_peakEnd);
    }

    int GetLevel(int64_t from, int64_t to) override
    {
        lastFrom = from;
        lastTo = to;
        return m_level;
    }
    void FindPeak(int64_t* position, int64_t* peakEnd, int* value) override
    {
        *position = m_peakPosition;
        *peakEnd = m_peakEnd;
        *value = m_level;
    }
    double GetLevelFactor() override { return 1.0; }
    // From here on IsUpToDate answers false, as nothing in this class clears the flag again, Reset
    // included.
    void RegisterUnder(int) override { changed = true; }
    bool IsUpToDate() const override { return !changed; }
    bool BeginRebuild() override { return true; }
    void Reset() override {}
    void Cut(int64_t, int64_t) override {}
    void LevelRamp(int64_t, int64_t, double, double) override {}
    void InsertMediaSegment(int64_t, int64_t, int64_t, int64_t, const wxString&, uint32_t) override {}
    bool TakesSourceTimesUnchanged() const override { return false; }
    void SetLevel(double) override {}
    void SetMix(double, double, double) override {}
    int Configure(const std::array<double, 15>&) override { return 1; }

    // Shared by all instances in the process, so a test should compare it with the value it had
    // before.
    static inline int alive = 0;
    int64_t lastFrom = -1;
    int64_t lastTo = -1;

private:
    int m_level;
    int64_t m_peakPosition;
    int64_t m_peakEnd;
};

// A media object that records what the model asks of it.
class LoggingMedia : public CountedMedia {
public:
    bool IsUpToDate() const override { return false; }
    void Cut(int64_t from, int64_t to) override { log.push_back("cut " + Span(from, to)); }
    void LevelRamp(int64_t from, int64_t to, double a, double b) override
    {
        // std::to_string writes six decimals and the first four characters are kept: 0.5 becomes
        // "0.500000" and is logged as "0.50".
        log.push_back("ramp " + Span(from, to) + " " + std::to_string(a).substr(0, 4) + "->" +
                      std::to_string(b).substr(0, 4));
    }
    void InsertMediaSegment(int64_t from, int64_t to, int64_t in, int64_t out, const wxString&, uint32_t) override
    {
        log.push_back("segment " + Span(from, to) + " " + Span(in, out));
    }
    // Times are logged in whole milliseconds, the rest cut off by the integer division: 1500 * Ms
    // and 1750 * Ms give "1500..1750".
    static std::string Span(int64_t a, int64_t b) { return std::to_string(a / Ms) + ".." + std::to_string(b / Ms); }
    std::vector<std::string> log;
};
