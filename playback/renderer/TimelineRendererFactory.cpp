#include "playback/renderer/TimelineRendererFactory.h"

#include "playback/renderer/TimelineRenderer.h"

void InstallTimelineRendererFactory()
{
    SetRendererFactory([](TimelineModel& model) -> std::unique_ptr<RendererSurface> {
        auto renderer = std::make_unique<TimelineRenderer>(&model, true, true);
        // The project's caption settings: the preview and the productions read them,
        // its file keeps them.
        renderer->KeepOwnOutputSettings();
        return renderer;
    });
}
