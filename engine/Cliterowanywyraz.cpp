/*
 * Splits a text into the letters to be spelled and sets its closing mark apart. The constructor
 * feeds the characters one by one through addChar to addLetter, which stores, converts or drops
 * each, and then joins the stored letters: "(on_je)!" gives Joined "on je" and Punctuation "!".
 */
#include "engine/Cliterowanywyraz.h"

CLiterowanyWyraz::CLiterowanyWyraz(const AnsiString& text)
{
    clear();
    for (int i = 1; i <= text.Length(); ++i)
        addChar(text[i]);
    for (const AnsiString& letter : Letters)
        Joined += letter;
}

void CLiterowanyWyraz::clear()
{
    Letters.clear();
    Joined = AnsiString();
    Punctuation = ".";
}

void CLiterowanyWyraz::addChar(char c)
{
    addLetter(AnsiString(c));
}

void CLiterowanyWyraz::addLetter(const AnsiString& t)
{
    // A later mark replaces an earlier one, so "?!" leaves "!"; without any mark the "." set by
    // clear() stays.
    if (t == "." || t == "!" || t == "?")
        Punctuation = t;
    else if (t == "," || t == "(" || t == ")" || t == "/" || t == "|")
        return;
    else if (t == "_")
        Letters.emplace_back(" ");
    else
        Letters.push_back(t);
}

AnsiString CLiterowanyWyraz::firstWord(const AnsiString& text)
{
    // Pos counts from 1 and gives 0 when there is no blank: "ma kota" has it at 3 and yields "ma",
    // while a leading blank yields an empty word.
    const int blank = text.Pos(" ");
    return blank == 0 ? text : text.SubString(1, blank - 1);
}

AnsiString CLiterowanyWyraz::getLetter(int i) const
{
    if (i < 0 || i >= getLetterCount())
        return {};
    return Letters[static_cast<size_t>(i)];
}
