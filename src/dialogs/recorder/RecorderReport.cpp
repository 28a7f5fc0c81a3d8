#include "dialogs/recorder/RecorderReport.h"

#include "channel/Reply.h"
#include "common/Encoding.h"
#include "dialogs/recorder/RecorderWords.h"

namespace
{
constexpr int kMaxTextBytes = 258;
constexpr double kKilometresPerUnit = 0.1;

CString DigitsIn(const Json::Value& record, const char* key)
{
    return CString::Format(L"%d", NumberIn(record, key));
}

CString TextIn(const Json::Value& record, const char* key)
{
    return CString::FromAnsi(BytesIn(record, key, kMaxTextBytes));
}

CString Utf8TextIn(const Json::Value& record, const char* key)
{
    return FromUtf8(BytesIn(record, key, kMaxTextBytes));
}

CString Entry(Text label, const CString& value, const wchar_t* end = L"\r\n")
{
    return Localize(label) + L":" + value + end;
}

CString TimeLine(const Json::Value& record)
{
    return Entry(Text::ReportTime, TextIn(record, "DTM"));
}

CString SpeedLine(const Json::Value& record)
{
    return Entry(Text::ReportSpeed, DigitsIn(record, "SPD") + L" km\\h ");
}

CString MileageLine(const Json::Value& record)
{
    const double kilometres = NumberIn(record, "MILE") * kKilometresPerUnit;
    return Entry(Text::ReportMileage, CString::Format(L"%0.1f %s", kilometres, Localize(Text::UnitKilometres)));
}

CString TimedSpeed(const Json::Value& item)
{
    return TimeLine(item) + SpeedLine(item);
}

CString SignalsAndSpeed(const Json::Value& item)
{
    return Entry(Text::ReportSignals, DigitsIn(item, "SIN"), L"\t\t\t") + SpeedLine(item);
}

CString DrivingPeriod(const Json::Value& item)
{
    return Entry(Text::ReportBeginTime, TextIn(item, "BTM"), L"\t\t") + Entry(Text::ReportEndTime, TextIn(item, "ETM"));
}

CString EachItem(const Json::Value& reply, CString (&describe)(const Json::Value& item))
{
    Json::Value items;
    JsonGetArray(reply, "Item", &items);

    CString lines;
    for (const Json::Value& item : items)
        lines += describe(item);
    return lines;
}
} // namespace

CString RecorderReport(int word, const Json::Value& reply)
{
    switch (word)
    {
    case kGetDriver:
        return Entry(Text::DriverCode, DigitsIn(reply, "GDI")) + Entry(Text::ReportLicenceNumber, TextIn(reply, "GCP"));
    case kGetClock: return TimeLine(reply);
    case kGetMileage360Hours:
    case kGetMileage2Days: return TimeLine(reply) + MileageLine(reply);
    case kGetCoefficient: return Entry(Text::ReportCoefficient, DigitsIn(reply, "FEA"));
    case kGetSpeeds360Hours:
    case kGetSpeeds2Days: return EachItem(reply, TimedSpeed);
    case kGetVehicle: // the one block whose texts do not come in the code page
        return Entry(Text::ReportPlateNumber, Utf8TextIn(reply, "CARID"))
               + Entry(Text::ReportPlateClass, Utf8TextIn(reply, "SORT"))
               + Entry(Text::ReportVin, Utf8TextIn(reply, "VIN"));
    case kGetAccidentData: return TimeLine(reply) + EachItem(reply, SignalsAndSpeed);
    case kGetOvertimeDriving: return Entry(Text::ReportDriver, TextIn(reply, "GDI")) + EachItem(reply, DrivingPeriod);
    default: return {};
    }
}
