/*
 * Keeps two kinds of links between components: the ownership tree, and the requests to hear of
 * another's destruction. Each request is stored on both sides, in the listener's m_watched and the
 * target's m_notified, so either may die first. The destructor settles the requests, deletes the
 * owned components, then leaves its owner.
 */
#include "platform/TComponent.h"

#include "platform/Exceptions.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    m_destroying = true;
    // Those who asked about this component hear of it first, while it is still whole enough to
    // be compared by address.
    while (!m_notified.empty()) {
        TComponent* listener = m_notified.back();
        // Both sides are unlinked before the call, so Notification may change the lists.
        // Re-reading back() each round tolerates that.
        m_notified.pop_back();
        Unlink(listener->m_watched, this);
        // A listener already in this destructor has lost its derived part, so it is not called.
        if (!listener->m_destroying)
            listener->Notification(this, opRemove);
    }
    while (!m_watched.empty()) {
        TComponent* watched = m_watched.back();
        m_watched.pop_back();
        Unlink(watched->m_notified, this);
    }
    // Newest first: a later component may still use an earlier sibling while it is destroyed.
    while (!m_components.empty())
        delete m_components.back(); // Its destructor calls RemoveComponent() on us.
    if (m_owner)
        m_owner->RemoveComponent(this);
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    Verify(AComponent != nullptr && AComponent != this, "InsertComponent of itself or null");
    if (AComponent->m_owner == this)
        return;
    // Leaving the old owner first prevents two owners from deleting the same component.
    if (AComponent->m_owner)
        AComponent->m_owner->RemoveComponent(AComponent);
    m_components.push_back(AComponent);
    AComponent->m_owner = this;
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    if (!AComponent || AComponent->m_owner != this)
        return;
    // Only unlinks; the caller now has to delete the component.
    Unlink(m_components, AComponent);
    AComponent->m_owner = nullptr;
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    // Repeated requests collapse into one, giving a single notification.
    if (std::find(m_watched.begin(), m_watched.end(), AComponent) != m_watched.end())
        return;
    m_watched.push_back(AComponent);
    AComponent->m_notified.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    if (!AComponent)
        return;
    Unlink(m_watched, AComponent);
    Unlink(AComponent->m_notified, this);
}

TComponent* TComponent::Components(int index) const
{
    Verify(index >= 0 && index < ComponentCount(), "component index out of range");
    return m_components[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const
{
    if (!m_owner)
        return -1;
    const auto& list = m_owner->m_components;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TComponent::Notification(TComponent*, TOperation)
{
}

void TComponent::Unlink(std::vector<TComponent*>& list, TComponent* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    // Erasing keeps the remaining order, on which newest-first deletion relies.
    if (it != list.end())
        list.erase(it);
}
