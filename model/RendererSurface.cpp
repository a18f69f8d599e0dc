#include "model/RendererSurface.h"

namespace {

RendererFactory& InstalledFactory()
{
    static RendererFactory factory;
    return factory;
}

} // namespace

RendererSurface::~RendererSurface() = default;

void SetRendererFactory(RendererFactory factory)
{
    InstalledFactory() = std::move(factory);
}

std::unique_ptr<RendererSurface> CreateRenderer(TimelineModel& model)
{
    const RendererFactory& factory = InstalledFactory();
    if (!factory)
        return nullptr;
    try {
        return factory(model);
    } catch (const std::bad_alloc&) {
        // A renderer that cannot be made leaves the model without one.
        return nullptr;
    }
}
