#include "production/StreamedBackEnds.h"

#include "platform/files/PathHelpers.h"
#include "ui/toolkit/core/OutputFileMove.h"
#include "ui/toolkit/core/ProgressTaskList.h"

ProductionBackEnds::Routine StreamedBackEnds::MakeRoutine(BackEndKind kind, const BackEndFiles& files,
                                                         const ProductionSettings*, ProgressTaskList& list)
{
    if (kind != BackEndKind::Movie && kind != BackEndKind::ExtraMpeg4)
        return {};
    return [files, &list]() -> unsigned {
        bool moved = true;
        for (size_t i = 0; i < files.sources.size() && i < files.targets.size(); ++i) {
            if (FileExists(files.sources[i]))
                moved = MoveOutputFile(files.sources[i], files.targets[i]) && moved;
            list.SetCurrentPercent(100.0 * static_cast<double>(i + 1) / static_cast<double>(files.sources.size()));
        }
        return moved ? 0 : 1;
    };
}

bool StreamedBackEnds::SupportsOutputType(uint32_t type)
{
    return type == 0 || type == 7 || type == 12;
}
