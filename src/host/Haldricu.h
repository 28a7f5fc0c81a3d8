#pragma once

// libhaldricu.dll, the host's shared client library. Its functions are imported by their C++ names and return
// CString by value, so it has to be built with the same compiler and string class as we are.

#include "classlib/String.h"
#include "classlib/Win32.h"
#include "host/Records.h"

// 0 is "none". Groups and vehicles are CObjects of the classes "CDevGroup" and "CVehicleBase".
using GroupHandle = LONG_PTR;
using VehicleHandle = LONG_PTR;
using TerminalHandle = LONG_PTR;

// Attributes of COMMONVEHICLE_GetDevInt.
constexpr int VEHICLE_INT_ID = 1;
constexpr int VEHICLE_INT_SORT_KEY = 3;
constexpr int VEHICLE_INT_ONLINE = 17;
constexpr int VEHICLE_INT_LISTED = 57;

// Attributes of COMMONVEHICLE_GetDevStr.
constexpr int VEHICLE_STR_PLATE = 1;
constexpr int VEHICLE_STR_REMARK = 17;
constexpr int VEHICLE_STR_DISPLAY_NAME = 27;

// Terminals of COMMONVEHICLE_GetDevInfo. Commands go to the first when it is usable, else to the second.
constexpr int VEHICLE_TERMINAL_PREFERRED = 10;
constexpr int VEHICLE_TERMINAL_FALLBACK = 7;

// Attribute of COMMONDEV_GetDevInt.
constexpr int TERMINAL_INT_USABLE = 53;

// Filters of the vehicle lists.
constexpr int DEVICE_TYPES_ALL = 0x1111;
constexpr int GROUP_FILTER_SCOPE = 1;
constexpr int GROUP_FILTER_STATE = 0x111;
constexpr int FLEET_FILTER_SCOPE = 0x11;
constexpr int FLEET_FILTER_STATE = 0x11;

// The product variant whose top groups have the parent id -1, not 0.
constexpr int VARIANT_NEGATIVE_TOP_GROUP = 15;

// Where COMMONDEVIMG_InitDevStateImgList puts its pictures.
constexpr int IMAGE_ROOT = 0;
constexpr int IMAGE_GROUP = 1;
constexpr int IMAGE_VEHICLE_FIRST = 15;
constexpr int IMAGE_VEHICLE_LAST = 144;

// Items of the host's settings store.
constexpr int SETTING_EVENTS = 125;
constexpr int SETTING_INFO_MENU = 126;
constexpr int SETTING_ANSWERS = 148;

void COMMONMGRVEHI_GetGroup(GroupHandle** groups, int* count);
const _tagGPSDEVGroup* COMMONGROUP_GetGroupInfo(GroupHandle group);
CString COMMONGROUP_GetGroupName(GroupHandle group);

void COMMONMGRVEHI_GetGroupDev(int groupId, VehicleHandle** vehicles, int* count, int scope, int types, int state);
void COMMONMGRVEHI_GetAllDevMap(VehicleHandle** vehicles, int* count, int scope, int types, int state);
void COMMONMGRVEHI_SearchDevice(const wchar_t* text, VehicleHandle** vehicles, int* count);
BOOL COMMONMGRVEHI_IsMatchDevType(VehicleHandle vehicle, int types);

TerminalHandle COMMONMGRVEHI_FindDevByVehicleID(int vehicleId);
VehicleHandle COMMONMGRVEHI_FindDvsDeviceByID(int vehicleId);
VehicleHandle COMMONMGRVEHI_FindVehicleFromDev(const char* devIdno);
VehicleHandle COMMONMGRVEHI_FindDevByNameAndPlate(const wchar_t* displayName);

int COMMONVEHICLE_GetDevInt(VehicleHandle vehicle, int attribute);
CString COMMONVEHICLE_GetDevStr(VehicleHandle vehicle, int attribute);
TerminalHandle COMMONVEHICLE_GetDevInfo(VehicleHandle vehicle, int which);
int COMMONDEV_GetDevInt(TerminalHandle terminal, int attribute);
// The text stays the library's, and outlives our use of it.
const char* COMMONDEV_GetDevIDNOForChar(TerminalHandle terminal);

void COMMONDEVIMG_InitDevStateImgList(HIMAGELIST images);
int COMMONDEVIMG_GetDevIcon(VehicleHandle vehicle);

void COMMONMYMAP_GetArrayMyMapMarker(_tagGPSMapMarker** markers, int* count);
void COMMONMYMAP_GetArrayMyMapLine(_tagGPSMapLine** lines, int* count);
CString COMMONMYMAP_GetMarkerName(const _tagGPSMapMarker* marker);

BOOL COMMONINI_WriteIniStrEx(int item, int key, const wchar_t* text);

CString COMMONAPP_GetLoginUsr();
BOOL COMMONVERSION_IsVersions(int variant);
CString IDIRErrorString(int code);

void LIBCOMMON_Release(void* array);

// Owns an array that the library hands out:
//
//     CHostArray<GroupHandle> groups;
//     COMMONMGRVEHI_GetGroup(groups.Out(), groups.OutCount());
template <class Element>
class CHostArray : CNonCopyable
{
public:
    ~CHostArray() { LIBCOMMON_Release(m_elements); }

    Element** Out() { return &m_elements; }
    int* OutCount() { return &m_count; }

    const Element* begin() const { return m_elements; }
    const Element* end() const { return m_elements && m_count > 0 ? m_elements + m_count : m_elements; }

private:
    Element* m_elements = nullptr;
    int m_count = 0;
};
