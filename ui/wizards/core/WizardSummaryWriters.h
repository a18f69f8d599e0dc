#pragma once
// The production wizard's summary writers: a few lines per output type on the codec,
// colours, frame rate, size, sound and the type's own options of a settings record.
// The per-format pages show them, and the whole production's summary strings them
// together. They only read the record.
#include "document/output/SummaryWriters.h"

class WizardSummaryWriters : public SummaryWriters {
public:
    void WriteTypeSummary(uint32_t type, wxString& text, const ProductionSettings& settings,
                          const ExportJob* job) override;
    void WritePlayerSummary(wxString& text, const OutputSettings& output, const PlayerPageSettings& playerPage,
                            const PackageSettings& package, const ExportJob* job, bool companion) override;
    void WritePlayer14Summary(wxString& text, const SectionGroupE8& section, const PlayerPageSettings& playerPage,
                              const OutputSettings& output, const ExportJob* job) override;
};

// The name of an animated GIF's colour format 2 to 8; empty for any other value.
wxString GifColourFormatName(uint32_t format);

// The summary one output type's page shows: its writer's lines alone.
wxString SummaryOfType(uint32_t type, const ProductionSettings& settings, const ExportJob* job);
