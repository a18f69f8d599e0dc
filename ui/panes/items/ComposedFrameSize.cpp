#include "ui/panes/items/ComposedFrameSize.h"

#include "model/timeline/TimelineModel.h"
#include "playback/renderer/RendererBase.h"

void GetComposedFrameSize(TimelineModel* model, int* width, int* height)
{
    *width = *height = 0;
    if (!model)
        return;
    // The project keeps its first size while the renderer composes the main clip's.
    if (auto* renderer = dynamic_cast<RendererBase*>(model->GetRenderer())) {
        double rate = 0.0;
        int bits = 0;
        renderer->GetVideoSize(width, height, &rate, &bits);
    }
    if (*width <= 0 || *height <= 0)
        model->GetRegionItems().GetFrameSize(width, height);
}
