#pragma once
// The renderer's record times around a production, for a timeline that keeps clips
// played faster or slower than their media at their media's length: the records the
// renderer holds (zoom keyframes, overlay objects, markers, annotation elements,
// transitions) are moved to where they will really appear and the renderer's sources
// are given their rates. The project's timeline gives such a clip the length of its
// speed (TimelineModel::ChangeClipSpeed, FitLengthsToSpeeds), so its times already are
// the output's: no production applies the speeds again here.
#include "platform/base/HResult.h"

class RendererSurface;
class TimelineModel;

enum class RecordTimesMode { Save = 0, Restore = 1 };

// Saves every record's times and owner into its saved copy, or takes them back.
void CopyRendererTimes(RendererSurface& renderer, RecordTimesMode mode);

// Moves the records of renderer to the times at which the clips' speeds make them
// appear and detaches them from their items (absolute times, owner -1); gives the
// sources their rates. The result does not depend on the order of the items in the
// model: the clips are walked in time order, each shifting what follows it.
// CopyRendererTimes(Restore) afterwards gives the records back their times and owners.
// E_FAIL when the transition list cannot be locked.
HResult ApplyClipSpeedsToRenderer(RendererSurface& renderer, TimelineModel& model, int stream1Follows);
