#pragma once

#include "platform/TGroupBox.h"

#include <memory>

class TStrings;

// A group box of options kept as Items with one ItemIndex. Only the index is kept: it shows its
// frame and caption but no buttons.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    AnsiString ClassName() const override { return "TRadioGroup"; }

    TStrings* Items() const { return m_items.get(); }
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int value);
    int Columns() const { return m_columns; }
    void SetColumns(int value) { m_columns = value; }

    TNotifyEvent OnClick;

private:
    std::unique_ptr<TStrings> m_items;
    int m_itemIndex { -1 };
    int m_columns { 1 };
};
