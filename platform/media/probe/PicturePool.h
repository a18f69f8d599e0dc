#pragma once
// Picture buffers that come back for reuse. A picture's buffer returns to the pool when
// the last reference to the picture goes, on whatever thread, and the next picture of
// the same format and size takes it instead of a new one. A production makes a picture
// for every frame it composes or mixes: taken from a pool, none of them costs a fresh
// allocation (and the kernel's clearing of its pages), and the memory in use stays
// what the frames in flight need however long the production runs.
//
// Threads: Get from one thread at a time; the pictures may be released anywhere.
#include <array>
#include <cstddef>

#include "platform/base/HResult.h"
#include "platform/media/probe/FfmpegHandles.h"

struct AVBufferPool;

class PicturePool {
public:
    PicturePool() = default;
    // Buffers still out are freed when their last reference goes.
    ~PicturePool();
    PicturePool(const PicturePool&) = delete;
    PicturePool& operator=(const PicturePool&) = delete;

    // out becomes a writable picture of that format and size with no other properties
    // (its pixels undefined). Pictures of another shape start a new pool.
    HResult Get(AVPixelFormat format, int width, int height, AVFrame& out);

private:
    HResult Reshape(AVPixelFormat format, int width, int height);

    AVBufferPool* m_pool = nullptr;
    AVPixelFormat m_format = AV_PIX_FMT_NONE;
    int m_width = 0, m_height = 0;
    std::array<int, 4> m_linesizes{};
    std::array<size_t, 4> m_planeSizes{}; // each rounded up to the alignment
};
