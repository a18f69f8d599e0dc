#pragma once
// The size of the frame the renderer composes, which the rectangles of insets and
// region items refer to; the model's frame size until the renderer knows one, and 0
// by 0 without a model or a size.
class TimelineModel;

void GetComposedFrameSize(TimelineModel* model, int* width, int* height);
