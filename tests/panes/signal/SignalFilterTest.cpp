/*
 * Checks which signal items pass the pane's filter, how alert texts get their numbers filled in,
 * and how an item is built from a raw message record. The filter takes its symbol facts from a set
 * of lookup functions, here backed by a small fixed table, and its rules from a settings object
 * that each case changes. The remaining tests call the text, item and time functions directly and
 * need no symbol table.
 */
#include "panes/signal/SignalFilter.h"

#include "outside/ZNProxy/ZNSignalMessage.h"

#include <gtest/gtest.h>

namespace {

struct CSymbol {
    int nExch;
    const char* pszBoard;
    long nType;
    long nUnit;
    long nAvg;
};

// The entries differ where the rules do: boards T and O on exchange 1, a unit of 100 against 1000,
// and one average volume of 0. 9999.TW and 2317.TW are left out on purpose, so they act as unknown
// symbols.
std::map<CString, CSymbol> g_symbols = {
    {"2330.TW", {1, "T", 1, 1000, 5000}},
    {"6488.TW", {1, "O", 1, 1000, 5000}},
    {"0700.HK", {7, "M", 2, 100, 900}},
    {"600000.SH", {8, "A", 1, 100, 0}},
    {"000001.SZ", {9, "B", 1, 100, 800}},
};

CSignalSymbolLookup Lookup()
{
    CSignalSymbolLookup lookup;
    // Gives a pointer into the table, or null for an unknown symbol. Each lookup below then
    // returns false and leaves its output value untouched.
    auto find = [](const CString& s) { auto it = g_symbols.find(s); return it == g_symbols.end() ? nullptr : &it->second; };
    lookup.exchange = [find](const CString& s, int& v) { auto* p = find(s); if (p) v = p->nExch; return p != nullptr; };
    lookup.board = [find](const CString& s, CString& v) { auto* p = find(s); if (p) v = p->pszBoard; return p != nullptr; };
    lookup.securityType = [find](const CString& s, long& v) { auto* p = find(s); if (p) v = p->nType; return p != nullptr; };
    // A unit of 0 counts as not found, unlike an average volume of 0, which is reported as a found
    // value.
    lookup.unit = [find](const CString& s, long& v) { auto* p = find(s); if (p) v = p->nUnit; return p != nullptr && p->nUnit; };
    lookup.averageVolume = [find](const CString& s, long& v) { auto* p = find(s); if (p) v = p->nAvg; return p != nullptr; };
    return lookup;
}

SignalItemPtr Item(const char* symbol, int market, const char* alert, int price, int volume, int base = 0)
{
    auto item = std::make_shared<CSignalItem>();
    item->m_strSymbol = symbol;
    item->m_nMarket = static_cast<int16_t>(market);
    item->m_strAlertID = alert;
    item->m_nPrice = price;
    item->m_nVolume = volume;
    item->m_nBaseVolume = base;
    return item;
}

bool Passes(CSignalFilter& filter, const CSignalModeData& settings, const SignalItemPtr& item)
{
    // Starts with a null entry so that an output the filter never wrote to cannot pass for a
    // success: the one element must be the very item that was passed in.
    SignalItemVector out{nullptr};
    filter.FilterItems(settings, {item}, out);
    return out.size() == 1 && out[0] == item;
}

CSignalCondition Condition(int market, int kind, std::vector<int> values, int index = -1)
{
    CSignalCondition condition;
    condition.nMarket = market;
    condition.nKind = kind;
    condition.bEnabled = 1;
    condition.values = std::move(values);
    // The default of -1 means that the condition belongs to no alert id.
    condition.nAlertIndex = index;
    return condition;
}

} // namespace

TEST(SignalFilter, RulesTable)
{
    struct Case {
        const char* name;
        // Changes a default settings object, so a case shows only what differs from the defaults.
        std::function<void(CSignalModeData&)> set;
        SignalItemPtr item;
        // Limits differ in how they treat equality. A price equal to its limit passes: 50 in slot
        // 4 is compared as 500, so 499 fails and 500 passes, while slot 5 compares 50 as it is. A
        // volume condition must be exceeded: with 150 percent of a base of 100, 150 fails and 151
        // passes; with a limit of 30000, 300 x 100 fails and 301 x 100 = 30100 passes.
        bool passes;
    } cases[] = {
        {"no rule", [](CSignalModeData&) {}, Item("2330.TW", 1, "AL1.TW", 1, 1), true},
        {"exchange filter, empty list", [](CSignalModeData& s) { s.SetFilterByExch(1); },
            Item("2330.TW", 1, "AL1.TW", 1, 1), false},
        {"board O without OTC", [](CSignalModeData& s) { s.SetFilterByExch(1); s.GetExchID()->Add(1); s.SetOTC(0); },
            Item("6488.TW", 1, "AL1.TW", 1, 1), false},
        {"board O with OTC", [](CSignalModeData& s) { s.SetFilterByExch(1); s.GetExchID()->Add(1); },
            Item("6488.TW", 1, "AL1.TW", 1, 1), true},
        {"HK stock type 2", [](CSignalModeData& s) { s.SetFilterByExch(1); s.GetExchID()->Add(7); s.SetHKStock(1); },
            Item("0700.HK", 7, "AL1.HK", 1, 1), true},
        {"unknown symbol fails the exchange rule", [](CSignalModeData& s) { s.SetFilterByExch(1); s.GetExchID()->Add(1); },
            Item("9999.TW", 1, "AL1.TW", 1, 1), false},
        {"watch list", [](CSignalModeData& s) { s.SetSymbolList(1); }, Item("2330.tw", 1, "AL1.TW", 1, 1), true},
        {"not on the watch list", [](CSignalModeData& s) { s.SetSymbolList(1); }, Item("2317.TW", 1, "AL1.TW", 1, 1),
            false},
        {"HK price 50 needs 500", [](CSignalModeData& s) { s.SetPriceFilter(1, 4); s.SetPriceThreshold(50, 4); },
            Item("0700.HK", 7, "AL1.HK", 499, 1), false},
        {"HK price 500", [](CSignalModeData& s) { s.SetPriceFilter(1, 4); s.SetPriceThreshold(50, 4); },
            Item("0700.HK", 7, "AL1.HK", 500, 1), true},
        {"TW price 50 needs 50", [](CSignalModeData& s) { s.SetPriceFilter(1, 5); s.SetPriceThreshold(50, 5); },
            Item("2330.TW", 1, "AL1.TW", 50, 1), true},
        {"average volume under the limit", [](CSignalModeData& s) { s.SetAvgVolFilter(1, 3); s.SetAvgVolThreshold(900, 3); },
            Item("000001.SZ", 8, "AL1.SH", 1, 1), false},
        {"average volume 0 fails", [](CSignalModeData& s) { s.SetAvgVolFilter(1, 0); },
            Item("600000.SH", 8, "AL1.SH", 1, 1), false},
        {"134 without condition, volume 0", [](CSignalModeData&) {}, Item("2330.TW", 1, "AL000134.TW", 1, 0), false},
        {"134 without condition, positive volume", [](CSignalModeData&) {}, Item("2330.TW", 1, "AL000134.TW", 1, 1),
            true},
        {"134 unknown unit", [](CSignalModeData&) {}, Item("9999.TW", 1, "AL000134.TW", 1, 5), false},
        {"135 value 150 at 1.5x", [](CSignalModeData& s) { s.SetCondition({Condition(1, 1, {150})}); },
            Item("2330.TW", 1, "AL000135.TW", 1, 150, 100), false},
        {"135 value 150 above 1.5x", [](CSignalModeData& s) { s.SetCondition({Condition(1, 1, {150})}); },
            Item("2330.TW", 1, "AL000135.TW", 1, 151, 100), true},
        {"057 value 3 is 30000: 300 x 100", [](CSignalModeData& s) { s.SetCondition({Condition(7, 0, {3})}); },
            Item("0700.HK", 7, "AL000057.HK", 1, 300), false},
        {"057 value 3 is 30000: 301 x 100", [](CSignalModeData& s) { s.SetCondition({Condition(7, 0, {3})}); },
            Item("0700.HK", 7, "AL000057.HK", 1, 301), true},
    };
    for (const Case& c : cases) {
        CSignalFilter filter(Lookup());
        // Set for all cases, but it has an effect only where SetSymbolList(1) turns the watch list
        // on. The case with 2330.tw shows that upper and lower case are treated alike.
        filter.SetSymbolFilter({"2330.TW"});
        CSignalModeData settings;
        c.set(settings);
        EXPECT_EQ(Passes(filter, settings, c.item), c.passes) << c.name;
    }
}

TEST(SignalFilter, AnEmptyInputLeavesTheOutputAndOrderIsKept)
{
    CSignalFilter filter(Lookup());
    CSignalModeData settings;
    SignalItemPtr a = Item("2330.TW", 1, "AL1.TW", 1, 1);
    SignalItemPtr b = Item("6488.TW", 1, "AL1.TW", 1, 1);
    SignalItemVector out{a};
    // With no input the filter returns without touching the output, so the old item stays.
    filter.FilterItems(settings, {}, out);
    EXPECT_EQ(out.size(), 1u);
    // With input the old content is replaced, not added to. The null entry is skipped and the rest
    // keeps its order, b before a.
    filter.FilterItems(settings, {b, nullptr, a}, out);
    EXPECT_EQ(out, (SignalItemVector{b, a}));
}

// Each "%" is read with all its digits, once: %10 is the tenth value, %12
// without a twelfth value stays, and a lone "%" too.
TEST(SignalFilter, MessagePlaceholdersAreReadWithAllTheirDigits)
{
    CSignalModeData settings;
    // New settings already hold an alert id. The list is emptied so that the indexes 0 and 1 in
    // the conditions below point at these two ids.
    settings.GetAlertID()->RemoveAll();
    settings.GetAlertID()->Add("AL000001.TW");
    settings.GetAlertID()->Add("AL000134.TW");
    // The item's alert is at index 1, so its texts take the ten values and not the 7. Each value
    // equals its position, which makes the expected texts easy to check: %3 becomes 3.
    settings.SetCondition({Condition(1, 0, {7}, 0), Condition(1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1)});
    SignalItemPtr item = Item("2330.TW", 1, "AL000134.TW", 1, 1);
    struct Case {
        const char* text;
        // In "%12 of %1%2" the first placeholder has no twelfth value and stays whole. It must not
        // be read as %1 followed by a 2, which would give 12. Positions start at 1, so %0 stays as
        // well.
        const char* expected;
    } cases[] = {{"vol > %1, x%2", "vol > 1, x2"}, {"none", "none"}, {"%10 and %1", "10 and 1"},
        {"%12 of %1%2", "%12 of 12"}, {"up 5% at %3%", "up 5% at 3%"}, {"%0%", "%0%"}};
    for (const Case& c : cases) {
        CString text = c.text;
        CSignalFilter::FormatMessage(settings, item.get(), text);
        EXPECT_STREQ(text, c.expected);
    }
    // AL000001.TW does have a condition here, with the value 7, and its text must still come back
    // unchanged.
    CString other = "%1";
    CSignalFilter::FormatMessage(settings, Item("2330.TW", 1, "AL000001.TW", 1, 1).get(), other);
    EXPECT_STREQ(other, "%1") << "only built-in alerts have placeholders";

    CString caption = "%10/%2";
    // The caption is filled from the same ten values without an item, by passing the index 1
    // directly.
    EXPECT_TRUE(settings.FormatCondition(1, caption));
    EXPECT_STREQ(caption, "10/2");
}

TEST(SignalItem, BuildsFromTheMessageLayout)
{
    ZNSignalRecord record;
    // 90061 = 25 x 3600 + 1 x 60 + 1, so the text is 25:01:01: hours run on past 24.
    record.nTime = 90061;
    record.nPrice = 1050;
    record.nVolume = 3;
    record.nTotalVolume = 9;
    // A flag of 0 is turned into 48, the character code of the digit 0.
    record.cFlag = 0;
    // The trailing blanks here and in the alert id below must be cut off, or later comparisons
    // with 2330.TW and AL000134.TW would fail.
    record.pszSymbol = "2330.TW   ";
    record.nRefPrice = 1000;
    record.nBaseVolume = 2;
    const std::vector<char> bytes = ZNMakeSignalData(9, "AL000134 ", 20260105, 25, 7, {record, record});
    // Points into bytes, which therefore has to outlive msg and the records read through it.
    const auto* msg = reinterpret_cast<const SignalCallBackData*>(bytes.data());
    EXPECT_STREQ(MakeSignalAlertID(*msg), "AL000134.TW");
    CSignalMessageHeader header;
    header.strAlertID = MakeSignalAlertID(*msg);
    header.nKind = msg->nKind;
    ASSERT_TRUE(GetSignalRecord(*msg, 1));
    // Two records have the indexes 0 and 1. An index past the end gives null, so a caller can test
    // the result before using it.
    EXPECT_FALSE(GetSignalRecord(*msg, 2));
    // A record does not carry its own number: it is the message's first number plus the record's
    // index, here 7 + 1 = 8.
    SignalItemPtr item = BuildSignalItem(header, *GetSignalRecord(*msg, 1), msg->nFirstSeq + 1);
    EXPECT_STREQ(item->m_strTime, "25:01:01");
    EXPECT_EQ(item->m_nFlag, 48);
    EXPECT_STREQ(item->m_strSymbol, "2330.TW");
    EXPECT_EQ(item->m_nSeq, 8);
    EXPECT_EQ(item->m_nPrice, 1050);
    EXPECT_EQ(item->m_nRefPrice, 1000);
    EXPECT_EQ(item->m_nBaseVolume, 2);
    EXPECT_EQ(item->m_nKind, 25);
    EXPECT_STREQ(JoinSignalAlertIDs({"A.TW", "B.HK"}), "A.TW,B.HK");
}

TEST(SignalItemTest, TimesKeepTwoDigitsAndHoursRunPastTheDay)
{
    const struct {
        int nSeconds;
        // Two digits are a minimum, not a limit, so 360000 seconds give 100:00:00. For -1 the
        // divisions round toward zero and the remainder keeps its sign, which puts the minus in
        // the seconds.
        const char* pszText;
    } times[] = {{0, "00:00:00"}, {9 * 3600 + 5 * 60 + 7, "09:05:07"}, {90061, "25:01:01"}, {359999, "99:59:59"},
        {360000, "100:00:00"}, {-1, "00:00:-1"}};
    for (const auto& t : times)
        EXPECT_STREQ(FormatSignalTime(t.nSeconds), t.pszText) << t.nSeconds;
}
