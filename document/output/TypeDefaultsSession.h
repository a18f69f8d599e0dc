#pragma once
// What a production session offers the per-type appliers that prepare the settings
// record its back end receives: its own record, its export job, its timeline's
// audio, the records of its back-end jobs and the checks of the environment.
#include <array>
#include <cstdint>

#include <wx/string.h>

class ExportJob;
class ProductionSettings;

// The frame-export job's options (type 5).
struct FrameExportRecord {
    uint32_t colourFormat = 0;
    uint32_t keyInterval = 0;
    int option347 = 0;
    int option349 = 0;
    int option350 = 0;
    int colourDepth = 0;
    std::array<wxString, 3> texts;
};

// The re-compression passes of type 6.
struct RecompressionFlags {
    bool withAudio = false;
    bool secondPass = false;
    bool screenCodec = false;
};

class TypeDefaultsSession {
public:
    virtual ~TypeDefaultsSession() = default;

    virtual ProductionSettings& OwnSettings() = 0;
    // Null when the session has no export job.
    virtual ExportJob* GetExportJob() = 0;
    virtual bool TimelineHasAudio() const = 0;
    // The user chose to produce without sound.
    virtual bool IsNoAudio() const = 0;
    // A new temporary file for the job's intermediate output.
    virtual wxString MakeTemporaryPath() = 0;

    virtual void SetRecompressionFlags(const RecompressionFlags& flags) = 0;
    // Null when the session has no frame-export job.
    virtual FrameExportRecord* GetFrameExportRecord() = 0;
    virtual void SetEncoderTexts(const std::array<wxString, 3>& texts) = 0;
    virtual void SetMovieJobSettings(const ProductionSettings& settings) = 0;

    // Environment checks. The movie check tells the user itself when it fails.
    virtual bool IsEncoderLibraryUsable() = 0;
    virtual void StartMovieExport() = 0;
    virtual bool CheckMovieExportAvailable() = 0;
    virtual bool IsScreenCodecInstalled() = 0;
    // The packaged player output's length limit.
    virtual bool CheckPlayerOutputLength() = 0;
};
