#include "platform/Types.h"

#include <algorithm>

TRect IntersectRect(const TRect& a, const TRect& b)
{
    const TRect r { std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
        std::min(a.Bottom, b.Bottom) };
    return r.IsEmpty() ? TRect {} : r;
}
