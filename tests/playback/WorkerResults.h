#pragma once
// A picture worker whose results are collected from the test's UI queue, with the
// process-wide cache set to a limit for the test and emptied around it.
#include <chrono>
#include <memory>
#include <vector>

#include "playback/thumbnails/MediaInfoCache.h"
#include "platform/thread/QueueDispatcher.h"

template <class Worker>
struct WorkerResults {
    explicit WorkerResults(int cacheLimit)
    {
        SetUiDispatcher(&ui);
        TrimMediaInfoCache(cacheLimit);
        ClearMediaInfoCache();
        worker.SetResultHandler([this](std::unique_ptr<MediaInfoRequest> result) { results.push_back(std::move(result)); });
    }
    ~WorkerResults()
    {
        worker.Stop();
        SetUiDispatcher(nullptr);
        TrimMediaInfoCache(0);
    }
    bool WaitFor(size_t count)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (results.size() < count && std::chrono::steady_clock::now() < until)
            ui.DrainFor(std::chrono::milliseconds(50));
        return results.size() >= count;
    }
    QueueDispatcher ui;
    Worker worker;
    std::vector<std::unique_ptr<MediaInfoRequest>> results;
};
