/*
 * Answers the layout's questions from the form's live controls and carries out its moves on them.
 * Nothing is cached, so a value read after a move already reflects it, and the order of reading
 * and placing matters. The form is held by reference and must outlive this object.
 */
#include "form/detail/FormLayoutView.h"

#include "controls/TMyImage.h"
#include "form/MainForm.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TShape.h"

int FormLayoutView::FormWidth() const
{
    return m_form.Width();
}

int FormLayoutView::FormHeight() const
{
    return m_form.Height();
}

int FormLayoutView::FormFontSize() const
{
    return m_form.Font()->Size();
}

int FormLayoutView::TextWidth(const AnsiString& text, int fontSize) const
{
    // An auto-sized label measures without a parent; it goes again at once.
    auto* probe = new TLabel(&m_form);
    // The form's font is copied before the size is set, since the copy brings the form's own size
    // with it.
    probe->Font()->Assign(*m_form.Font());
    probe->Font()->SetSize(fontSize);
    probe->SetCaption(text);
    probe->SetAutoSize(true);
    const int width = probe->Width();
    delete probe;
    return width;
}

int FormLayoutView::KeyboardHostHeight() const
{
    return m_form.PParent->Height();
}

int FormLayoutView::FirstCellTop() const
{
    const TShape* box = m_form.SCellBoxes[0][0];
    // Gives 0 as long as the cells have not been made.
    return box ? box->Top() : 0;
}

int FormLayoutView::PictureTop() const
{
    return m_form.Picture->getTop();
}

TLabel* FormLayoutView::question(int question) const
{
    return question == 0 ? m_form.LQuestion : m_form.LSecQuestion;
}

int FormLayoutView::QuestionHeight(int q) const
{
    return question(q)->Height();
}

void FormLayoutView::PlacePicture(int left, int top, int size)
{
    m_form.Picture->setLeft(left);
    m_form.Picture->setWidth(size);
    m_form.Picture->setTop(top);
    m_form.Picture->Show();
}

void FormLayoutView::PlaceQuestion(int q, int left, int top, int width)
{
    TLabel* label = question(q);
    // The label keeps its height, so QuestionHeight gives the same value before and after the
    // move.
    label->SetBounds(left, top, width, label->Height());
}

void FormLayoutView::ShowQuestion(int q, bool visible)
{
    question(q)->SetVisible(visible);
}

// Shrinks both texts to zero width, so they take no room when the rows are used.
void FormLayoutView::ClearOneRowTexts()
{
    for (TLabel* label : { m_form.LInitDescr, m_form.LBackDescr })
        label->SetBounds(0, 0, 0, label->Height());
}
