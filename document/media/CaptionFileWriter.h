#pragma once
// Caption files written beside a production: a caption document whose times are
// milliseconds, and a caption text whose times are clock values, in two forms. Of each
// caption the files carry its time and its first three line texts. Written as UTF-8,
// so no character of a caption is lost.
#include "model/overlays/CaptionRecord.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

struct ClockValues {
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t hundredths = 0; // the part of the second below the whole seconds
};

ClockValues ToClockValues(int64_t time);

class CaptionFileWriter {
public:
    // The output width the first form states when the production has none.
    static constexpr int DefaultWidth = 320;

    CaptionFileWriter(std::vector<CaptionRecord> captions, int64_t duration, const wxString& fontName)
        : m_captions(std::move(captions)), m_duration(duration), m_fontName(fontName)
    {
    }

    wxString CaptionDocumentText() const;
    wxString CaptionTimeText(bool firstForm, int outputWidth) const;

    // Write the text to path, replacing what is there; a failure is told to the user.
    void WriteCaptionDocument(const wxString& path) const;
    void WriteCaptionTimeText(bool firstForm, const wxString& path, int outputWidth) const;

private:
    std::vector<CaptionRecord> m_captions;
    int64_t m_duration;
    wxString m_fontName;
};
