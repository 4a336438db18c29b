#include "platform/TShape.h"

#include "platform/TBrush.h"
#include "platform/TCanvas.h"
#include "platform/TPen.h"

namespace {

constexpr int kDefaultShapeSizePx = 65;

} // namespace

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner)
    , m_pen(std::make_unique<TPen>())
    , m_brush(std::make_unique<TBrush>())
{
    ChangeBounds(0, 0, kDefaultShapeSizePx, kDefaultShapeSizePx);
    m_pen->OnChange = [this] { Invalidate(); };
    m_brush->OnChange = [this] { Invalidate(); };
}

TShape::~TShape() = default;

void TShape::SetShape(TShapeType value)
{
    m_shape = value;
    Invalidate();
}

void TShape::Paint()
{
    TCanvas& canvas = *Canvas();
    canvas.Pen()->Assign(*m_pen);
    canvas.Brush()->Assign(*m_brush);
    // The pen is centred on the outline, so the outline is inset by half the pen's width: a
    // wide frame stays inside the shape's bounds.
    const int penWidth = std::max(1, m_pen->Width());
    int w = Width() - penWidth + 1;
    int h = Height() - penWidth + 1;
    if (m_shape == stSquare || m_shape == stRoundSquare || m_shape == stCircle)
        w = h = std::min(w, h);
    const int x = penWidth / 2 + (Width() - penWidth + 1 - w) / 2;
    const int y = penWidth / 2 + (Height() - penWidth + 1 - h) / 2;
    if (m_shape == stEllipse || m_shape == stCircle)
        canvas.Ellipse(x, y, x + w, y + h);
    else
        canvas.Rectangle(x, y, x + w, y + h);
}
