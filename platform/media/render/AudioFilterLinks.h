#pragma once
// The two ends of the sound filter graphs the engine runs (tempo, processing): the
// source's arguments for interleaved float sound, and moving interleaved floats into
// the source and out of the sink.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVFilterContext;
struct AVFilterGraph;
struct AVFrame;

// Owns a filter graph and frees it with its filters.
struct AvFilterGraphFreer {
    void operator()(AVFilterGraph* graph) const;
};
using AvFilterGraphPtr = std::unique_ptr<AVFilterGraph, AvFilterGraphFreer>;

// abuffer arguments for interleaved floats at rate with channels and a time base of one
// sample frame.
std::string InterleavedSourceArgs(int rate, int channels);
// Makes graph's source ("in", interleaved floats at rate with channels) and sink ("out").
// Null when both stand; else what failed, with the FFmpeg result in error.
const char* CreateInterleavedEnds(AVFilterGraph& graph, int rate, int channels, AVFilterContext** source,
                                  AVFilterContext** sink, int* error);
// Hands frames sample frames at pts to source through frame (left empty); an FFmpeg result.
int PushInterleaved(AVFilterContext* source, AVFrame& frame, const float* samples, int frames, int rate,
                    int channels, int64_t pts);
// Appends everything the sink has ready to into. AVERROR(EAGAIN) once drained,
// AVERROR(EINVAL) when the sound came out in another format or channel count, else
// the failure.
int PullInterleaved(AVFilterContext* sink, AVFrame& frame, int channels, std::vector<float>& into);
