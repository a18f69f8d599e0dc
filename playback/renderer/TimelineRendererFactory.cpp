#include "playback/renderer/TimelineRendererFactory.h"

#include "playback/renderer/TimelineRenderer.h"

void InstallTimelineRendererFactory()
{
    SetRendererFactory([](TimelineModel& model) -> std::unique_ptr<RendererSurface> {
        return std::make_unique<TimelineRenderer>(&model, true, true);
    });
}
