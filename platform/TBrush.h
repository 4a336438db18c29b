#pragma once

#include "platform/TColor.h"

#include <functional>

enum TBrushStyle { bsSolid, bsClear };

// The fill of the canvas's shapes and the background of its text: a clear brush fills nothing
// and draws text transparently.
class TBrush {
public:
    TBrush() = default;
    TBrush(const TBrush&) = delete;
    TBrush& operator=(const TBrush&) = delete;

    void Assign(const TBrush& source);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle style);

    std::function<void()> OnChange;

private:
    TColor m_color { clWhite };
    TBrushStyle m_style { bsSolid };
};
