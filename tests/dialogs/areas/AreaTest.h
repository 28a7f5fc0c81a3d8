#pragma once

#include "resources/AreasIds.h"
#include "support/CommandWindowTest.h"
#include "support/GridDriver.h"

// A command window whose host has shapes on its map.
class AreaTest : public CommandWindowTest
{
protected:
    // What SetTimeSpan makes of the times in a body.
    static constexpr const char* kBegin = R"("BTM":"300102030405")";
    static constexpr const char* kEnd = R"("ETM":"311112131415")";

    static std::string Shape(const std::string& name, int type, const std::string& latitudes,
                             const std::string& longitudes)
    {
        return R"({"name":")" + name + R"(","type":)" + std::to_string(type) + R"(,"lat":")" + latitudes
               + R"(","lon":")" + longitudes + R"("})";
    }

    static std::string Joined(const std::vector<std::string>& items)
    {
        std::string list;
        for (const std::string& item : items)
            list += (list.empty() ? "" : ",") + item;
        return list;
    }

    static std::string Repeated(const std::string& item, int count)
    {
        return Joined(std::vector<std::string>(count, item));
    }

    // The shapes serve as the markers and as the lines.
    void OpenWith(int type, const std::vector<std::string>& shapes)
    {
        host.Close();
        UseFleet(R"({"groups":[{"id":1,"name":"Depot"}],)"
                 R"("vehicles":[{"id":1,"group":1,"name":"Bus 12","idno":"013800000001"}],)"
                 R"("markers":[)"
                 + Joined(shapes) + R"(],"lines":[)" + Joined(shapes) + "]}");
        Open(type);
    }

    void SetTimeSpan()
    {
        form.Pick(IDC_AREA_BEGIN_DATE, IDC_AREA_BEGIN_TIME, {2030, 1, 0, 2, 3, 4, 5});
        form.Pick(IDC_AREA_END_DATE, IDC_AREA_END_TIME, {2031, 11, 0, 12, 13, 14, 15});
    }

    void SetEmptyTimeSpan()
    {
        SetTimeSpan();
        form.Pick(IDC_AREA_END_DATE, IDC_AREA_END_TIME, {2030, 1, 0, 2, 3, 4, 5});
    }

    // The grid of the pop-up on top.
    static GridDriver Grid() { return GridDriver(Popup().Control(IDC_AREA_GRID)); }
    static std::vector<Texts> Rows() { return Popup().RowsOf(IDC_AREA_GRID); }

    void OpenPicker() { form.Press(IDC_AREA_SELECT); }

    // Takes a shape as it is, through the editor where its picker has one.
    void Choose(int row)
    {
        OpenPicker();
        DialogDriver picker = Popup();
        Grid().ClickBox(row, 0);
        if (TopModal() != picker.window)
            Popup().Send();
        picker.Send();
    }

    // Sends, has the terminal accept, and returns the body.
    std::string SentBody()
    {
        form.Send();
        network.Succeed();
        EXPECT_EQ(CloseTip(), Say(Text::CommandSucceeded));
        return network.LastBody();
    }

    int SentNumber(const std::string& key)
    {
        const std::string body = SentBody();
        const size_t at = body.find('"' + key + "\":");
        return at != std::string::npos ? std::stoi(body.substr(at + key.size() + 3)) : -1;
    }

    static std::wstring Missing(Text label) { return Say(label) + Say(Text::MustNotBeEmpty); }

    // Without the blank that the language file puts before it, for the hint that it ends.
    static std::wstring SidesDiffer() { return L"North/South and East/West must be the same for all points."; }
};
