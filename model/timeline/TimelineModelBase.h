#pragma once
// The state shared by the model's five item-side service interfaces: the item map and
// its id allocation, the attached renderer, the project frame size and rate, and the
// numbered-recording records.
#include "model/media/RecordingRecord.h"
#include "model/timeline/RendererSurface.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineItemRecords.h"
#include "model/timeline/TimelineItems.h"
#include "model/media/TimelineRecordings.h"
#include "model/timeline/TimelineRendererAccess.h"
#include "model/timeline/TimelineStreams.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

class TimelineModelBase : public TimelineStreams,
                          public TimelineRendererAccess,
                          public TimelineItems,
                          public TimelineItemRecords,
                          public TimelineRecordings {
public:
    TimelineModelBase() = default;
    ~TimelineModelBase() override;
    TimelineModelBase(const TimelineModelBase&) = delete;
    TimelineModelBase& operator=(const TimelineModelBase&) = delete;

    // Attaches renderer (null detaches); the model owns it.
    void SetRenderer(std::unique_ptr<RendererSurface> renderer);
    RendererSurface* GetRenderer() const override { return m_renderer.get(); }

    void GetFrameSize(int* width, int* height) const override;
    void SetFrameSize(int width, int height);
    double GetFrameRate() const override { return m_frameRate; }
    void SetFrameRate(double rate) { m_frameRate = rate; }

    // Stores item under the next item id and returns that id; ids are never reused.
    int InsertItem(std::unique_ptr<TimelineItem> item);
    // Stores item under an id read from a file; false (item dropped) when the id is
    // negative or taken. Later ids start above it.
    bool InsertItemWithId(int id, std::unique_ptr<TimelineItem> item);
    // Takes the item out of the map; null when the id is not there.
    std::unique_ptr<TimelineItem> TakeItem(int id);
    // Passes over the next item id, as an entry of a file that is dropped still numbers one.
    void ReserveItemId() { ++m_nextItemId; }
    int GetNextItemId() const { return m_nextItemId; }
    const ItemMap& GetItemMap() const override { return m_items; }

    // The recording records have a lock of their own (recursive, so a walk that holds
    // it may call the operations below). A record found is valid while the caller holds
    // the lock or, on the UI thread, until the next change of the records.
    void UpdateRecordingRecord(const RecordingRecord& record) override;
    void DropRecordingRecord(int number) override;
    bool FindRecordingRecord(int number, RecordingRecord** out) override;
    [[nodiscard]] std::unique_lock<std::recursive_mutex> LockRecordingRecords() const;
    // The numbers of all records, ascending.
    std::vector<int> GetRecordingRecordNumbers() const;
    // Calls visit(record) for every record, by ascending number, under the records'
    // lock; visit may change a record but not add or drop one.
    template <typename Visit>
    void ForEachRecordingRecord(Visit visit)
    {
        const auto lock = LockRecordingRecords();
        for (auto& [number, record] : m_recordings)
            visit(record);
    }

protected:
    ItemMap m_items;
    int m_nextItemId = 0;

private:
    std::unique_ptr<RendererSurface> m_renderer;
    int m_frameWidth = 640;
    int m_frameHeight = 480;
    double m_frameRate = 30.0;
    mutable std::recursive_mutex m_recordingsLock;
    std::map<int, RecordingRecord> m_recordings; // guarded by m_recordingsLock
};
