#pragma once
// Small documents the markup tests build and read back.

#include <functional>

#include "document/markup/MarkupDocument.h"

inline MarkupDocument WrittenInElement(const std::function<void(MarkupDocument&)>& write)
{
    MarkupDocument document;
    document.BeginElement("Root");
    write(document);
    document.EndElement("Root");
    return document;
}

// Every read goes through a fresh copy of the text, so what is checked is what a
// file would hold.
inline MarkupDocument Reparsed(const MarkupDocument& document)
{
    return MarkupDocument::FromText(document.Text());
}

