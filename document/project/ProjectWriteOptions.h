#pragma once
// What a project tree holds when the document writes it. The defaults are those of a
// project file; an undo step leaves out the media list.
class MediaNameMap;

struct ProjectWriteOptions {
    // Write the list of every media file the project knows.
    bool writeMediaList = true;
    // Include the renderer's own records (its state for a production).
    bool includeRendererRecords = true;
    // Store media paths in full rather than relative to the project.
    bool fullPaths = true;
    // Names under which media are stored (a package renames them); null for none.
    MediaNameMap* nameMap = nullptr;
    // List media files the timeline no longer uses too.
    bool writeAllMedia = true;
};
