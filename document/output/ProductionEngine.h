#pragma once
// What the settings side of a production needs of the production engine: the media
// items a production renders, the renderer with its chapters, and the export job's
// geometry. The production engine implements these; tests use fakes.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "model/markers/ChapterEntry.h"

class PackageSettings;
class PlayerPageSettings;
class SectionGroupE8;

// The media items of a production, in timeline order.
class MediaItemSource {
public:
    virtual ~MediaItemSource() = default;
    virtual int GetItemCount() const = 0;
    // The media file of item index; empty when it has none.
    virtual wxString GetItemMediaPath(int index) const = 0;
};

// The renderer a production renders from.
class ProductionRenderer {
public:
    virtual ~ProductionRenderer() = default;
    // The chapters in time order.
    virtual const std::vector<ChapterEntry>& GetChapters() const = 0;
    // 100 ns units.
    virtual int64_t GetTotalDuration() const = 0;
    // The media items, or null.
    virtual const MediaItemSource* GetMediaSource() const = 0;
    // Whether annotations fall inside the production range (an end of -1: unset), so
    // that a player page shows them.
    virtual bool HasAnnotationsInRange(int64_t /*rangeStart*/, int64_t /*rangeEnd*/) const { return false; }
};

// What the per-type appliers hand the export job before a production.
struct ExportJobConfiguration {
    uint32_t outputType = 0;
    const wxString* settingsBlock = nullptr; // types 4, 13 and 14
    wxString temporaryPath;
    const PackageSettings* package = nullptr;
    const PlayerPageSettings* playerPage = nullptr; // types 8 and 14
    uint32_t companionType = 0;                     // type 8
    const SectionGroupE8* section = nullptr;        // type 14
};

// The geometry of a job's output.
struct OutputGeometry {
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
    int depth = 0;
};

// The export job of a production, as far as naming, sizing and preparing its
// outputs go.
class ExportJob {
public:
    virtual ~ExportJob() = default;
    // The renderer, or null.
    virtual const ProductionRenderer* GetRenderer() const = 0;
    // The frame size of the production.
    virtual void GetFrameSize(int* width, int* height) const = 0;
    // Frames per second of the timeline being produced.
    virtual double GetFrameRate() const = 0;
    // The frame rate as the renderer will produce it.
    virtual double GetRendererFrameRate() const = 0;
    virtual OutputGeometry ComputeOutputGeometry() const = 0;
    // Gives the job the PCM audio format of the output; false when it refuses it.
    virtual bool SetAudioFormat(const std::vector<uint8_t>& pcmFormat) = 0;
    // Prepares the job for the output type; called last by every applier.
    virtual void Configure(const ExportJobConfiguration& configuration) = 0;
};
