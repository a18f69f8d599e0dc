/*
 * Each target owns a shared cell holding its own address, and handles watch it weakly, so they
 * expire with the target.
 */
#include "ui/toolkit/core/MessageTarget.h"

MessageTarget::MessageTarget()
    : m_anchor(std::make_shared<MessageTarget* const>(this))
{
}

MessageTarget::~MessageTarget() = default;

MessageTarget* MessageTarget::Ref::Get() const
{
    std::shared_ptr<MessageTarget* const> anchor = m_anchor.lock();
    return anchor ? *anchor : nullptr;
}
