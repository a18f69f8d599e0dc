#pragma once
// The task template the task panels start new tasks from: one annotation element
// kept as text in the settings, beside a cached copy that every change makes stale.
// The entries are the element's sub-records.
#include "model/overlays/AnnotationElement.h"

class GeneralSettings;

class StoredTaskTemplate {
public:
    explicit StoredTaskTemplate(GeneralSettings& settings) : m_settings(settings) {}

    // Copies entry index into out; false when the stored text does not parse or has
    // no such entry.
    bool GetEntry(int index, AnnotationSubRecord* out) const;
    // Replaces entry index, or adds one at the end when index is the entry count.
    // False, with nothing changed, for any other index or a text that does not parse.
    bool SetEntry(int index, const AnnotationSubRecord& record);

private:
    bool Read(AnnotationElement* out) const;

    GeneralSettings& m_settings;
};
