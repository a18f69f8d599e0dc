#pragma once
// A frame picture a clip shows in its strip, as delivered by the thumbnail worker.
// The painter that draws it knows the concrete kind (the windows use wx images).

class ThumbnailPicture {
public:
    virtual ~ThumbnailPicture() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
};
