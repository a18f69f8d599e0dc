#pragma once
// Where the canvas's transport finds one of its preview sources: a source given at
// once, or one built the first time it is wanted (the window that holds it costs
// start-up time and most sessions never show it). UI thread only.
#include <functional>
#include <utility>

#include "playback/preview/PreviewSource.h"

class PreviewSourceSlot {
public:
    PreviewSourceSlot(PreviewSource* source = nullptr) : m_source(source) {}
    explicit PreviewSourceSlot(std::function<PreviewSource*()> build) : m_build(std::move(build)) {}

    // The source, built now when it is not yet.
    PreviewSource* Get()
    {
        if (!m_source && m_build)
            m_source = m_build();
        return m_source;
    }
    // The source once built; null before (an unbuilt source has nothing to close).
    PreviewSource* Built() const { return m_source; }

private:
    PreviewSource* m_source = nullptr;
    std::function<PreviewSource*()> m_build;
};
