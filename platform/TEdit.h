#pragma once

#include "platform/TCustomControl.h"

// A one-line text field. Its height follows its font (text height plus the border) until it is
// set; typing inserts at the caret, Backspace and Delete remove, Left/Right/Home/End move.
class TEdit : public TCustomControl {
public:
    explicit TEdit(TComponent* AOwner);

    AnsiString ClassName() const override { return "TEdit"; }

    void SelectAll();

    const AnsiString& Text() const { return Caption(); }
    void SetText(const AnsiString& value); // Fires OnChange when the text changes.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool value);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int value) { m_maxLength = value; }
    int SelStart() const { return m_caret; } // 0-based caret position.
    void SetSelStart(int value);

    TNotifyEvent OnChange;

protected:
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool WantsKey(WORD Key) const override;
    void DoEnter() override;
    void FontChanged() override;
    void TextChanged() override;

private:
    int DefaultHeight() const;
    void ReplaceSelection(const AnsiString& text);

    bool m_readOnly { false };
    bool m_ctl3D { true };
    bool m_autoSize { true };
    int m_maxLength { 0 }; // 0: no limit.
    int m_caret { 0 };
    int m_selLength { 0 };
};
