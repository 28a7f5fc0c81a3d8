#include "dialogs/areas/DlgSetupPoligon.h"

#include "dialogs/areas/DlgAreaPoligon.h"

CDlgSetupPoligon::CDlgSetupPoligon() : CAreaFormDlg(0x8604, TimeOfDay::Now) {}

void CDlgSetupPoligon::OnSelectShape()
{
    SelectWith<CDlgAreaPoligon>();
}

// Any fewer vertices would be another area, so a polygon too long for a request is left for the channel to refuse.
Json::Value CDlgSetupPoligon::BuildRequest()
{
    Json::Value body = BuildItem();
    JsonSetInt(body, "PCT", static_cast<int>(GetPoints().size()));
    for (const MapPoint& point : GetPoints())
    {
        Json::Value vertex;
        SetPoint(vertex, "WD", "JD", point);
        JsonAppend(body, "PAR", vertex);
    }
    return body;
}
