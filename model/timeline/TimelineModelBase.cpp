/*
 * Item ids come from one rising counter, while recording records sit in a separate map keyed by
 * their own number. Each access to the records takes their recursive lock, so a thread already
 * holding it can call in again. The items, renderer and frame size are used without that lock.
 */
#include "model/timeline/TimelineModelBase.h"

#include <algorithm>

TimelineModelBase::~TimelineModelBase() = default;

void TimelineModelBase::SetRenderer(std::unique_ptr<RendererSurface> renderer)
{
    // Destroys the previous renderer, so pointers GetRenderer gave out for it dangle.
    m_renderer = std::move(renderer);
}

void TimelineModelBase::GetFrameSize(int* width, int* height) const
{
    *width = m_frameWidth;
    *height = m_frameHeight;
}

void TimelineModelBase::SetFrameSize(int width, int height)
{
    m_frameWidth = width;
    m_frameHeight = height;
}

int TimelineModelBase::InsertItem(std::unique_ptr<TimelineItem> item)
{
    const int id = m_nextItemId++;
    m_items.Insert(id, std::move(item));
    return id;
}

bool TimelineModelBase::InsertItemWithId(int id, std::unique_ptr<TimelineItem> item)
{
    if (id < 0 || m_items.Find(id))
        return false;
    m_items.Insert(id, std::move(item));
    // With the counter at 3, id 7 moves it to 8; a free id 1 afterwards leaves it at 8.
    m_nextItemId = std::max(m_nextItemId, id + 1);
    return true;
}

std::unique_ptr<TimelineItem> TimelineModelBase::TakeItem(int id)
{
    return m_items.Take(id);
}

void TimelineModelBase::UpdateRecordingRecord(const RecordingRecord& record)
{
    const auto lock = LockRecordingRecords();
    // Overwrites an existing record in place, so pointers to it stay valid.
    m_recordings[record.number] = record;
}

void TimelineModelBase::DropRecordingRecord(int number)
{
    const auto lock = LockRecordingRecords();
    m_recordings.erase(number);
}

bool TimelineModelBase::FindRecordingRecord(int number, RecordingRecord** out)
{
    const auto lock = LockRecordingRecords();
    auto found = m_recordings.find(number);
    *out = found == m_recordings.end() ? nullptr : &found->second;
    return *out != nullptr;
}

std::unique_lock<std::recursive_mutex> TimelineModelBase::LockRecordingRecords() const
{
    return std::unique_lock<std::recursive_mutex>(m_recordingsLock);
}

std::vector<int> TimelineModelBase::GetRecordingRecordNumbers() const
{
    const auto lock = LockRecordingRecords();
    // A copy, so the caller may drop records while walking it.
    std::vector<int> numbers;
    for (const auto& [number, record] : m_recordings)
        numbers.push_back(number);
    return numbers;
}
