#pragma once

#include "platform/TColor.h"
#include "platform/TWinControl.h"

#include <optional>

class RESDATFILE;
class TImage;
class TShape;

// The framed picture box of the exercise form: a square with a green frame and the task's
// picture inside it, or, for a picture named after one of nine colours ("zielony", "żółty", ...),
// no picture and the frame filled with that colour. Integer setters and getters are in pixels
// of the parent.
class TMyImage : public TWinControl {
public:
    // The box becomes a child of owner, which must be windowed: the box lays itself out in it.
    explicit TMyImage(TComponent* AOwner);
    ~TMyImage() override;

    AnsiString ClassName() const override { return "TMyImage"; }

    void init(); // Frame looks, proportions 1/3 and 0.125, then resize.
    // Frame width parent width / 128, a square a third of the parent wide, an eighth down,
    // centred across it. Nothing without a parent.
    void resize();
    void setPosition();
    void setTop(int top);
    void setLeft(int left);
    void setWidth(int width); // Also sets the height: the box stays square.
    void setHeight(int height);
    int getTop() const { return Top(); }
    int getLeft() const { return Left(); }
    int getWidth() const { return Width(); }
    int getHeight() const { return Height(); }
    // Take effect at the next resize or setPosition.
    void setTopProportion(float proportion) { TopProportion = proportion; }
    void setWidthProportion(float proportion) { WidthProportion = proportion; }
    void setParent(TWinControl* parent) { SetParent(parent); }

    // A picture name whose last part (after the last backslash, up to ".jpg") is a colour name
    // fills the frame with that colour: true. Otherwise nothing changes: false.
    bool changeColor(const AnsiString& name);
    // Shows the JPEG entry of that name from the reader (kept by the caller). False, with no
    // picture shown, for a colour name, a missing entry or a picture that does not decode.
    bool LoadJpgFromResDat(const AnsiString& name, RESDATFILE& reader);
    // As LoadJpgFromResDat, from a file on disk.
    bool LoadFromFile(const AnsiString& fileName);
    // Clears the view: the frame's fill back to the box's colour, the picture hidden. No
    // destructor: the box stays.
    void Free();
    void OnImageClick(TObject* sender); // Marks the picture as clicked: its Tag becomes 1.

    // The fill of a colour name, exactly as written (lower case, Windows-1250).
    static std::optional<TColor> ColourOfName(const AnsiString& name);

    TImage* Image { nullptr };
    TShape* Frame { nullptr };
    float TopProportion { 0.125f };
    float WidthProportion { 1.0f / 3 };

private:
    int penWidth() const;
};
