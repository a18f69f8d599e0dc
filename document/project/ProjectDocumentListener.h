#pragma once
// What the project document tells its owner (the main frame).
class ProjectDocumentListener {
public:
    virtual ~ProjectDocumentListener() = default;
    // Once for every main-video item with a media segment, after a project of an
    // earlier version was loaded while stream 1 follows the main video.
    virtual void OnMediaSegmentItem(int value) = 0;
};
