#include "controls/TMyImage.h"

#include "controls/detail/Trunc.h"
#include "engine/Resdatfile.h"
#include "platform/FileUtils.h"
#include "platform/TBrush.h"
#include "platform/TImage.h"
#include "platform/TPen.h"
#include "platform/TPicture.h"
#include "platform/TShape.h"

namespace {

constexpr TColor kFrameColour = clGreen;
constexpr int kFrameWidth = 8;
constexpr int kFrameShare = 128; // The frame is a 128th of the parent's width.

struct NamedColour {
    const char* name;
    TColor colour;
};
const NamedColour kColours[] = {
    { "zielony", 0x0DBF58 },
    { "czarny", clBlack },
    { "czerwony", 0x0000E6 },
    { "biały", clWhite },
    { "żółty", clYellow },
    { "szary", clSilver },
    { "popielaty", 0xD2D2D2 },
    { "brązowy", 0x005295 },
    { "pomarańczowy", 0x1A98FF },
};

} // namespace

TMyImage::TMyImage(TComponent* AOwner)
    : TWinControl(AOwner)
{
    Frame = new TShape(this);
    Image = new TImage(this);
    Image->OnClick = [this](TObject* sender) { OnImageClick(sender); }; // The box owns Image.
    if (auto* windowed = dynamic_cast<TWinControl*>(AOwner))
        SetParent(windowed);
    Frame->SetParent(this);
    Image->SetParent(this);
    // The frame covers the whole box, so the image has to lie above it to be seen.
    Image->BringToFront();
    init();
}

TMyImage::~TMyImage() = default;

void TMyImage::init()
{
    Frame->SetAlign(alClient);
    Frame->Pen()->SetWidth(kFrameWidth);
    Frame->Pen()->SetColor(kFrameColour);
    Frame->Brush()->SetColor(Color());
    Image->SetProportional(true);
    WidthProportion = 1.0f / 3;
    TopProportion = 0.125f;
    // Does nothing without a parent, so the pen then keeps the width of 8 set above.
    resize();
    Image->SetTag(0);
}

int TMyImage::penWidth() const
{
    return Frame->Pen()->Width();
}

void TMyImage::resize()
{
    if (!Parent())
        return;
    // Integer division: a parent 1024 wide gives a pen of 8, one narrower than 128 gives 0.
    Frame->Pen()->SetWidth(Parent()->Width() / kFrameShare);
    setWidth(Trunc(Parent()->Width() * double(WidthProportion)));
    setHeight(Width());
    setPosition();
}

void TMyImage::setPosition()
{
    if (!Parent())
        return;
    setTop(Trunc(Parent()->Height() * double(TopProportion)));
    setLeft((Parent()->Width() - Width()) / 2);
}

void TMyImage::setTop(int top)
{
    SetTop(top);
    Image->SetTop(penWidth());
}

void TMyImage::setLeft(int left)
{
    SetLeft(left);
    Image->SetLeft(penWidth());
}

void TMyImage::setWidth(int width)
{
    SetWidth(width);
    // A box 341 wide with a pen of 8 leaves 325 for the image.
    Image->SetWidth(Width() - 2 * penWidth());
    setHeight(width);
}

void TMyImage::setHeight(int height)
{
    SetHeight(height);
    Image->SetHeight(Height() - 2 * penWidth());
}

std::optional<TColor> TMyImage::ColourOfName(const AnsiString& name)
{
    for (const NamedColour& c : kColours) {
        if (name == c.name)
            return c.colour;
    }
    return std::nullopt;
}

bool TMyImage::changeColor(const AnsiString& name)
{
    AnsiString rest = name;
    // Each pass drops the text up to the first backslash: "a\b\szary.jpg" becomes "b\szary.jpg",
    // then "szary.jpg".
    for (int at = rest.Pos("\\"); at > 0; at = rest.Pos("\\"))
        rest = rest.SubString(at + 1, rest.Length() - at);
    if (const int at = rest.Pos(".jpg"); at > 0)
        rest = rest.SubString(1, at - 1);
    const std::optional<TColor> colour = ColourOfName(rest);
    if (!colour)
        return false;
    Frame->Brush()->SetColor(*colour);
    return true;
}

bool TMyImage::LoadJpgFromResDat(const AnsiString& name, RESDATFILE& reader)
{
    // Hidden before anything else, so that the early returns leave no earlier picture on show.
    Image->Hide();
    if (changeColor(name))
        return false; // The colour is the picture.
    const int index = reader.findEntry(name);
    if (index < 0)
        return false;
    try {
        reader.loadJpgEntry(index, Image);
        Image->BringToFront();
    } catch (...) {
        return false; // A damaged picture shows nothing; the training goes on without it.
    }
    Image->Show();
    return true;
}

bool TMyImage::LoadFromFile(const AnsiString& fileName)
{
    Image->Hide();
    if (changeColor(fileName) || !FileExists(fileName))
        return false;
    try {
        Image->Picture()->LoadFromFile(fileName, kPictureLimit);
        Image->BringToFront();
        Image->Show();
    } catch (...) {
        Image->Hide(); // As a damaged entry: no picture, no message.
        return false;
    }
    return true;
}

void TMyImage::Free()
{
    // Loading a picture leaves the fill alone, so an earlier colour stays until it is replaced or
    // reset here.
    Frame->Brush()->SetColor(Color());
    Image->Hide();
}

void TMyImage::OnImageClick(TObject*)
{
    Image->SetTag(1);
}
