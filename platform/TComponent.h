#pragma once

#include "platform/TObject.h"
#include "platform/UiTypes.h"

#include <vector>

// A component has an owner that deletes it, a Name and a Tag. The owner deletes the components it
// owns newest first; a component deleted early unlinks itself from its owner, so nothing is freed
// twice. A component may ask to hear when another (of any owner) goes away: FreeNotification().
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    AnsiString ClassName() const override { return "TComponent"; }

    // Takes over a component from its current owner (none: the caller owns it).
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    // AComponent will call Notification(AComponent, opRemove) on this one when it is destroyed.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);
    // True from the start of the destructor of this class on (the owner's loop included).
    bool Destroying() const { return m_destroying; }

    TComponent* Owner() const { return m_owner; }
    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    TComponent* Components(int index) const; // In the order they were inserted.
    int ComponentIndex() const;

    const AnsiString& Name() const { return m_name; }
    void SetName(const AnsiString& name) { m_name = name; }
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

protected:
    // A component this one asked about (FreeNotification) is going away.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
    void Unlink(std::vector<TComponent*>& list, TComponent* item);

    TComponent* m_owner { nullptr };
    std::vector<TComponent*> m_components;
    std::vector<TComponent*> m_notified; // Asked to hear of this one's destruction.
    std::vector<TComponent*> m_watched; // This one asked to hear of theirs.
    AnsiString m_name;
    int m_tag { 0 };
    bool m_destroying { false };
};
