#pragma once
// The frame size of a production's output, by the size mode of its output group.
#include "platform/base/FrameSize.h"

class ExportJob;
class OutputFormatRecord;

// Mode 1: the first size table at its index; 2: the custom size; 3: the second size
// table at its index; any other mode: the export job's frame size (0 x 0 without a
// job). A table index outside its table gives 0 x 0. Nothing happens when either
// output is null; otherwise both are set to 0 first.
void ComputeOutputSize(const OutputFormatRecord& format, const ExportJob* job, int* width, int* height);
// The frame a production of source-sized pictures writes: the box the size mode names
// (a table row or the custom size, brought within the largest output size), filled
// whole or, keeping the aspect ratio, as far as the picture's aspect allows; mode 0
// and a box without area keep the source's size.
FrameSize FitToOutputBox(const OutputFormatRecord& format, FrameSize source);
FrameSize FirstSizeTableEntry(int index);
FrameSize SecondSizeTableEntry(int index);
// The number of rows of each table.
int FirstSizeTableCount();
int SecondSizeTableCount();

// An MP4 production goes out at its variant's fixed size whatever the size mode.
inline constexpr FrameSize Mpeg4VariantSize(int variant) { return variant == 3 ? FrameSize{480, 320} : FrameSize{320, 240}; }

// The largest frame an output is made at; larger sizes are brought down to it.
inline constexpr FrameSize kLargestOutputSize{3200, 2400};
FrameSize ClampToLargestOutputSize(FrameSize size);
