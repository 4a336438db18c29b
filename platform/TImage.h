#pragma once

#include "platform/TGraphicControl.h"

#include <memory>

class TPicture;

// Shows a picture. Stretch fills the bounds; Proportional alone scales a larger picture down to
// fit, keeping its aspect ratio, and draws a smaller one at its natural size; Center centres the
// result, else it stands at the top left. AutoSize sizes the control to the picture. The scaled
// picture is cached until the picture or the bounds change.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    AnsiString ClassName() const override { return "TImage"; }

    TPicture* Picture() const { return m_picture.get(); } // Changes repaint the image.
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool value);
    bool Center() const { return m_center; }
    void SetCenter(bool value);
    bool Proportional() const { return m_proportional; }
    void SetProportional(bool value);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool value) { m_transparent = value; }

    // Where the picture lands inside the control (control coordinates); empty without a picture.
    TRect DestRect() const;

protected:
    void Paint() override;

private:
    void PictureChanged();

    std::unique_ptr<TPicture> m_picture;
    bool m_stretch { false };
    bool m_center { false };
    bool m_proportional { false };
    bool m_autoSize { false };
    bool m_transparent { false };
};
