#pragma once
// The packaged player back end (output types 8, 9 and 14 with the package-stream
// flag): for each rendered file writes the player's SWF movie beside the output. Type
// 8's player carries its own movie (the SWF the render wrote, its video frames copied
// in); types 9 and 14 play the rendered video (FLV or MP4) that the render moved to the
// output's name. The configuration text names the title, the video and its size and
// rate and carries the production's description; the pictures the settings choose for
// the player go in as image assets. Movies under 100 MB are compressed.
//
// Threads: set up on the session's thread, run on the batch thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "production/format/SwfPlayerWriter.h"

class ProductionSettings;

class StreamWriteJob {
public:
    static constexpr uint64_t kCompressBelowBytes = 0x6400000; // 100 MB

    // False when the lists differ in length.
    bool SetFiles(uint32_t outputType, const std::vector<wxString>& sources, const std::vector<wxString>& outputs);
    // Writes every movie; true when all were written (or there was nothing to do).
    bool Run();
    // Where the movie of output is written: output itself for type 8, else its folder
    // and title with the SWF extension.
    wxString MoviePath(const wxString& output) const;
    // The production description (element-tree text) the player's configuration carries.
    void SetDescription(const std::string& utf8) { m_description = utf8; }
    // Takes the player pictures the settings name: the first and second always, the
    // third with the first player flag; a path that is empty or the "none" entry adds
    // nothing. A named picture that cannot be read fails, with its reason.
    bool AddImageAssets(const ProductionSettings& settings);
    const std::vector<SwfImageAsset>& Images() const { return m_images; }

    std::function<bool()> stopped;
    std::function<void(int percent)> progress;
    const wxString& FailureText() const { return m_failure; }

private:
    bool WriteMovie(const wxString& source, const wxString& output);

    uint32_t m_type = 8;
    std::vector<wxString> m_sources, m_outputs;
    std::string m_description;
    std::vector<SwfImageAsset> m_images;
    wxString m_failure;
};
