#pragma once

#include "platform/Set.h"

// Key codes, shift states and mouse buttons as the component library delivers them to
// OnKeyDown/OnKeyUp and the mouse events. Both backends map their keys to these codes.

using WORD = unsigned short;

constexpr WORD VK_BACK = 8;
constexpr WORD VK_TAB = 9;
constexpr WORD VK_RETURN = 13;
constexpr WORD VK_SHIFT = 16;
constexpr WORD VK_CONTROL = 17;
constexpr WORD VK_MENU = 18; // Alt.
constexpr WORD VK_PAUSE = 19;
constexpr WORD VK_CAPITAL = 20;
constexpr WORD VK_ESCAPE = 27;
constexpr WORD VK_SPACE = 32;
constexpr WORD VK_PRIOR = 33;
constexpr WORD VK_NEXT = 34;
constexpr WORD VK_END = 35;
constexpr WORD VK_HOME = 36;
constexpr WORD VK_LEFT = 37;
constexpr WORD VK_UP = 38;
constexpr WORD VK_RIGHT = 39;
constexpr WORD VK_DOWN = 40;
constexpr WORD VK_INSERT = 45;
constexpr WORD VK_DELETE = 46;
// Digits and letters are their ASCII capitals: '0'..'9' = 48..57, 'A'..'Z' = 65..90.
constexpr WORD VK_NUMPAD0 = 96;
constexpr WORD VK_NUMPAD1 = 97;
constexpr WORD VK_NUMPAD2 = 98;
constexpr WORD VK_NUMPAD3 = 99;
constexpr WORD VK_NUMPAD4 = 100;
constexpr WORD VK_NUMPAD5 = 101;
constexpr WORD VK_NUMPAD6 = 102;
constexpr WORD VK_NUMPAD7 = 103;
constexpr WORD VK_NUMPAD8 = 104;
constexpr WORD VK_NUMPAD9 = 105;
constexpr WORD VK_MULTIPLY = 106;
constexpr WORD VK_ADD = 107;
constexpr WORD VK_SEPARATOR = 108;
constexpr WORD VK_SUBTRACT = 109;
constexpr WORD VK_DECIMAL = 110;
constexpr WORD VK_DIVIDE = 111;
constexpr WORD VK_F1 = 112;
constexpr WORD VK_F2 = 113;
constexpr WORD VK_F3 = 114;
constexpr WORD VK_F4 = 115;
constexpr WORD VK_F5 = 116;
constexpr WORD VK_F6 = 117;
constexpr WORD VK_F7 = 118;
constexpr WORD VK_F8 = 119;
constexpr WORD VK_F9 = 120;
constexpr WORD VK_F10 = 121;
constexpr WORD VK_F11 = 122;
constexpr WORD VK_F12 = 123;

enum TShiftStateValue { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateValue>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
