#pragma once

#include "form/Cdisplaypositions.h"

class TLabel;
class TMirvelMainForm;

// The task layout's view of the exercise form: its size and font, text measured with a
// temporary label in the form's font, and the picture box and question labels to move.
class FormLayoutView final : public TaskLayoutView {
public:
    explicit FormLayoutView(TMirvelMainForm& form)
        : m_form(form)
    {
    }

    int FormWidth() const override;
    int FormHeight() const override;
    int FormFontSize() const override;
    int TextWidth(const AnsiString& text, int fontSize) const override;
    int KeyboardHostHeight() const override;
    int FirstCellTop() const override;
    int PictureTop() const override;
    int QuestionHeight(int question) const override;
    void PlacePicture(int left, int top, int size) override;
    void PlaceQuestion(int question, int left, int top, int width) override;
    void ShowQuestion(int question, bool visible) override;
    void ClearOneRowTexts() override;

private:
    TLabel* question(int question) const;

    TMirvelMainForm& m_form;
};
