#pragma once
// The per-type summary writers of the production wizard, which describe a record's
// options for one output type. The wizard implements them; the settings side only
// decides which writer runs, in which order and under which heading.
#include <cstdint>

#include <wx/string.h>

class ExportJob;
class OutputSettings;
class PackageSettings;
class PlayerPageSettings;
class ProductionSettings;
class SectionGroupE8;

class SummaryWriters {
public:
    virtual ~SummaryWriters() = default;
    // Types 0, 3, 4, 5, 6, 7, 12 and 13, and (as type 0) the types without a writer.
    virtual void WriteTypeSummary(uint32_t type, wxString& text, const ProductionSettings& settings,
                                  const ExportJob* job) = 0;
    // Player outputs of types 8 and 9; companion is set when the groups are a companion's.
    virtual void WritePlayerSummary(wxString& text, const OutputSettings& output, const PlayerPageSettings& playerPage,
                                    const PackageSettings& package, const ExportJob* job, bool companion) = 0;
    // Player outputs of type 14.
    virtual void WritePlayer14Summary(wxString& text, const SectionGroupE8& section, const PlayerPageSettings& playerPage,
                                      const OutputSettings& output, const ExportJob* job) = 0;
};
