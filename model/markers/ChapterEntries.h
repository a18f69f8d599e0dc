#pragma once
// Rebuilds the renderer's chapter list from its named time points.
class RendererSurface;

// Replaces the chapter list by one chapter per named point of the kinds in kindMask,
// plus a chapter at time 0 when no point lies there. Returns 0.
int BuildChapterEntries(RendererSurface& renderer, int kindMask);
