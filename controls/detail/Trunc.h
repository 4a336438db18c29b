#pragma once

// Float to integer toward zero, as every size and position of the controls is computed: once,
// after the whole floating-point expression.
inline int Trunc(double value)
{
    return static_cast<int>(value);
}
