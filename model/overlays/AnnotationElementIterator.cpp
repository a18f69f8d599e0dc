/*
 * Steps over null entries as well as elements without sub-records.
 */
#include "model/overlays/AnnotationElementIterator.h"

void AnnotationElementIterator::SkipEmpty()
{
    while (!AtEnd() && (!(*m_list)[m_position] || (*m_list)[m_position]->subRecords.empty()))
        ++m_position;
}
