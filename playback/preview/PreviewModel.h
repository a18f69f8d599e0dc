#pragma once
// The private timeline of a preview window (the clip player, the transition preview):
// a model with its own timeline renderer, rebuilt from nothing for each thing shown.
// UI thread only.
#include <memory>

#include <wx/string.h>

#include "model/media/MediaFileInfo.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"

class PreviewModel {
public:
    PreviewModel() { Reset(); }

    // A new, empty model and renderer (the old ones go).
    void Reset();
    TimelineModel& Model() { return *m_model; }
    TimelineRenderer& Renderer() { return *m_renderer; }

    // Adds an item of the file on the stream over [start, end), with the picture size,
    // rate, length and sound the probe found; its id.
    int AddClip(int stream, const wxString& path, int64_t start, int64_t end, const MediaFileFacts& facts);
    // Mirrors the items into the renderer's timeline at the frame rate.
    HResult Update(double frameRate);

private:
    std::unique_ptr<TimelineModel> m_model;
    TimelineRenderer* m_renderer = nullptr; // owned by the model
};
