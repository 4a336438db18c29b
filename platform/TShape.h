#pragma once

#include "platform/TGraphicControl.h"

#include <memory>

class TBrush;
class TPen;

// A filled rectangle with a border. The pen is drawn inside the bounds (inset by half its width),
// so a thick border never leaves the rectangle. Defaults: white brush, solid black 1-pixel pen.
class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);
    ~TShape() override;

    AnsiString ClassName() const override { return "TShape"; }

    TPen* Pen() const { return m_pen.get(); } // Changes repaint the shape.
    TBrush* Brush() const { return m_brush.get(); }
    TShapeType Shape() const { return m_shape; }
    void SetShape(TShapeType value);

protected:
    void Paint() override;

private:
    std::unique_ptr<TPen> m_pen;
    std::unique_ptr<TBrush> m_brush;
    TShapeType m_shape { stRectangle };
};
