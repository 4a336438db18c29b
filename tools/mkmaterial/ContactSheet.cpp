#include "tools/mkmaterial/ContactSheet.h"

#include "platform/Exceptions.h"
#include "platform/Surface.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "tools/mkmaterial/BmpWriter.h"
#include "tools/mkmaterial/RgbImage.h"
#include "tools/mkmaterial/Sampling.h"
#include "tools/mkmaterial/SceneCard.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kReduction = 4;
constexpr int kThumbSide = kPictureSide / kReduction;
constexpr int kColumns = 12;
constexpr int kCellWidth = 176;
constexpr int kGap = 4;
constexpr int kLabelHeight = 34;
constexpr int kCellHeight = kGap + kThumbSide + kLabelHeight;
constexpr int kLabelPx = 13;
constexpr int kSmallestLabelPx = 9;
constexpr TColor kLabelColour = 0x1A1A1A; // Near black, softer beside the cards.

int Widest(const TCanvas& canvas, const std::vector<AnsiString>& lines)
{
    int widest = 0;
    for (const AnsiString& line : lines)
        widest = std::max(widest, canvas.TextWidth(line));
    return widest;
}

// A name too wide for the cell breaks after the "_" nearest its middle.
std::vector<AnsiString> LabelLines(const TCanvas& canvas, const AnsiString& name, int room)
{
    if (canvas.TextWidth(name) <= room)
        return { name };
    const int middle = name.Length() / 2;
    int best = 0;
    for (int at = 1; at <= name.Length(); ++at) {
        if (name[at] == '_' && (best == 0 || std::abs(at - middle) < std::abs(best - middle)))
            best = at;
    }
    if (best == 0)
        return { name };
    return { name.SubString(1, best), name.SubString(best + 1, name.Length()) };
}

// The lines centred in the cell, in the largest size up to the usual one at which they fit.
void DrawLabel(TCanvas& canvas, const AnsiString& name, int left, int top)
{
    const int room = kCellWidth - 2 * kGap;
    canvas.Font()->SetHeight(-kLabelPx);
    const std::vector<AnsiString> lines = LabelLines(canvas, name, room);
    for (int px = kLabelPx; px > kSmallestLabelPx && Widest(canvas, lines) > room; --px)
        canvas.Font()->SetHeight(-(px - 1));
    const int lineHeight = canvas.TextHeight("Ag");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        canvas.TextOut(left + (kCellWidth - canvas.TextWidth(lines[i])) / 2,
            top + static_cast<int>(i) * lineHeight, lines[i]);
    }
}

} // namespace

void ContactSheet::Add(const AnsiString& name, const RgbImage& card)
{
    m_thumbs.emplace_back(name, EncodeBmp24(Reduce(card, kReduction)));
}

void ContactSheet::Write(const std::string& path) const
{
    const int count = static_cast<int>(m_thumbs.size());
    const int columns = std::clamp(count, 1, kColumns);
    const int rows = std::max(1, (count + columns - 1) / columns);
    Surface sheet(columns * kCellWidth, rows * kCellHeight);
    sheet.Fill(clWhite);
    TCanvas& canvas = *sheet.Canvas();
    canvas.Font()->SetName("DejaVu Sans");
    canvas.Font()->SetColor(kLabelColour);
    canvas.Brush()->SetStyle(bsClear);
    for (int i = 0; i < count; ++i) {
        const auto& [name, bmp] = m_thumbs[static_cast<std::size_t>(i)];
        const int left = i % columns * kCellWidth;
        const int top = i / columns * kCellHeight;
        TBitmap thumb;
        thumb.LoadFromMemory(bmp.data(), bmp.size());
        canvas.Draw(left + (kCellWidth - kThumbSide) / 2, top + kGap, &thumb);
        DrawLabel(canvas, name, left, top + kGap + kThumbSide + kGap / 2);
    }
    if (!sheet.SavePng(path))
        throw Exception("cannot write the contact sheet " + AnsiString::FromUtf8(path));
}
