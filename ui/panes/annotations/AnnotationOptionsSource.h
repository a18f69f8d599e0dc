#pragma once
// What the owner of an annotation options control tells it about the options being
// edited: the element's (the list pane) or a sub-record's own (an editor pane).
#include "ui/panes/core/annotations/AnnotationOptionsForm.h"

class AnnotationOptionsSource {
public:
    virtual annotationoptions::OptionsContext GetOptionsContext() = 0;

protected:
    ~AnnotationOptionsSource() = default;
};
