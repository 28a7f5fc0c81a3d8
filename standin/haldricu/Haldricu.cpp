// The calls that the module imports.

#include "haldricu/Library.h"
#include "haldricu/StateImages.h"

#include <algorithm>
#include <cstring>

using namespace haldricu;

namespace
{
struct ErrorText
{
    int code;
    const wchar_t* english;
    const wchar_t* chinese;
};

constexpr ErrorText kErrorTexts[] = {
    {kSuccess, L"No error", L"没有错误"},
    {kRefused, L"The terminal refused the command", L"终端拒绝了该指令"},
    {kUnknownTerminal, L"The terminal is not registered", L"终端未注册"},
    {kOffline, L"The terminal is offline", L"终端不在线"},
    {kMalformed, L"The message is malformed", L"消息有误"},
    {kUnsupported, L"The terminal does not support the command", L"终端不支持该指令"},
    {kNoConnection, L"There is no connection to the server", L"无法连接服务器"},
    {kTimedOut, L"No answer came in time", L"等待应答超时"},
};
constexpr ErrorText kOtherError{0, L"The command failed", L"指令执行失败"};

template <class Objects, class Filter>
void HandOutHandles(const Call& library, const Objects& objects, LONG_PTR** array, int* count, Filter isWanted)
{
    std::vector<LONG_PTR> handles;
    for (const auto& object : objects)
        if (isWanted(object))
            handles.push_back(HandleOf(&object));
    const std::span<LONG_PTR> out = library->HandOut(handles.size(), array, count);
    std::copy_n(handles.begin(), out.size(), out.begin());
}

constexpr auto kAll = [](const CObject&) { return true; };

std::wstring WithoutBlanks(std::wstring text)
{
    std::erase(text, L' ');
    return text;
}

// The search box trims its text after every key, so what is typed as "Bus 12" arrives as "Bus12".
bool Mentions(const wchar_t* text, const wchar_t* part)
{
    return FindStringOrdinal(FIND_FROMSTART, WithoutBlanks(text).c_str(), -1, WithoutBlanks(part).c_str(), -1, TRUE)
           >= 0;
}

// A record finds its name by a number in its first bytes: 1 and up for the markers, then on through the lines.
void FillHead(_tagGPSMapMarker& record, const Shape& shape, size_t number)
{
    const auto stored = static_cast<std::uint32_t>(number);
    std::memcpy(record.reserved1, &stored, sizeof stored);
    record.type = shape.type;
    // Whoever reads past a full list of latitudes gets digits, not a lucky terminator.
    std::ranges::fill(record.reserved3, std::byte{'9'});
}

template <class Record>
void FillLists(Record& record, const Shape& shape)
{
    shape.latitudes.copy(record.latitudes, sizeof record.latitudes);
    shape.longitudes.copy(record.longitudes, sizeof record.longitudes);
}
} // namespace

HALDRICU_API void COMMONMGRVEHI_GetGroup(GroupHandle** groups, int* count)
{
    const Call library;
    HandOutHandles(library, library->fleet.groups, groups, count, kAll);
}

HALDRICU_API const _tagGPSDEVGroup* COMMONGROUP_GetGroupInfo(GroupHandle group)
{
    const Call library;
    const CDevGroup* found = library->GroupAt(group);
    return found && found->hasRecord ? &found->record : nullptr;
}

HALDRICU_API CString COMMONGROUP_GetGroupName(GroupHandle group)
{
    const Call library;
    const CDevGroup* found = library->GroupAt(group);
    return found ? found->name : CString();
}

HALDRICU_API void COMMONMGRVEHI_GetGroupDev(int groupId, VehicleHandle** vehicles, int* count, int, int, int)
{
    const Call library;
    const std::vector<VehicleHandle> members = Lookup(library->index.byGroup, groupId);
    const std::span<VehicleHandle> out = library->HandOut(members.size(), vehicles, count);
    std::copy_n(members.begin(), out.size(), out.begin());
}

HALDRICU_API void COMMONMGRVEHI_GetAllDevMap(VehicleHandle** vehicles, int* count, int, int, int)
{
    const Call library;
    HandOutHandles(library, library->fleet.vehicles, vehicles, count, kAll);
}

HALDRICU_API void COMMONMGRVEHI_SearchDevice(const wchar_t* text, VehicleHandle** vehicles, int* count)
{
    const Call library;
    HandOutHandles(library, library->fleet.vehicles, vehicles, count, [text](const CVehicleBase& vehicle) {
        return Mentions(vehicle.name, text) || Mentions(vehicle.plate, text) || Mentions(vehicle.remark, text);
    });
}

HALDRICU_API BOOL COMMONMGRVEHI_IsMatchDevType(VehicleHandle vehicle, int types)
{
    const Call library;
    const CVehicleBase* found = library->VehicleAt(vehicle);
    return found && found->matchesType && (types & DEVICE_TYPES_ALL);
}

HALDRICU_API TerminalHandle COMMONMGRVEHI_FindDevByVehicleID(int vehicleId)
{
    const Call library;
    const CVehicleBase* found = Lookup(library->index.byId, vehicleId);
    return found ? HandleOf(found->ActiveTerminal()) : 0;
}

HALDRICU_API VehicleHandle COMMONMGRVEHI_FindDvsDeviceByID(int vehicleId)
{
    return HandleOf(Lookup(Call()->index.byId, vehicleId));
}

HALDRICU_API VehicleHandle COMMONMGRVEHI_FindVehicleFromDev(const char* devIdno)
{
    return HandleOf(Lookup(Call()->index.byIdno, devIdno ? devIdno : ""));
}

HALDRICU_API VehicleHandle COMMONMGRVEHI_FindDevByNameAndPlate(const wchar_t* displayName)
{
    return HandleOf(Lookup(Call()->index.byName, displayName ? displayName : L""));
}

HALDRICU_API int COMMONVEHICLE_GetDevInt(VehicleHandle vehicle, int attribute)
{
    const Call library;
    const CVehicleBase* found = library->VehicleAt(vehicle);
    if (!found)
        return 0;
    switch (attribute)
    {
    case VEHICLE_INT_ID: return found->id;
    case VEHICLE_INT_SORT_KEY: return found->sortKey;
    case VEHICLE_INT_ONLINE: return found->online;
    case VEHICLE_INT_LISTED: return found->listed;
    default: return 0;
    }
}

HALDRICU_API CString COMMONVEHICLE_GetDevStr(VehicleHandle vehicle, int attribute)
{
    const Call library;
    const CVehicleBase* found = library->VehicleAt(vehicle);
    if (!found)
        return {};
    switch (attribute)
    {
    case VEHICLE_STR_PLATE: return found->plate;
    case VEHICLE_STR_REMARK: return found->remark;
    case VEHICLE_STR_DISPLAY_NAME: return found->name;
    default: return {};
    }
}

HALDRICU_API TerminalHandle COMMONVEHICLE_GetDevInfo(VehicleHandle vehicle, int which)
{
    const Call library;
    const CVehicleBase* found = library->VehicleAt(vehicle);
    if (found && which == VEHICLE_TERMINAL_PREFERRED && found->preferred)
        return HandleOf(&*found->preferred);
    if (found && which == VEHICLE_TERMINAL_FALLBACK && found->fallback)
        return HandleOf(&*found->fallback);
    return 0;
}

HALDRICU_API int COMMONDEV_GetDevInt(TerminalHandle terminal, int attribute)
{
    const Call library;
    const Terminal* found = library->TerminalAt(terminal);
    return found && attribute == TERMINAL_INT_USABLE && found->usable;
}

HALDRICU_API const char* COMMONDEV_GetDevIDNOForChar(TerminalHandle terminal)
{
    const Call library;
    const Terminal* found = library->TerminalAt(terminal);
    return found ? found->idno : "";
}

HALDRICU_API void COMMONDEVIMG_InitDevStateImgList(HIMAGELIST images)
{
    const Call counted;
    AddStateImages(images);
}

HALDRICU_API int COMMONDEVIMG_GetDevIcon(VehicleHandle vehicle)
{
    return StateImageOf(Call()->VehicleAt(vehicle));
}

HALDRICU_API void COMMONMYMAP_GetArrayMyMapMarker(_tagGPSMapMarker** markers, int* count)
{
    const Call library;
    const Fleet& fleet = library->fleet;
    for (size_t i = 0; _tagGPSMapMarker & record : library->HandOut(fleet.markers.size(), markers, count))
    {
        FillHead(record, fleet.markers[i], 1 + i);
        FillLists(record, fleet.markers[i++]);
    }
}

HALDRICU_API void COMMONMYMAP_GetArrayMyMapLine(_tagGPSMapLine** lines, int* count)
{
    const Call library;
    const Fleet& fleet = library->fleet;
    for (size_t i = 0; _tagGPSMapLine & record : library->HandOut(fleet.lines.size(), lines, count))
    {
        FillHead(record.marker, fleet.lines[i], 1 + fleet.markers.size() + i);
        FillLists(record, fleet.lines[i++]);
    }
}

HALDRICU_API CString COMMONMYMAP_GetMarkerName(const _tagGPSMapMarker* marker)
{
    const Call library;
    const Fleet& fleet = library->fleet;
    std::uint32_t number = 0;
    if (marker)
        std::memcpy(&number, marker->reserved1, sizeof number);
    if (number == 0 || number > fleet.markers.size() + fleet.lines.size())
        return {};
    const size_t i = number - 1;
    return i < fleet.markers.size() ? fleet.markers[i].name : fleet.lines[i - fleet.markers.size()].name;
}

HALDRICU_API BOOL COMMONINI_WriteIniStrEx(int item, int key, const wchar_t* text)
{
    Call()->account.settings.push_back({item, key, text ? text : L""});
    return TRUE;
}

HALDRICU_API CString COMMONAPP_GetLoginUsr()
{
    return Call()->fleet.user;
}

HALDRICU_API BOOL COMMONVERSION_IsVersions(int variant)
{
    return Call()->fleet.variant == variant;
}

HALDRICU_API CString IDIRErrorString(int code)
{
    const auto* known = std::ranges::find(kErrorTexts, code, &ErrorText::code);
    const ErrorText& text = known != std::end(kErrorTexts) ? *known : kOtherError;
    return CString::Format(L"%s (%d)", Call()->chinese ? text.chinese : text.english, code);
}

HALDRICU_API void LIBCOMMON_Release(void* array)
{
    Call()->Release(array);
}
