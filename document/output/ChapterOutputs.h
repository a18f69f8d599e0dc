#pragma once
// A production split at the chapters of its timeline: which chapters start an output
// file, and the numbered names of those files.
#include <wx/string.h>

class ExportJob;
class OutputFileSet;
class ProductionRenderer;
class ProductionSettings;

// True when chapter index starts no output piece: a last chapter at the very end,
// or a chapter other than the first that does not lie strictly inside the
// production range. std::invalid_argument for an index outside the chapter list.
bool IsSegmentOutsideRange(const ProductionSettings* settings, const ProductionRenderer& renderer, int index);
// Whether a production writes one file per chapter piece: a video per chapter is asked
// for (the per-item names switch) and the renderer holds chapters. The file list and
// the production both decide by this, whichever pages were passed on the way.
bool SplitsPerChapter(const ProductionSettings* settings, const ProductionRenderer* renderer);
// Binds set to the output path, with one numbered name per produced chapter piece
// (numbered 0, 1, 2 over the pieces kept) when the production splits at chapters, else
// with the output's own name as its one item.
void PrepareOutputFileSet(const wxString& path, const ProductionSettings* settings, const ExportJob* job,
                          OutputFileSet* set);
