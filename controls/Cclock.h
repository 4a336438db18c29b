#pragma once

#include "platform/AnsiString.h"
#include "platform/TPanel.h"

class RESDATFILE;
class TImage;

// The count-down dial: a square panel of eight bitmap tiles from the data file that together
// show a clock face for a proportion from 0 to 1 in 61 steps. As the proportion falls the
// quarters empty clockwise from twelve. The tile rectangles and the tile entry names are static,
// so the dial-tile generator cuts its faces with the same code the dial shows them with.
class CClock : public TPanel {
public:
    static constexpr int kTileCount = 8;
    static constexpr int kLastStep = 60; // The full face; steps run 0..60.

    // The dial becomes a child of owner when owner is windowed. The reader is borrowed: it must
    // outlive the dial, which never frees it.
    CClock(TComponent* owner, RESDATFILE* reader);
    ~CClock() override;

    AnsiString ClassName() const override { return "CClock"; }

    void init(); // Looks and tile flags, then the full face.
    void setParent(TWinControl* parent);
    // A square of side pixels, the tiles cut by TileRects.
    void setSize(int side);
    int getWidth() const { return Width(); }
    void reset() { setProportion(1.0f); }
    // Clamps p to 0..1 (NaN counts as 0) and shows its step. Only tiles whose entry name changes
    // are read from the data file.
    void setProportion(float p);

    // Fills TileRects on the first call; later calls do nothing. Every user of the table below
    // calls it first (the dial's constructor does).
    static void initTileRects();
    // The step shown for a clamped proportion: trunc(60 p + 0.49), so a step changes at 0.51 of
    // a sixtieth.
    static int stepOf(float proportion);
    // The number in the entry name of a tile at a step (0..60): the quarters change one after
    // the other, and tile 7 keeps some pictures over several steps.
    static int tileNumber(int step, int tile);
    // "std\clock_<tile>_<number as two upper-case hex digits>.bmp"; "" for a step or tile out
    // of range.
    static AnsiString tileName(int step, int tile);
    // Where a tile lies on a dial of the given side, in pixels.
    struct TileBox {
        int Left;
        int Top;
        int Width;
        int Height;
    };
    static TileBox tileBox(int side, int tile);

    // Each tile as left, top, right and bottom, in fractions of the dial's side.
    static float TileRects[kTileCount][4];

    TImage* Tiles[kTileCount] {};
    float Proportion { 1.0f };
    int Step { kLastStep };
    AnsiString TileNames[kTileCount]; // The entry each tile shows; empty until first loaded.
    RESDATFILE* DataFile { nullptr };

protected:
    // The tiles belong to the dial's owner, which may free them first.
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    static bool s_tileRectsReady;
};
