#pragma once

#include "platform/AnsiString.h"

class CThisCwiczenie;
class CThisProperties;

// What the task layout reads of the exercise form and the controls it moves there. The form
// gives its own; a test can give a fake with a simple text measure.
class TaskLayoutView {
public:
    virtual ~TaskLayoutView() = default;

    virtual int FormWidth() const = 0; // The form's outer Width and Height.
    virtual int FormHeight() const = 0;
    virtual int FormFontSize() const = 0; // Points.
    // The width in pixels of text in the form's font at fontSize points.
    virtual int TextWidth(const AnsiString& text, int fontSize) const = 0;
    virtual int KeyboardHostHeight() const = 0; // The on-screen keyboard's host panel.
    virtual int FirstCellTop() const = 0; // The box of the first cell of row 0, where it stands.
    virtual int PictureTop() const = 0; // The picture box, where it stands.
    virtual int QuestionHeight(int question) const = 0; // 0 the first question, 1 the second.

    // Moves the picture box and shows it; size is its width and height.
    virtual void PlacePicture(int left, int top, int size) = 0;
    virtual void PlaceQuestion(int question, int left, int top, int width) = 0;
    virtual void ShowQuestion(int question, bool visible) = 0;
    // The one-row before- and after-text labels to left, top and width 0.
    virtual void ClearOneRowTexts() = 0;
};

// The geometry of the task on screen: the letter cells' size, the texts' font size, the x
// positions of the task row, the picture and the question labels, arranged for each material
// (0 phrases, 1 verb in a sentence, 2 groups of three sentences). A row wider than the form
// shrinks the cells and the font step by step. One instance per task, reached through
// DisplayPositions.
class CDisplayPositions {
public:
    // FontSize is the form's font size less one, CellBorder 8, the lists zero. The view, the
    // settings and the task must outlive the object.
    CDisplayPositions(
        TaskLayoutView& view, const CThisProperties& properties, CThisCwiczenie& task);
    ~CDisplayPositions();
    CDisplayPositions(const CDisplayPositions&) = delete;
    CDisplayPositions& operator=(const CDisplayPositions&) = delete;

    // Cells W / 14 square with a border of an eighth of that; the font one below the form's.
    void setBaseMetrics();
    // The arrangement of each material: row positions, picture and questions; materials 1 and 2
    // also write the task's after-text lines (BackDescr, BackDescr2).
    void arrangeMode0();
    void arrangeMode1();
    void arrangeMode2();
    // Breaks the task's after-text into BackDescr and BackDescr2 until the row fits.
    void wrapAfterText();

    bool fitsWidth() const; // The one-row task, with the first after-text line as it stands.
    bool fitsWidthRows() const; // The widest of the three sentence rows.
    int beforeTextWidth() const;
    int afterTextWidth() const; // Of the first after-text line.
    int rowBeforeWidth(int row) const; // Sentence rows; 0 outside rows 0..2.
    int rowAfterWidth(int row) const;
    // The width of word i's cells: 2 + n x (CellWidth - 2 x CellBorder - 2) for its first n <= 16
    // letters; 0 letters when the task has no word i.
    int boxRowWidth(int word) const;
    // 0 the before-text, 1 the first cell of word 0, 2 of word 1, 3 the after-text; 0 outside.
    int rowX(int i) const;

    bool Wrapped { false }; // The after-text took a second line.
    int CellBorder { 8 }; // The pen width of a cell box; neighbouring boxes share their borders.
    int CellWidth { 0 };
    int CellHeight { 0 };
    int QuestionX[2] {};
    int PictureSize { 0 };
    int PictureTop { 0 }; // The question labels end at this line.
    int FontSize { 0 }; // Points, of the task texts and the letter cells.
    int RowX[4] {};

private:
    int Measure(const AnsiString& text) const;
    int Advance() const { return CellWidth - 2 * CellBorder - 2; }
    void ComputeRow();
    void ComputePicture(int material);
    // One step smaller; false at the bound (font size 1, a letter advance of 1 pixel).
    bool Shrink();
    void SpreadQuestions(); // Keeps two question labels apart, then centres the first.
    void PlaceQuestions();

    TaskLayoutView& m_view;
    const CThisProperties& m_properties;
    CThisCwiczenie& m_task;
};

// The layout of the task on screen; null before the first task and after a training. The
// exercise form creates a new one for every task and deletes it at the next task or the close.
extern CDisplayPositions* DisplayPositions;
