#pragma once
// One recorded production: the names it was made under, where its output went, when,
// the complete settings it ran with and one entry per output file. Written to and
// read from the record file of its production folder.
//
// The record file is an element-tree document; its names are a stored format and
// never change:
//   <Production>                       one per record (a file may hold several)
//     DisplayName, OutputName, OutputPath   text
//     TimeStamp                             int64, seconds since 1970 UTC
//     <File>                                one per output, in order
//       Kind, Path                          text
//       ProducedDuration, Size              int64 (100 ns, bytes)
//       ElapsedMs                           word
//       EstimatedSize                       int64
//       EstimatedElapsedMs                  word
//     </File>
//     Settings                              text: the settings document
//   </Production>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/settings/ProductionSettings.h"
#include "production/history/ProducedFileEntry.h"

class MarkupDocument;
class ProductionSession;

struct ProductionRecord {
    wxString outputName;  // the output name the production was asked for
    ProductionSettings settings;
    wxString displayName; // the production folder's name without its time stamp
    wxString outputPath;  // the main output as written
    int64_t timeStamp = 0;
    std::vector<ProducedFileEntry> files;

    // Fills the record after a run from what session measured; lengths in 100 ns.
    // False without a session.
    bool FillFromSession(const ProductionSession* session, int64_t videoLength, int64_t audioLength,
                         const wxString& displayName, const wxString& outputName);

    // Appends the record as one record element.
    void WriteTo(MarkupDocument& document) const;
    // Reads one record element; false, with the reason, when its settings cannot be read.
    bool ReadFrom(const MarkupDocument& element, wxString* problem);

    static const wxString kElementName;
};
