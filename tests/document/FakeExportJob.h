/*
 * Stands in for an export job: the getters answer from public fields a test sets beforehand, and
 * the setters store what they receive for the test to inspect afterwards.
 */
#pragma once
// An export job for the settings-side tests: fixed answers, and a record of what
// the appliers handed it.
#include <optional>
#include <vector>

#include "document/output/ProductionEngine.h"

class FakeExportJob : public ExportJob {
public:
    const ProductionRenderer* GetRenderer() const override { return renderer; }
    void GetFrameSize(int* width, int* height) const override
    {
        *width = frameWidth;
        *height = frameHeight;
    }
    double GetFrameRate() const override { return frameRate; }
    double GetRendererFrameRate() const override { return rendererFrameRate; }
    OutputGeometry ComputeOutputGeometry() const override { return geometry; }
    bool SetAudioFormat(const std::vector<uint8_t>& pcmFormat) override
    {
        // The format is recorded before the answer is given, so a refused format shows up here
        // too.
        audioFormats.push_back(pcmFormat);
        return acceptsAudio;
    }
    void Configure(const ExportJobConfiguration& configuration) override { configured = configuration; }

    // Not owned; a test that sets it keeps the renderer alive while the job is in use.
    const ProductionRenderer* renderer = nullptr;
    int frameWidth = 0;
    int frameHeight = 0;
    double frameRate = 25.0;
    double rendererFrameRate = 25.0;
    OutputGeometry geometry;
    bool acceptsAudio = true;
    std::vector<std::vector<uint8_t>> audioFormats;
    // Empty until Configure is called; a later call replaces the earlier value.
    std::optional<ExportJobConfiguration> configured;
};
