/*
 * Converts between Windows-1250 bytes and Unicode, and changes the case of letters in that code
 * page. Both directions use one table for the upper 128 bytes: ToUnicode indexes it, FromUnicode
 * searches it. Case rests on IsCapital and LowerOfCapital, from which Upper derives its own table,
 * so a change to either shows in both Lower and Upper. Bad input raises nothing: what cannot be
 * converted becomes U+FFFD one way and '?' the other.
 */
#include "platform/Cp1250.h"

#include <array>

namespace Cp1250 {

namespace {

    // Indexed by the byte minus 0x80, so order and length matter: byte 0x80 is the first entry,
    // 0x20AC. 0xFFFD marks a byte without a character.
    constexpr std::array<char16_t, 128> kHighHalf = {
        0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, //
        0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, //
        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
        0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, //
        0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, //
        0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, //
        0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, //
        0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, //
        0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, //
        0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, //
        0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, //
        0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, //
        0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, //
        0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, //
        0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, //
        0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, //
    };

    bool IsCapital(unsigned char c)
    {
        // 0xD7 lies among the capitals but is the multiplication sign.
        if (c >= 0xC0 && c <= 0xDE)
            return c != 0xD7;
        switch (c) {
        case 0x8A:
        case 0x8C:
        case 0x8D:
        case 0x8E:
        case 0x8F:
        case 0xA3:
        case 0xA5:
        case 0xAA:
        case 0xAF:
        case 0xBC:
            return true;
        default:
            return c >= 'A' && c <= 'Z';
        }
    }

    // Expects a byte that IsCapital accepts. Two offsets cover most of them: 0x41 gives 0x61 and
    // 0xC0 gives 0xE0 by 0x20, 0x8A gives 0x9A by 0x10. 0xA5 and 0xBC fit neither and need their
    // own cases.
    unsigned char LowerOfCapital(unsigned char c)
    {
        switch (c) {
        case 0xA3:
            return 0xB3;
        case 0xA5:
            return 0xB9;
        case 0xAA:
            return 0xBA;
        case 0xAF:
            return 0xBF;
        case 0xBC:
            return 0xBE;
        default:
            return c < 0x80 || c >= 0xC0 ? c + 0x20 : c + 0x10;
        }
    }

    void AppendUtf8(std::string& out, char32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // U+0142 takes two bytes: 0xC0 | 5 is 0xC5 and 0x80 | 2 is 0x82.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

} // namespace

char32_t ToUnicode(unsigned char c)
{
    return c < 0x80 ? c : kHighHalf[c - 0x80];
}

unsigned char FromUnicode(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<unsigned char>(codePoint);
    for (size_t i = 0; i < kHighHalf.size(); ++i) {
        // U+FFFD would match the first unassigned byte, 0x81, so it is kept out and becomes '?'.
        if (kHighHalf[i] == codePoint && codePoint != 0xFFFD)
            return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

std::string ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text)
        AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = -1;
        if (lead < 0x80)
            extra = 0;
        else if ((lead >> 5) == 0x6)
            extra = 1;
        else if ((lead >> 4) == 0xE)
            extra = 2;
        else if ((lead >> 3) == 0x1E)
            extra = 3;
        // Turns away a byte that cannot lead and a sequence cut off by the end of the text, so the
        // loop below reads no byte past it.
        if (extra < 0 || i + static_cast<size_t>(extra) >= utf8.size() + (extra == 0 ? 1 : 0)) {
            out += '?';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's own bits: 5, 4 or 3 of them for 1, 2 or 3 extra bytes. In
        // C5 82 that leaves 5, and the loop makes (5 << 6) | 2 = 0x142.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += '?';
            // Only the lead is passed over, so the next byte is tried as a start of its own: C5 41
            // gives "?A".
            ++i;
            continue;
        }
        out += static_cast<char>(FromUnicode(cp));
        i += extra + 1;
    }
    return out;
}

unsigned char Lower(unsigned char c)
{
    return IsCapital(c) ? LowerOfCapital(c) : c;
}

unsigned char Upper(unsigned char c)
{
    // Every small letter is the image of exactly one capital, so the table inverts.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t {};
        // Starts as the identity, so bytes that are no capital's small letter, such as digits and
        // 0xDF, stay as they are.
        for (int i = 0; i < 256; ++i)
            t[i] = static_cast<unsigned char>(i);
        for (int i = 0; i < 256; ++i) {
            const auto u = static_cast<unsigned char>(i);
            if (IsCapital(u))
                t[LowerOfCapital(u)] = u;
        }
        return t;
    }();
    return table[c];
}

} // namespace Cp1250
