#include "haldricu/FleetFile.h"

#include <json/json.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace haldricu
{
namespace
{
// An object of the file, which knows its place so that a problem can name it.
class Entry
{
public:
    Entry(const Json::Value& value, std::string place) : m_value(value), m_place(std::move(place))
    {
        if (!value.isObject())
            throw std::runtime_error((m_place.empty() ? "the fleet" : m_place) + " must be an object");
    }

    [[noreturn]] void Fail(const char* key, const std::string& problem) const
    {
        throw std::runtime_error((m_place.empty() ? "" : m_place + ": ") + '"' + key + "\" " + problem);
    }

    void Require(std::initializer_list<const char*> keys) const
    {
        for (const char* key : keys)
            if (m_value[key].isNull())
                Fail(key, "is missing");
    }

    int Int(const char* key) const { return Member(key, &Json::Value::isInt, "a whole number").asInt(); }

    bool Flag(const char* key, bool otherwise) const
    {
        const Json::Value& flag = Member(key, &Json::Value::isBool, "true or false");
        return flag.isNull() ? otherwise : flag.asBool();
    }

    std::string Bytes(const char* key) const { return Member(key, &Json::Value::isString, "a text").asString(); }

    CString Text(const char* key, const CString& otherwise = {}) const
    {
        if (m_value[key].isNull())
            return otherwise;
        const std::string bytes = Bytes(key);
        std::wstring text(bytes.size() + 1, L'\0');
        if (!MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.c_str(), -1, text.data(),
                                 static_cast<int>(text.size())))
            Fail(key, "is not UTF-8");
        return text.c_str();
    }

    std::vector<Entry> List(const char* key) const
    {
        std::vector<Entry> entries;
        for (const Json::Value& element : Member(key, &Json::Value::isArray, "a list"))
            entries.emplace_back(element, std::string(key) + '[' + std::to_string(entries.size()) + ']');
        return entries;
    }

private:
    const Json::Value& Member(const char* key, bool (Json::Value::*isRightKind)() const, const char* kind) const
    {
        const Json::Value& member = m_value[key];
        if (!member.isNull() && !(member.*isRightKind)())
            Fail(key, std::string("must be ") + kind);
        return member;
    }

    const Json::Value& m_value;
    std::string m_place;
};

// The reader lists its findings as "* Line 1, Column 2\n  What is wrong\n"; those after the first follow from it.
std::string FirstFinding(const std::string& findings)
{
    std::istringstream lines(findings);
    std::string place;
    std::string problem;
    std::getline(lines.ignore(2), place);
    std::getline(lines >> std::ws, problem);
    return place + ": " + problem;
}

Json::Value ParseJson(const std::string& text)
{
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    Json::Value root;
    std::string findings;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &findings))
        throw std::runtime_error(FirstFinding(findings));
    return root;
}

// The entries of a list whose members all have a name and an id of their own.
std::vector<Entry> IdentifiedEntries(const Entry& root, const char* key)
{
    std::vector<Entry> entries = root.List(key);
    std::unordered_set<int> ids;
    for (const Entry& entry : entries)
    {
        entry.Require({"id", "name"});
        if (!ids.insert(entry.Int("id")).second)
            entry.Fail("id", std::to_string(entry.Int("id")) + " is used twice");
    }
    return entries;
}

CDevGroup ReadGroup(const Entry& entry)
{
    CDevGroup group;
    group.record = {.id = entry.Int("id"), .parentId = entry.Int("parent")};
    group.hasRecord = entry.Flag("record", true);
    group.name = entry.Text("name");
    return group;
}

VehicleState ReadState(const Entry& entry)
{
    const std::string state = entry.Bytes("state");
    if (state.empty() || state == "driving")
        return VehicleState::Driving;
    if (state == "parked")
        return VehicleState::Parked;
    if (state == "alarm")
        return VehicleState::Alarm;
    entry.Fail("state", R"(must be "driving", "parked" or "alarm")");
}

std::optional<Terminal> MakeTerminal(const std::string& idno, bool usable, IdnoPool& idnos)
{
    if (idno.empty())
        return std::nullopt;
    return Terminal{idnos.insert(idno).first->c_str(), usable};
}

CVehicleBase ReadVehicle(const Entry& entry, IdnoPool& idnos)
{
    CVehicleBase vehicle;
    vehicle.id = entry.Int("id");
    vehicle.group = entry.Int("group");
    vehicle.sortKey = entry.Int("sortKey");
    vehicle.name = entry.Text("name");
    vehicle.plate = entry.Text("plate", vehicle.name);
    vehicle.remark = entry.Text("remark");
    vehicle.online = entry.Flag("online", true);
    vehicle.listed = entry.Flag("listed", true);
    vehicle.matchesType = entry.Flag("matchesType", true);
    vehicle.weakSignal = entry.Flag("weakSignal", false);
    vehicle.state = ReadState(entry);
    vehicle.preferred = MakeTerminal(entry.Bytes("idno"), entry.Flag("usable", true), idnos);
    vehicle.fallback = MakeTerminal(entry.Bytes("fallbackIdno"), true, idnos);
    return vehicle;
}

Shape ReadShape(const Entry& entry, size_t fieldSize)
{
    const auto coordinates = [&](const char* key) {
        std::string list = entry.Bytes(key);
        if (list.size() > fieldSize)
            entry.Fail(key, "is longer than " + std::to_string(fieldSize) + " characters");
        return list;
    };
    return {entry.Text("name"), entry.Int("type"), coordinates("lat"), coordinates("lon")};
}
} // namespace

std::filesystem::path InstallationFolder()
{
    constexpr DWORD kLongestPath = 32'768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileName(nullptr, path.data(), kLongestPath));
    return std::filesystem::path(path).parent_path();
}

Fleet ParseFleet(const std::string& json, IdnoPool& idnos)
{
    const Json::Value document = ParseJson(json);
    const Entry root(document, "");

    Fleet fleet{.user = root.Text("user", L"admin"), .variant = root.Int("variant")};
    for (const Entry& entry : IdentifiedEntries(root, "groups"))
        fleet.groups.push_back(ReadGroup(entry));
    for (const Entry& entry : IdentifiedEntries(root, "vehicles"))
        fleet.vehicles.push_back(ReadVehicle(entry, idnos));
    for (const Entry& entry : root.List("markers"))
        fleet.markers.push_back(ReadShape(entry, sizeof(_tagGPSMapMarker::latitudes)));
    for (const Entry& entry : root.List("lines"))
        fleet.lines.push_back(ReadShape(entry, sizeof(_tagGPSMapLine::latitudes)));
    return fleet;
}

Fleet ReadFleetFile(IdnoPool& idnos)
{
    const std::filesystem::path path = InstallationFolder() / "fleet.json";
    try
    {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw std::runtime_error("the file cannot be opened");
        return ParseFleet({std::istreambuf_iterator<char>(file), {}}, idnos);
    }
    catch (const std::exception& problem)
    {
        const std::u8string name = path.u8string();
        throw std::runtime_error(std::string(name.begin(), name.end()) + ": " + problem.what());
    }
}
} // namespace haldricu
