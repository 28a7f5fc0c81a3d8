#pragma once

#include "classlib/Gdi.h"

#include <optional>

// Takes all drawing within a context's clip box off screen. A printer does not flicker, and is drawn on directly.
class CMemDC2 : public CDC
{
public:
    explicit CMemDC2(HDC target) : CDC(target)
    {
        CRect clip;
        if (GetDeviceCaps(target, TECHNOLOGY) != DT_RASPRINTER && GetClipBox(target, &clip) > NULLREGION)
            m_hDC = m_buffer.emplace(target, clip);
    }

private:
    std::optional<CBufferedDC> m_buffer;
};
