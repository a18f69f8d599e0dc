#pragma once
// What a test needs to know of a produced file, read with libavformat itself (any
// demuxer, unlike the program's guarded media input): container, codecs, duration,
// picture size, the number of video packets and key frames, and the sound format.
#include <cstdint>
#include <filesystem>
#include <string>

struct ProducedFileFacts {
    bool opened = false;
    std::string container, videoCodec, audioCodec;
    int64_t duration = 0; // 100-ns units
    int width = 0, height = 0;
    double frameRate = 0.0; // of the first video stream (a GIF: of its shortest picture)
    int videoFrames = 0;
    int keyFrames = 0;              // video packets marked as key frames
    int sampleRate = 0, channels = 0; // of the first sound stream
    int64_t audioBitRate = 0;         // bits per second of the coded sound (0: none)
};

ProducedFileFacts ReadProducedFileFacts(const std::filesystem::path& path);
