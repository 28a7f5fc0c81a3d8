#include "resources/RecorderIds.h"
#include "support/CommandWindowTest.h"

class RecorderParam : public CommandWindowTest
{
protected:
    void ExpectAllDisabledDuringASend() { EXPECT_EQ(form.Send().EnabledInputs(), std::vector<int>{}); }
};

TEST_F(RecorderParam, DriverNeedsCodeThenLicence)
{
    Open(CMD_TYPE_RECORDER_DRIVER);
    EXPECT_EQ(form.TextOf(IDC_REC_DRIVER_CODE), L"0");
    ExpectRefused(Say(Text::LicenceNumber) + Say(Text::MustNotBeEmpty));
    form.Type(IDC_REC_DRIVER_CODE, L"");
    ExpectRefused(Say(Text::DriverCode) + Say(Text::MustNotBeEmpty));

    form.Type(IDC_REC_DRIVER_CODE, L"2x567").Type(IDC_REC_LICENCE, L"44030119800101123X99");
    EXPECT_EQ(TakeBalloons(), std::vector{RangeBalloon(IDC_REC_DRIVER_CODE, L"0~255")});
    ExpectSends(0x8701, R"({"CDID":129,"GCP":"44030119800101123X","GDI":256})");
    ExpectAllDisabledDuringASend();
}

TEST_F(RecorderParam, VehicleTextsAreCutToTheirBytesBetweenCharacters)
{
    Open(CMD_TYPE_RECORDER_VEHICLE);
    ExpectSends(0x8701, R"({"CARID":"","CDID":130,"SORT":"","VIN":""})");

    form.Type(IDC_REC_VIN, L"LTM6AB3C5R01000379")
        .Type(IDC_REC_PLATE, L"中123456789文")
        .Type(IDC_REC_PLATE_CLASS, L"12345678中文字");
    const std::string zhong = "\xD6\xD0";
    const std::string wen = "\xCE\xC4";
    ExpectSends(0x8701, R"({"CARID":")" + zhong + R"(123456789","CDID":130,"SORT":"12345678)" + zhong + wen
                            + R"(","VIN":"LTM6AB3C5R0100037"})");
    ExpectAllDisabledDuringASend();
}

TEST_F(RecorderParam, ClockIsTheDayOfOnePickerAndTheTimeOfTheOther)
{
    Open(CMD_TYPE_RECORDER_CLOCK);
    form.Pick(IDC_REC_DATE, IDC_REC_DATE, {1999, 3, 0, 5, 1, 2, 3})
        .Pick(IDC_REC_TIME, IDC_REC_TIME, {2026, 7, 0, 9, 18, 9, 10});
    ExpectSends(0x8701, R"({"CDID":194,"DAY":5,"HOUR":18,"MIN":9,"MONTH":3,"SEC":10,"YEAR":1999})");
    ExpectAllDisabledDuringASend();
}

TEST_F(RecorderParam, CoefficientIsSentAsTypedAndEmptyAsZero)
{
    Open(CMD_TYPE_RECORDER_COEFFICIENT);
    EXPECT_EQ(form.TextOf(IDC_REC_COEFFICIENT), L"0");

    form.Type(IDC_REC_COEFFICIENT, L"655369").Leave();
    EXPECT_EQ(TakeBalloons(), std::vector{RangeBalloon(IDC_REC_COEFFICIENT, L"0~65535")});
    ExpectSends(0x8701, R"({"CDID":195,"FEA":65536})");

    form.Type(IDC_REC_COEFFICIENT, L"");
    ExpectSends(0x8701, R"({"CDID":195,"FEA":0})");
    ExpectAllDisabledDuringASend();
}
