#include "Catalogue.h"

#include <algorithm>

namespace
{
constexpr CommandWindowName kMessages[] = {
    {CMD_TYPE_TEXT, {L"Text message", L"文本信息"}},
    {CMD_TYPE_EVENTS, {L"Event settings", L"事件设置"}},
    {CMD_TYPE_QUESTION, {L"Question", L"提问下发"}},
    {CMD_TYPE_INFO_MENU, {L"Information menu", L"信息点播菜单"}},
    {CMD_TYPE_INFO_SERVICE, {L"Information service", L"信息服务"}},
    {CMD_TYPE_PASS_THROUGH, {L"Pass-through data", L"数据透传"}},
};

constexpr CommandWindowName kControl[] = {
    {CMD_TYPE_VEHICLE_CONTROL, {L"Vehicle control", L"车辆控制"}},
    {CMD_TYPE_CALL_PHONE, {L"Phone callback", L"电话回拨"}},
    {CMD_TYPE_PHONE_BOOK, {L"Phone book", L"电话本"}},
    {CMD_TYPE_TERMINAL_CONTROL, {L"Terminal control", L"终端控制"}},
    {CMD_TYPE_UPGRADE, {L"Terminal upgrade", L"终端升级"}},
    {CMD_TYPE_SWITCH_SERVER, {L"Switch server", L"连接指定服务器"}},
};

constexpr CommandWindowName kPositions[] = {
    {CMD_TYPE_TRACKING, {L"Position tracking", L"临时位置跟踪"}},
    {CMD_TYPE_RSA_KEY, {L"Platform RSA key", L"平台 RSA 公钥"}},
};

constexpr CommandWindowName kAreas[] = {
    {CMD_TYPE_CIRCLE, {L"Set a circular area", L"设置圆形区域"}},
    {CMD_TYPE_RECTANGLE, {L"Set a rectangular area", L"设置矩形区域"}},
    {CMD_TYPE_POLYGON, {L"Set a polygon area", L"设置多边形区域"}},
    {CMD_TYPE_ROUTE, {L"Set a route", L"设置路线"}},
    {CMD_TYPE_DELETE_CIRCLE, {L"Delete circular areas", L"删除圆形区域"}},
    {CMD_TYPE_DELETE_RECTANGLE, {L"Delete rectangular areas", L"删除矩形区域"}},
    {CMD_TYPE_DELETE_POLYGON, {L"Delete polygon areas", L"删除多边形区域"}},
    {CMD_TYPE_DELETE_ROUTE, {L"Delete routes", L"删除路线"}},
};

constexpr CommandWindowName kMultimedia[] = {
    {CMD_TYPE_SNAPSHOT, {L"Camera shot", L"立即拍摄"}},
    {CMD_TYPE_SOUND, {L"Sound recording", L"录音"}},
    {CMD_TYPE_MEDIA_SEARCH, {L"Search stored media", L"存储多媒体检索"}},
    {CMD_TYPE_MEDIA_UPLOAD, {L"Upload stored media", L"存储多媒体上传"}},
    {CMD_TYPE_SINGLE_MEDIA_UPLOAD, {L"Upload one media item", L"单条多媒体上传"}},
};

constexpr CommandWindowName kRecorder[] = {
    {CMD_TYPE_RECORDER_DATA, {L"Collect recorder data", L"记录仪数据采集"}},
    {CMD_TYPE_RECORDER_CLOCK, {L"Set the recorder clock", L"设置记录仪时钟"}},
    {CMD_TYPE_RECORDER_VEHICLE, {L"Set the vehicle details", L"设置车辆信息"}},
    {CMD_TYPE_RECORDER_DRIVER, {L"Set the driver", L"设置驾驶员信息"}},
    {CMD_TYPE_RECORDER_COEFFICIENT, {L"Set the pulse coefficient", L"设置特征系数"}},
};

constexpr CommandWindowName kAlarms[] = {
    {CMD_TYPE_ALARM_DEAL, {L"Handle an alarm", L"报警处理"}},
    {CMD_TYPE_ALARM_SUPERVISE, {L"Alarm supervision", L"报警督办"}},
    {CMD_TYPE_PLATFORM_MSG, {L"Platform message", L"平台报文应答"}},
    {CMD_TYPE_CHECK_POST, {L"Platform inspection", L"平台查岗"}},
};

constexpr Family kFamilies[] = {
    {{L"Messages", L"信息"}, kMessages},
    {{L"Control", L"控制"}, kControl},
    {{L"Positions", L"位置"}, kPositions},
    {{L"Areas and routes", L"区域与路线"}, kAreas},
    {{L"Multimedia", L"多媒体"}, kMultimedia},
    {{L"Driving recorder", L"行驶记录仪"}, kRecorder},
    {{L"Alarms and platform", L"报警与平台"}, kAlarms},
};

constexpr bool ListsEveryTypeOnce()
{
    int listings[CMD_TYPE_COUNT]{};
    for (const Family& family : kFamilies)
        for (const CommandWindowName& window : family.windows)
            ++listings[window.type];
    return std::ranges::count(listings, 1) == CMD_TYPE_COUNT;
}
static_assert(ListsEveryTypeOnce());
} // namespace

std::span<const Family> Families()
{
    return kFamilies;
}

CataloguePlace PlaceOf(CommandType type)
{
    for (int family = 0; family < std::ssize(kFamilies); ++family)
    {
        const auto windows = kFamilies[family].windows;
        if (const auto found = std::ranges::find(windows, type, &CommandWindowName::type); found != windows.end())
            return {family, static_cast<int>(found - windows.begin())};
    }
    return {};
}
