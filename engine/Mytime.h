#pragma once

#include "platform/AnsiString.h"
#include "platform/TDateTime.h"

// Conversions between time values, whole seconds and "hh:mm:ss" texts, for the task cycle's
// limits and the results.

// Whole seconds of the time of day of value: whole days and milliseconds are dropped.
int SecondsOf(TDateTime value);
// "hh:mm:ss", each part at least two digits: 3725 -> "01:02:05"; hours of 100 or more take more
// digits (360000 -> "100:00:00"). A negative count reads as 0.
AnsiString SecondsToText(int seconds);
// The span of that many seconds. Below a day it is the time of day that SecondsToText's text
// denotes; from a day on the whole days are kept, and a negative count gives 0.
TDateTime SecondsToTime(int seconds);

// The decimal text of value, stored in out and returned.
AnsiString intToText(int value, AnsiString& out);
