#include "dialogs/areas/DlgPoligonInfo.h"

#include "dialogs/areas/Coordinates.h"
#include "resources/AreasIds.h"

namespace
{
constexpr GridColumn kColumns[]{{Text::Vertex}, {Text::Latitude, kLatitudeRule}, {Text::Longitude, kLongitudeRule}};
constexpr int kLatitudeColumn = 1;
} // namespace

CDlgPoligonInfo::CDlgPoligonInfo(const MapPointList& vertices, const CString& title)
    : CGridPopupDlg(IDD_AREA_VERTEX_EDITOR, title, kColumns, AreaHint()), m_vertices(vertices)
{
}

void CDlgPoligonInfo::FillList()
{
    const CString prefix = Localize(Text::PointPrefix);
    for (int number = 1; const MapPoint& vertex : m_vertices)
        AddRow({CString::Format(L"%s%d", prefix, number++), vertex.latitude, vertex.longitude});
}

bool CDlgPoligonInfo::Accept()
{
    m_vertices = PointsIn(kLatitudeColumn);
    return CheckSameHemisphere(ShareHemispheres(m_vertices));
}
