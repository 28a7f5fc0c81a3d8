#include "dialogs/areas/MapShapes.h"

#include "host/Haldricu.h"

namespace
{
template <class Record>
void AppendShape(std::vector<MapShapeEntry>& shapes, const Record& record, const _tagGPSMapMarker& named)
{
    const CString latitudes = CString::FromAnsi(FieldText(record.latitudes));
    const CString longitudes = CString::FromAnsi(FieldText(record.longitudes));

    MapPointList points;
    if (SplitPairList(latitudes, longitudes, &points) > 0)
        shapes.push_back({std::move(points), COMMONMYMAP_GetMarkerName(&named)});
}
} // namespace

std::vector<MapShapeEntry> LoadMarkers(MarkerType type)
{
    CHostArray<_tagGPSMapMarker> markers;
    COMMONMYMAP_GetArrayMyMapMarker(markers.Out(), markers.OutCount());

    std::vector<MapShapeEntry> shapes;
    for (const _tagGPSMapMarker& marker : markers)
    {
        if (marker.type == type)
            AppendShape(shapes, marker, marker);
    }
    return shapes;
}

std::vector<MapShapeEntry> LoadMapLines()
{
    CHostArray<_tagGPSMapLine> lines;
    COMMONMYMAP_GetArrayMyMapLine(lines.Out(), lines.OutCount());

    std::vector<MapShapeEntry> shapes;
    for (const _tagGPSMapLine& line : lines)
        AppendShape(shapes, line, line.marker);
    return shapes;
}
