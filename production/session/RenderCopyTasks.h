#pragma once
// The preparation tasks that give the export job a private render copy of the
// project: a new timeline model with copies of the items the output wants (the live
// project is only read) and a renderer bound to it. The batch routine drops the copy
// after the entry that renders it.
class ProductionSession;

enum class RenderCopyKind {
    Copy,          // every kind but the second video; extra audio when asked
    WithoutAudio,  // every kind but the free audio streams, and no clip sound
    SelectedKinds, // main and second video, their audio, transitions and free audio
    Stream,        // the companion video: main and second video exchanged
};

// 1 (the tasks report no failure of their own; without a renderer nothing is made).
int PrepareRenderCopy(ProductionSession& session, RenderCopyKind kind);
