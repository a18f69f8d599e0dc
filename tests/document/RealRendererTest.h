#pragma once
// A fixture for the project-file suites: models made during the test get the real
// timeline renderer (it keeps the overlay objects, captions and record lists that a
// project stores), and the user's answers come from a script.
#include <gtest/gtest.h>

#include "model/timeline/RendererSurface.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRendererFactory.h"

class RealRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallTimelineRendererFactory();
        SetUserPrompt(&m_prompt);
    }
    void TearDown() override
    {
        SetUserPrompt(nullptr);
        SetRendererFactory(nullptr);
    }

    ScriptedPrompt m_prompt;
};
