#include "resources/ControlIds.h"
#include "support/CommandWindowTest.h"

class PhoneBook : public CommandWindowTest
{
protected:
    void SetUp() override
    {
        CommandWindowTest::SetUp();
        Open(CMD_TYPE_PHONE_BOOK);
    }

    void Name(int row, const std::wstring& name) { form.Type(IDC_BOOK_NAME(row), name).Leave(); }
    bool TakesNumber(int row) const { return !form.IsReadOnly(IDC_BOOK_NUMBER(row)); }
};

// The directions are spelt out: swapped, they would bar the calls that were meant to be allowed.
TEST_F(PhoneBook, SendsTheNamedRowsInOrder)
{
    ExpectSends(0x8401, R"({"SETP":2})");

    Name(3, L"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    form.Type(IDC_BOOK_NUMBER(3), L"1234567890123456789012").Choose(IDC_BOOK_DIRECTION(3), L"Incoming/Outgoing");
    Name(2, L"调度");
    form.Type(IDC_BOOK_NUMBER(2), L"110").Choose(IDC_BOOK_DIRECTION(2), L"Outgoing");
    Name(0, L"Depot");
    form.Type(IDC_BOOK_NUMBER(0), L"0755-12");
    EXPECT_EQ(form.TextOf(IDC_BOOK_DIRECTION(0)), L"Incoming");

    ExpectSends(0x8401, R"({"PHIT":[{"Flag":1,"LIMN":"Depot","PHONE":"075512"},)"
                        "{\"Flag\":2,\"LIMN\":\"\xB5\xF7\xB6\xC8\",\"PHONE\":\"110\"},"
                        R"({"Flag":3,"LIMN":"ABCDEFGHIJKLMNOPQRST","PHONE":"12345678901234567890"}],"SETP":2})");
}

TEST_F(PhoneBook, EachActionHasItsCaptionAndValue)
{
    for (const auto& [button, caption, value] : {std::tuple{IDC_BOOK_DELETE_ALL, Text::PhoneBookDeleteAll, "0"},
                                                 {IDC_BOOK_UPDATE, Text::PhoneBookUpdate, "1"},
                                                 {IDC_BOOK_APPEND, Text::PhoneBookAppend, "2"},
                                                 {IDC_BOOK_MODIFY, Text::PhoneBookModify, "3"}})
    {
        EXPECT_EQ(form.Press(button).TextOf(button), Say(caption));
        ExpectSends(0x8401, std::string(R"({"SETP":)") + value + "}");
    }
}

TEST_F(PhoneBook, ANameNeedsANumberUnlessAllAreDeleted)
{
    Name(1, L"Ann");
    Name(3, L"Bo");
    ExpectRefused(L"Contact 2" + Say(Text::ContactNeedsNumber));

    form.Press(IDC_BOOK_DELETE_ALL);
    ExpectSends(0x8401, R"({"PHIT":[{"Flag":1,"LIMN":"Ann","PHONE":""},{"Flag":1,"LIMN":"Bo","PHONE":""}],"SETP":0})");
}

TEST_F(PhoneBook, ANameThatAnotherRowHoldsIsRefused)
{
    Name(0, L"Ann");
    Name(0, L"Ann");
    Name(1, L"ann");
    Name(2, L"Ann");
    EXPECT_EQ(TakeBalloons(), std::vector{ErrorBalloon(IDC_BOOK_NAME(2), Say(Text::DuplicateContact))});
    EXPECT_TRUE(TakesNumber(0) && TakesNumber(1));
    EXPECT_FALSE(TakesNumber(2));

    // A row that is refused a new name still holds its old one.
    Name(1, L"Ann");
    Name(3, L"ann");
    EXPECT_TRUE(TakesNumber(1));
    EXPECT_FALSE(TakesNumber(3));
}

TEST_F(PhoneBook, ChangingOrClearingANameFreesIt)
{
    Name(0, L"Ann");
    form.Type(IDC_BOOK_NUMBER(0), L"110");
    Name(0, L"Bo");
    Name(1, L"Ann");
    EXPECT_EQ(form.TextOf(IDC_BOOK_NUMBER(0)), L"110");

    Name(0, L"");
    Name(2, L"Bo");
    EXPECT_EQ(form.TextOf(IDC_BOOK_NUMBER(0)), L"");
    EXPECT_FALSE(TakesNumber(0));
    EXPECT_TRUE(TakesNumber(1) && TakesNumber(2));
}

TEST_F(PhoneBook, OnlyTheDirectionsStayEnabledDuringASend)
{
    EXPECT_EQ(form.Send().EnabledInputs(), (std::vector{IDC_BOOK_DIRECTION(0), IDC_BOOK_DIRECTION(1),
                                                        IDC_BOOK_DIRECTION(2), IDC_BOOK_DIRECTION(3)}));
}
