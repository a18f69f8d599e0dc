/*
 * Describe runs the description writer over the fixture's model, job and settings and returns the
 * markup document, from which Int, TextOf and Values read entries back by name.
 */
#pragma once
// The one-clip project described for a player output, and readers of what the
// description holds, for the description tests.

#include <cstdint>
#include <vector>

#include "document/markup/MarkupDocument.h"
#include "production/player/ProductionDescription.h"
#include "production/session/ProductionSession.h"
#include "tests/production/OneClipProject.h"
#include "tests/support/TimeUnits.h"

inline int32_t Int(const MarkupDocument& doc, const char* name)
{
    // Returned as it stands if the read stores nothing, so a missing entry stands out from a real
    // 0.
    int32_t value = -12345;
    int cursor = 0;
    doc.ReadValue(name, value, cursor, MarkupValueType::Int32);
    return value;
}

inline wxString TextOf(const MarkupDocument& doc, const char* name)
{
    wxString text = "(none)";
    int cursor = 0;
    doc.ReadText(name, text, cursor);
    return text;
}

inline std::vector<int64_t> Values(const MarkupDocument& doc, const char* element, const char* name)
{
    std::vector<int64_t> values;
    MarkupDocument child;
    int cursor = 0;
    // An absent element gives an empty list, just like an element without such values.
    if (!doc.FindChild(element, child, cursor))
        return values;
    int64_t value = 0;
    // The cursor carries over between reads, so repeated entries of one name come out in turn
    // until a read fails.
    for (int at = 0; child.ReadValue64(name, value, at);)
        values.push_back(value);
    return values;
}

// The one-clip project (two seconds) described for a player output.
struct Described : OneClipProject {
    Described() : OneClipProject(50)
    {
        Bind();
        settings.output.format.outputType = 9;
        settings.output.format.outputFolder = wxString::FromUTF8(dir.Path().string());
    }

    MarkupDocument Describe(DescriptionRequest request)
    {
        // The session takes pointers to the fixture's members, so adjust settings before calling.
        ProductionSession session(request.outputPath, &model, &job, &settings);
        MarkupDocument document;
        ProductionDescription(session).Write(&document, request);
        return document;
    }

    ProductionSettings settings;
};

