/*
 * Writes the sound settings as key and value pairs and reads them back by key, so the order of the
 * pairs does not matter. Reading starts from a default SoundProcessing and overwrites a field when
 * its pair holds a usable number.
 */
#include "platform/media/edit/SoundProcessingText.h"

#include <cmath>

#include <wx/tokenzr.h>

wxString SoundProcessingToText(const SoundProcessing& s)
{
    // FromCDouble writes a decimal point in every locale, matching ToCDouble in the reader. The
    // digits given limit what survives a round trip: a strength of 0.12345 comes back as 0.123.
    return wxString("denoise=") + (s.denoise ? "1" : "0") + ";learned=" + (s.floorLearned ? "1" : "0") +
           ";floor=" + wxString::FromCDouble(s.noiseFloorDb, 2) + ";strength=" + wxString::FromCDouble(s.strength, 3) +
           ";compress=" + (s.compress ? "1" : "0") + ";ratio=" + wxString::FromCDouble(s.ratio, 3) +
           ";threshold=" + wxString::FromCDouble(s.thresholdDb, 2) + ";gain=" + wxString::FromCDouble(s.gainDb, 2) +
           ";noise=" + wxString::Format("%d", s.noiseKind) + ";rumble=" + (s.cutRumble ? "1" : "0") +
           ";limit=" + (s.limitPeaks ? "1" : "0") + ";peak=" + wxString::FromCDouble(s.peakLevel, 3);
}

SoundProcessing SoundProcessingFromText(const wxString& text)
{
    SoundProcessing s;
    wxStringTokenizer pairs(text, ";");
    while (pairs.HasMoreTokens()) {
        const wxString pair = pairs.GetNextToken();
        double value = 0.0;
        // A pair without '=' yields an empty value, which fails to parse and is skipped like other
        // unreadable numbers.
        if (!pair.AfterFirst('=').ToCDouble(&value) || !std::isfinite(value))
            continue;
        const wxString key = pair.BeforeFirst('=');
        // Unknown keys match no branch, and a repeated key takes its last value. The noise kind is
        // range-checked before truncation, so 1.7 becomes 1 while 3 leaves the kind as it was.
        if (key == "denoise")
            s.denoise = value != 0.0;
        else if (key == "learned")
            s.floorLearned = value != 0.0;
        else if (key == "floor")
            s.noiseFloorDb = value;
        else if (key == "strength")
            s.strength = value;
        else if (key == "compress")
            s.compress = value != 0.0;
        else if (key == "ratio")
            s.ratio = value;
        else if (key == "threshold")
            s.thresholdDb = value;
        else if (key == "gain")
            s.gainDb = value;
        else if (key == "noise" && value >= 0.0 && value <= static_cast<double>(SoundProcessing::OldRecording))
            s.noiseKind = static_cast<int>(value);
        else if (key == "rumble")
            s.cutRumble = value != 0.0;
        else if (key == "limit")
            s.limitPeaks = value != 0.0;
        else if (key == "peak")
            s.peakLevel = value;
    }
    return s;
}
