/*
 * Attaches a FakeRenderer to a real TimelineModel by installing a renderer factory just while the
 * model is constructed.
 */
#pragma once
// A model with a FakeRenderer attached.
#include "FakeRenderer.h"

#include "model/timeline/TimelineModel.h"

#include <memory>

struct ModelWithRenderer {
    ModelWithRenderer()
    {
        SetRendererFactory([](TimelineModel&) { return std::make_unique<FakeRenderer>(); });
        model = std::make_unique<TimelineModel>(true);
        // Resets the factory so that models built later do not get the fake.
        SetRendererFactory(nullptr);
        renderer = static_cast<FakeRenderer*>(model->GetRenderer());
    }
    std::unique_ptr<TimelineModel> model;
    // Not owning; valid only while the model lives.
    FakeRenderer* renderer;
};
