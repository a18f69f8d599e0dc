#pragma once
// Small real sources for the batch tests: a 1 s clip of 64 x 48 with a tone (colour
// and pitch tell the clips apart), and a project whose timeline holds a clip with its
// sound.
#include <cstdint>
#include <filesystem>

#include <gtest/gtest.h>

#include "document/project/ProjectDocument.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "tests/support/media/TestClip.h"

inline std::filesystem::path WriteToneClip(const std::filesystem::path& path, uint32_t colour, double toneHz)
{
    testmedia::ClipSpec spec;
    spec.frameCount = 25;
    spec.codec = testmedia::Codec::Png;
    spec.colour = colour;
    spec.audioRate = 44100;
    spec.audioChannels = 2;
    spec.toneHz = toneHz;
    EXPECT_EQ(testmedia::WriteClip(path, spec), "");
    return path;
}

inline std::filesystem::path WriteClipProject(const std::filesystem::path& path, const std::filesystem::path& clip)
{
    ProjectDocument project;
    int id = -1;
    EXPECT_TRUE(project.GetModel()->AddVideoItem(&id, StreamMainVideo, wxString::FromUTF8(clip.string()), 0, 0, -1,
                                                 -1, -1, 0));
    project.GetModel()->AddAudioItemsForVideo();
    project.GetModel()->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    EXPECT_TRUE(project.SaveToFile(wxString::FromUTF8(path.string()), true, nullptr, true, false));
    return path;
}
