// Repaints at 1920 x 1080 on the headless backend: a form built like the exercise form (3 rows
// of 16 letter cells, each a caption, a frame and a cursor box, texts in large Arial, a framed
// JPEG picture and the control strip with its dial), painted whole, and painted again after one
// typed letter.
#include "bench/Benchmarks.h"
#include "bench/GeneratedMaterial.h"
#include "bench/Repaints.h"
#include "controls/TMyImage.h"
#include "controls/UntControlPanel.h"
#include "engine/Resdatfile.h"
#include "platform/HeadlessBackend.h"
#include "platform/TBrush.h"
#include "platform/TFont.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TShape.h"
#include "tests/controls/TestPictures.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// AddCells fills the cells and Cell() finds them by these two counts, so both must use the same
// ones.
constexpr int kRows = 3;
constexpr int kCells = 16;
constexpr int kStripHeightPx = 150;

// The data file entry and the request in AddPicture share this name; they have to match for the
// picture to be found.
const char* const kPictureName = "v:\\kot_pije.jpg";

// The pictures the form shows: the task's JPEG, the dial's tiles and the loudspeaker.
std::vector<ResdatEntry> FormPictures()
{
    std::vector<ResdatEntry> entries = DialTileEntries();
    // A smooth gradient: bits 16 to 23 grow with x and bits 8 to 15 with y, from 0 to 254, over a
    // fixed 0x40. At x = 320 the upper part is 320 * 255 / 640 = 127.
    entries.push_back({ kPictureName, MakeJpeg(640, 640, [](int x, int y) {
                           return static_cast<std::uint32_t>(
                               ((x * 255 / 640) << 16) | ((y * 255 / 640) << 8) | 0x40);
                       }) });
    // A checkerboard of 8-pixel squares: pixel (8, 0) sums to 1 and takes the first colour, (8, 8)
    // sums to 2 and takes the second.
    entries.push_back({ "std\\_głośnik.bmp",
        MakeBmp(64, 64, [](int x, int y) { return (x / 8 + y / 8) % 2 ? 0x202080u : 0xF0F0F0u; }),
        255 });
    return entries;
}

// The parent is passed as the owner as well, so callers keep at most a plain pointer and don't
// delete the label.
TLabel* Text(TWinControl* parent, const char* caption, int size, int left, int top)
{
    auto* label = new TLabel(parent);
    label->SetParent(parent);
    label->Font()->SetName("Arial");
    label->Font()->SetSize(size);
    label->SetTransparent(true);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    return label;
}

TShape* Frame(TWinControl* parent, const TRect& bounds, int penPx, TColor colour)
{
    auto* shape = new TShape(parent);
    shape->SetParent(parent);
    shape->SetBoundsRect(bounds);
    shape->Pen()->SetWidth(penPx);
    shape->Pen()->SetColor(colour);
    // A clear brush leaves only the outline, so a frame does not cover what lies inside it.
    shape->Brush()->SetStyle(bsClear);
    return shape;
}

// The form, shown on its own headless screen.
class SyntheticForm {
public:
    explicit SyntheticForm(const AnsiString& dataFile)
        : m_reader(dataFile)
    {
        m_form->SetBorderStyle(bsNone);
        m_form->SetBounds(0, 0, kBenchScreen.cx, kBenchScreen.cy);
        m_form->SetColor(clWhite);
        auto* centre = new TPanel(m_form.get());
        centre->SetParent(m_form.get());
        // The panel takes the screen less the strip: 1080 - 150 = 930 pixels high.
        centre->SetBounds(0, 0, kBenchScreen.cx, kBenchScreen.cy - kStripHeightPx);
        centre->SetColor(clWhite);
        AddTexts(centre);
        AddCells(centre);
        AddPicture(centre);
        AddStrip(dataFile);
        // Shown last, once all the controls are in place.
        m_form->Show();
    }

    TForm& Form() { return *m_form; }
    // Cells are stored row by row in the order AddCells creates them: Cell(0, 2) is index 2 and
    // Cell(1, 0) is index 16. The row must be 0 to 2 and the cell 0 to 15.
    TLabel& Cell(int row, int cell) { return *m_cells[static_cast<size_t>(row * kCells + cell)]; }

private:
    void AddTexts(TWinControl* centre)
    {
        Text(centre, "co robi?", 40, 80, 60);
        Text(centre, "co robi?", 40, 1500, 60);
        Text(centre, "[pić]", 36, 860, 520);
        const char* const rows[kRows][2]
            = { { "Kot", "mleko z miski." }, { "Potem", "wodę." }, { "Teraz", "na kocu." } };
        for (int row = 0; row < kRows; ++row) {
            // The rows start at 600, 700 and 800, the same tops AddCells uses for its cells.
            Text(centre, rows[row][0], 44, 40, 600 + row * 100);
            Text(centre, rows[row][1], 44, 1400, 600 + row * 100);
        }
        Text(centre, "Kot pije mleko.", 44, 300, 450);
        Text(centre, "", 44, 300, 500);
        Text(centre, "", 44, 300, 550);
    }

    void AddCells(TWinControl* centre)
    {
        constexpr int kSidePx = 64;
        constexpr int kLeftPx = 380;
        constexpr const char* kWord = "pije";
        for (int row = 0; row < kRows; ++row) {
            const int top = 600 + row * 100;
            // The row's frame stands 8 pixels outside the cells on each side: 16 * 64 + 16 = 1040
            // wide and 64 + 16 = 80 high.
            Frame(centre, Bounds(kLeftPx - 8, top - 8, kCells * kSidePx + 16, kSidePx + 16), 2,
                clBlack);
            for (int cell = 0; cell < kCells; ++cell) {
                const TRect bounds = Bounds(kLeftPx + cell * kSidePx, top, kSidePx, kSidePx);
                Frame(centre, bounds, 1, clGray);
                TShape* box = Frame(centre, bounds, 4, clRed);
                // Each cell has its own cursor box, but 47 of the 48 stay hidden; the visible one
                // marks the cell LetterRepaint types into.
                box->SetVisible(row == 0 && cell == 2); // The cursor.
                auto* label = Text(centre, "", 40, bounds.Left, bounds.Top);
                label->Font()->SetStyle({ fsBold });
                // With automatic sizing off, the label keeps the full cell whatever its caption,
                // so a typed letter does not change its bounds.
                label->SetAutoSize(false);
                label->SetBoundsRect(bounds);
                label->SetAlignment(taCenter);
                label->SetLayout(tlCenter);
                // Each row reads "pi e": the first four cells take the letters of the word, with a
                // blank in place of the third. The other twelve stay empty.
                if (cell < 4)
                    label->SetCaption(AnsiString(cell == 2 ? ' ' : kWord[cell]));
                m_cells.push_back(label);
            }
        }
        Frame(centre, Bounds(840, 510, 240, 70), 2, clBlue); // The infinitive's frame.
    }

    void AddPicture(TWinControl* centre)
    {
        auto* picture = new TMyImage(centre);
        picture->init();
        picture->setWidth(400);
        picture->setTop(40);
        picture->LoadJpgFromResDat(kPictureName, m_reader);
    }

    void AddStrip(const AnsiString& dataFile)
    {
        // The strip gets the file's path, not m_reader, and fills the 150 pixels below the centre
        // panel, from y = 930.
        auto* strip = new ControlPanel(m_form.get(), dataFile);
        strip->SetParent(m_form.get());
        strip->SetBounds(0, kBenchScreen.cy - kStripHeightPx, kBenchScreen.cx, kStripHeightPx);
        strip->buildLayout(10, true, true, 40, true, true);
        strip->setInfoMode(2);
        strip->setClockProportion(0.6f);
    }

    // Members are built in this order and destroyed in reverse, so the backend and the reader are
    // there before the form and outlast it. Moving m_form above them would break that.
    HeadlessBackend m_backend { kBenchScreen };
    RESDATFILE m_reader;
    std::unique_ptr<TForm> m_form { std::make_unique<TForm>(nullptr) };
    std::vector<TLabel*> m_cells;
};

// The order of the members matters: form takes its file path from host, so host must be built
// first, and it is destroyed only after the form.
struct Scene {
    HostFolder host { FormPictures() };
    SyntheticForm form { AnsiString::FromUtf8((host.Path() / "tyv_Mirvel.dat").string()) };
};

// The scene is built before the timed loop, so creating the controls and pictures does not count
// in the result.
void FullRepaint(benchmark::State& state)
{
    Scene scene;
    MeasureFullRepaint(state, scene.form.Form(), "synthetic");
}

// The letter typed into the cursor cell: its caption changes, and the next repaint draws it.
void LetterRepaint(benchmark::State& state)
{
    Scene scene;
    TLabel& cell = scene.form.Cell(0, 2);
    // Iteration 0 types "j" over the blank, iteration 1 puts the blank back, and so on. Each step
    // changes the caption, so no iteration repeats the text already shown.
    MeasureLetterRepaint(state, scene.form.Form(),
        [&](int iteration) { cell.SetCaption(iteration % 2 ? " " : "j"); });
}

} // namespace

void RegisterPaintBenchmarks()
{
    // Samples::Time reports each duration through SetIterationTime, which needs UseManualTime to
    // count. The library then adds "/manual_time" to the name, and ShortName removes it again.
    benchmark::RegisterBenchmark("paint/synthetic/full", FullRepaint)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("paint/synthetic/letter", LetterRepaint)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    // These must be the two names registered above, as the budgets are looked up by name.
    AddRepaintBudgets("paint/synthetic/full", "paint/synthetic/letter");
}
