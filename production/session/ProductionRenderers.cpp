/*
 * Registers a factory whose renderers are all given the caller's settings pointer; the settings
 * are not copied, so they stay shared.
 */
#include "production/session/ProductionRenderers.h"

#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"

void InstallProductionRendererFactory(RendererOutputSettings* settings)
{
    SetRendererFactory([settings](TimelineModel& model) -> std::unique_ptr<RendererSurface> {
        auto renderer = std::make_unique<TimelineRenderer>(&model, true, false);
        renderer->SetOutputType(settings);
        return renderer;
    });
}
