#include "common/MapPoints.h"

int SplitPairList(const CString& latitudes, const CString& longitudes, MapPointList* out)
{
    if (latitudes.IsEmpty() || longitudes.IsEmpty())
        return 0;

    std::wstring_view a = latitudes.View();
    std::wstring_view b = longitudes.View();
    for (int count = 1;; ++count)
    {
        const size_t commaA = a.find(L',');
        const size_t commaB = b.find(L',');
        if (commaA == std::wstring_view::npos || commaB == std::wstring_view::npos)
        {
            out->push_back({CString(a), CString(b)});
            return count;
        }
        out->push_back({CString(a.substr(0, commaA)), CString(b.substr(0, commaB))});
        a.remove_prefix(commaA + 1);
        b.remove_prefix(commaB + 1);
    }
}
