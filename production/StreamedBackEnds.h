#pragma once
// The back ends of the outputs whose render already wrote the final format: the movie
// types 7 and 12 and the extra MPEG-4 output are encoded straight by the render entry
// (H.264 and AAC), so their back-end entry only puts each file in its place. Kinds
// this program cannot write give no routine (the session then fails the production
// with a message).
#include <cstdint>

#include "production/ProductionBackEnds.h"

class StreamedBackEnds : public ProductionBackEnds {
public:
    Routine MakeRoutine(BackEndKind kind, const BackEndFiles& files, const ProductionSettings* settings,
                        ProgressTaskList& list) override;
    // Whether an output type is produced by these back ends.
    static bool SupportsOutputType(uint32_t type);
};
