/*
 * Keeps the chosen index over the item list: an index outside the list becomes -1, and OnClick
 * fires only on a change.
 */
#include "platform/TRadioGroup.h"

#include "platform/TStrings.h"

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TGroupBox(AOwner)
    , m_items(std::make_unique<TStringList>())
{
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetItemIndex(int value)
{
    if (value < -1 || value >= m_items->Count())
        value = -1;
    if (value == m_itemIndex)
        return;
    m_itemIndex = value;
    Invalidate();
    if (OnClick)
        OnClick(this);
}
