#pragma once
// How the project preview asks the canvas to show the empty picture.
class PreviewCanvasEmptyRequest {
public:
    virtual ~PreviewCanvasEmptyRequest() = default;
    virtual void ShowEmpty() = 0;
};
