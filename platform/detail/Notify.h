#pragma once

// The setters of the drawing attributes (font, pen, brush): compare, store, tell the owner.

#include <functional>

namespace detail {

// Stores value in field and runs onChange, unless field already holds value.
template <typename T>
void SetNotifying(T& field, const T& value, const std::function<void()>& onChange)
{
    if (field == value)
        return;
    field = value;
    if (onChange)
        onChange();
}

} // namespace detail
