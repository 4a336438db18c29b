/*
 * Works out the geometry of one task and moves the picture and question labels there through the
 * view. Each arrange method repeats a pass that lays out the row, sizes the picture and tests the
 * width, taking cells and font one step smaller until the row fits or no step is left, and then
 * places the controls once. setBaseMetrics has to run first, because the cell sizes start at zero
 * and shrunken sizes stay until it resets them.
 */
#include "form/Cdisplaypositions.h"

#include "engine/Cthiscwiczenie.h"
#include "engine/Cthisproperties.h"
#include "form/AfterTextWrap.h"
#include "form/LetterAids.h"

#include <algorithm>

CDisplayPositions* DisplayPositions = nullptr;

namespace {

constexpr int kRowGapsPx = 60; // Between before-text, words and after-text, and the margins.
constexpr int kBeforeGapPx = 10;
constexpr int kWordGapPx = 18;
constexpr int kQuestionStartX = 250;
constexpr int kQuestionGapPx = 15;
constexpr int kRightMarginPx = 25;
constexpr int kInfinitiveRoomPx = 40; // Below the picture, when the infinitive is shown.

enum class Factor { Exact, JustBelow };

// trunc(height x num / den). The factors 10/27 and 5/13 are held a hair below the fractions, so
// an exact multiple comes out one pixel lower (1080 x 10/27 gives 399).
int Scaled(int height, int num, int den, Factor factor)
{
    const long long product = static_cast<long long>(height) * num;
    long long size = product / den;
    // Only an exact multiple loses a pixel: 1080 gives 399 with 10/27, while 1081 gives 400 by
    // truncation alone. Testing for a positive product keeps height 0 at 0 instead of -1.
    if (factor == Factor::JustBelow && product > 0 && product % den == 0)
        --size;
    return static_cast<int>(size);
}

} // namespace

// FontSize reads the parameter view and not m_view, because it is declared before m_view and so
// initialised while that reference is still unbound.
CDisplayPositions::CDisplayPositions(
    TaskLayoutView& view, const CThisProperties& properties, CThisCwiczenie& task)
    : FontSize(view.FormFontSize() - 1)
    , m_view(view)
    , m_properties(properties)
    , m_task(task)
{
}

CDisplayPositions::~CDisplayPositions() = default;

void CDisplayPositions::setBaseMetrics()
{
    CellWidth = m_view.FormWidth() / 14;
    CellBorder = CellWidth / 8;
    CellHeight = CellWidth;
    FontSize = m_view.FormFontSize() - 1;
}

int CDisplayPositions::Measure(const AnsiString& text) const
{
    return m_view.TextWidth(text, FontSize);
}

int CDisplayPositions::beforeTextWidth() const
{
    return Measure(m_task.getInitDescr());
}

int CDisplayPositions::afterTextWidth() const
{
    return Measure(m_task.BackDescr);
}

int CDisplayPositions::rowBeforeWidth(int row) const
{
    return row >= 0 && row < kCellRows ? Measure(m_task.getRowInitDescr(row)) : 0;
}

int CDisplayPositions::rowAfterWidth(int row) const
{
    return row >= 0 && row < kCellRows ? Measure(m_task.getRowBackDescr(row)) : 0;
}

int CDisplayPositions::boxRowWidth(int word) const
{
    // A word without letters still measures 2, so a missing second word adds 2 pixels to the row.
    // With cells of 73 and a border of 9 the advance is 53, and five letters make 267.
    const int letters = word < kCellRows ? std::min(m_task.getLetterCount(word), kCellsPerRow) : 0;
    return 2 + letters * Advance();
}

int CDisplayPositions::rowX(int i) const
{
    return i >= 0 && i < 4 ? RowX[i] : 0;
}

bool CDisplayPositions::fitsWidth() const
{
    return beforeTextWidth() + afterTextWidth() + boxRowWidth(0) + boxRowWidth(1) + kRowGapsPx
        < m_view.FormWidth();
}

bool CDisplayPositions::fitsWidthRows() const
{
    int widest = 0;
    for (int row = 0; row < kCellRows; ++row)
        widest = std::max(
            widest, rowBeforeWidth(row) + rowAfterWidth(row) + boxRowWidth(row) + kRowGapsPx);
    return widest < m_view.FormWidth();
}

void CDisplayPositions::ComputeRow()
{
    const int before = beforeTextWidth();
    const int total = before + afterTextWidth() + boxRowWidth(0) + boxRowWidth(1) + kRowGapsPx;
    // The left end gets half of the spare width, which is negative when the row is too wide. The
    // gaps below use 10 + 18 of the 60 pixels counted in total; the other 32 remain to the right
    // of the row.
    RowX[0] = (m_view.FormWidth() - total) / 2;
    RowX[1] = RowX[0] + before + kBeforeGapPx;
    RowX[2] = RowX[1] + boxRowWidth(0) + kWordGapPx;
    RowX[3] = RowX[2] + boxRowWidth(1);
}

void CDisplayPositions::ComputePicture(int material)
{
    const int h = m_view.FormHeight();
    const bool scattered = m_properties.Samogloski || m_properties.Rozsypanka;
    switch (material) {
    case 0:
        if (scattered) {
            PictureTop = h / 16;
            PictureSize = Scaled(h, 10, 27, Factor::JustBelow);
        } else if (m_properties.Litery) {
            PictureTop
                = static_cast<int>(1.5 * m_view.QuestionHeight(0) + m_view.KeyboardHostHeight());
            PictureSize = Scaled(h, 5, 14, Factor::Exact);
        } else {
            PictureTop = h / 7;
            PictureSize = Scaled(h, 5, 12, Factor::Exact);
        }
        break;
    case 1:
        if (scattered) {
            PictureTop = h / 32;
            PictureSize = Scaled(h, 2, 5, Factor::Exact);
        } else if (m_properties.Litery) {
            PictureTop = h / 6;
            PictureSize = Scaled(h, 5, 13, Factor::JustBelow);
        } else {
            PictureTop = h / 12;
            PictureSize = Scaled(h, 5, 12, Factor::Exact);
        }
        break;
    // Here Litery is tested before scattered, unlike above, so it decides when both hold. The room
    // depends on where the view's boxes stand at this moment; PlacePicture moves one of them, so a
    // later arrangement can get another size.
    default: {
        // The picture fills the room between where it stands and the first row of cells.
        const int room = m_view.FirstCellTop() - m_view.PictureTop()
            - (m_properties.Bezokolicznik ? kInfinitiveRoomPx : 0) - h / 30;
        if (m_properties.Litery) {
            PictureTop = m_view.KeyboardHostHeight() + 10;
            PictureSize = room;
        } else if (scattered) {
            PictureTop = (h / 30) / 4;
            PictureSize = room - 2 * m_view.KeyboardHostHeight();
        } else {
            PictureTop = h / 30;
            PictureSize = room;
        }
        // A form too low for any picture leaves none rather than a negative size.
        PictureSize = std::max(PictureSize, 0);
        break;
    }
    }
}

bool CDisplayPositions::Shrink()
{
    // The bounds are tested on local values before a field changes, so a refusal leaves the layout
    // just computed valid. The advance falls by 3 pixels, or by 1 when the border loses one: cells
    // of 73 and 9 become 70 and 8, and 53 becomes 52.
    const int width = CellWidth - 3;
    const int border = width / 8;
    if (FontSize - 1 < 1 || CellHeight - 1 < 1 || width - 2 * border - 2 < 1)
        return false;
    CellWidth = width;
    CellHeight -= 1;
    CellBorder = border;
    FontSize -= 1;
    return true;
}

void CDisplayPositions::SpreadQuestions()
{
    const bool secondWord = m_task.getLetterCount(1) > 0;
    if (secondWord && QuestionX[1] < QuestionX[0] + PictureSize + kQuestionGapPx) {
        // Each label takes half of the distance lacking. In arrangeMode0 both start at 250, so a
        // picture of 400 gives d = 415 / 2 = 207 and the positions 43 and 457.
        const int d = (QuestionX[0] + PictureSize - QuestionX[1] + kQuestionGapPx) / 2;
        QuestionX[0] -= d;
        QuestionX[1] += d;
    }
    const int w = m_view.FormWidth();
    if (w < QuestionX[1] + PictureSize + kRightMarginPx) {
        const int e = QuestionX[1] + PictureSize + kRightMarginPx - w;
        QuestionX[0] -= e;
        QuestionX[1] -= e;
    }
    // Centring comes last and replaces what the steps above gave QuestionX[0]. The arrange methods
    // use this x for the picture too, which therefore stands in the middle of the form.
    QuestionX[0] = w / 2 - PictureSize / 2;
}

void CDisplayPositions::PlaceQuestions()
{
    for (int q = 0; q < 2; ++q)
        m_view.PlaceQuestion(q, QuestionX[q], PictureTop - m_view.QuestionHeight(q), PictureSize);
    m_view.ShowQuestion(0, true);
    // Without a second word the second question keeps whatever visibility it had.
    if (m_task.getLetterCount(1) > 0)
        m_view.ShowQuestion(1, true);
}

void CDisplayPositions::arrangeMode0()
{
    // A phrase's row is measured without its after-text, so its cells stand centred under the
    // picture; the line left by a task of another material must not move them.
    m_task.BackDescr = AnsiString();
    for (;;) {
        ComputeRow();
        ComputePicture(0);
        // Shrink is tried only when the row does not fit. A successful step leads to a new pass
        // and a refusal changes nothing, so RowX always matches the cell sizes when the loop ends.
        if (fitsWidth() || !Shrink())
            break;
    }
    QuestionX[0] = QuestionX[1] = kQuestionStartX;
    SpreadQuestions();
    m_view.PlacePicture(QuestionX[0], PictureTop - 5, PictureSize);
    PlaceQuestions();
}

void CDisplayPositions::arrangeMode1()
{
    for (;;) {
        // The wrap is redone in each pass, since a smaller font can bring words back to the first
        // line. A short second line copied in front of the first escapes the wrap's own width
        // test, but fitsWidth counts it.
        wrapAfterText();
        ComputeRow();
        ComputePicture(1);
        if (fitsWidth() || !Shrink())
            break;
    }
    QuestionX[0] = RowX[1] + (boxRowWidth(0) - PictureSize) / 2;
    QuestionX[1] = RowX[2] + (boxRowWidth(1) - PictureSize) / 2;
    SpreadQuestions();
    m_view.PlacePicture(QuestionX[0], PictureTop, PictureSize);
    PlaceQuestions();
}

void CDisplayPositions::arrangeMode2()
{
    for (;;) {
        m_task.BackDescr = m_task.getBackDescr();
        ComputeRow();
        ComputePicture(2);
        if (fitsWidthRows() || !Shrink())
            break;
    }
    QuestionX[0] = RowX[1] + (boxRowWidth(0) - PictureSize) / 2;
    QuestionX[1] = RowX[2] + (boxRowWidth(1) - PictureSize) / 2;
    SpreadQuestions();
    m_view.PlacePicture(QuestionX[0], PictureTop, PictureSize);
    for (int q = 0; q < 2; ++q) {
        m_view.ShowQuestion(q, false);
        m_view.PlaceQuestion(q, 0, 0, 0);
    }
    m_view.ClearOneRowTexts();
}

void CDisplayPositions::wrapAfterText()
{
    // These parts of the row stay fixed while words move. The text is taken from getBackDescr and
    // not from BackDescr, so a repeated call does not start from an already shortened line.
    const int fixed = beforeTextWidth() + boxRowWidth(0) + boxRowWidth(1) + kRowGapsPx;
    const int w = m_view.FormWidth();
    // Equal to the form's width counts as fitting here, unlike in fitsWidth.
    const WrappedAfterText lines = WrapAfterText(m_task.getBackDescr(),
        [&](const AnsiString& firstLine) { return fixed + Measure(firstLine) > w; });
    m_task.BackDescr = lines.BackDescr;
    m_task.BackDescr2 = lines.BackDescr2;
    Wrapped = lines.Wrapped;
}
