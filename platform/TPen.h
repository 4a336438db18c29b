#pragma once

#include "platform/TColor.h"

#include <functional>

enum TPenStyle { psSolid, psClear };

// The outline of the canvas's shapes and lines. A width below 1 draws as 1.
class TPen {
public:
    TPen() = default;
    TPen(const TPen&) = delete;
    TPen& operator=(const TPen&) = delete;

    void Assign(const TPen& source);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    int Width() const { return m_width; }
    void SetWidth(int widthPx);
    TPenStyle Style() const { return m_style; }
    void SetStyle(TPenStyle style);

    std::function<void()> OnChange;

private:
    TColor m_color { clBlack };
    int m_width { 1 };
    TPenStyle m_style { psSolid };
};
