#pragma once

#include "platform/TGraphicControl.h"

// A line (or, with WordWrap, a block) of text. With AutoSize on, Width and Height follow the
// caption and the font at once, even while hidden or without a parent, so code can measure text
// with a label; a wrapped block keeps its Width and takes the Height its lines need there. Captions
// are drawn literally ("&" is no accelerator mark). Opaque labels fill their rectangle with Color
// first; ParentColor is on by default.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    AnsiString ClassName() const override { return "TLabel"; }

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value);

protected:
    void Paint() override;
    void FontChanged() override;
    void TextChanged() override;
    void Resized() override;

private:
    void AdjustBounds();

    bool m_autoSize { true };
    TAlignment m_alignment { taLeftJustify };
    TTextLayout m_layout { tlTop };
    bool m_transparent { false };
    bool m_wordWrap { false };
};
