#pragma once
// A walk over the renderer's annotation elements that passes over elements without
// sub-records: it rests on the first element with at least one, or at the end.
#include "model/overlays/AnnotationElement.h"

#include <memory>
#include <vector>

class AnnotationElementIterator {
public:
    using List = std::vector<std::unique_ptr<AnnotationElement>>;

    AnnotationElementIterator() = default;
    explicit AnnotationElementIterator(List* list) : m_list(list) { SkipEmpty(); }

    bool AtEnd() const { return !m_list || m_position >= m_list->size(); }
    AnnotationElement* Current() const { return AtEnd() ? nullptr : (*m_list)[m_position].get(); }
    size_t Position() const { return m_position; }
    void Next()
    {
        ++m_position;
        SkipEmpty();
    }
    void SkipEmpty();

private:
    List* m_list = nullptr;
    size_t m_position = 0;
};
