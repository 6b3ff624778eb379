// What the order requests' tests build their requests and read their
// results with.
#pragma once

#include "connector/TradeResult.h"
#include "connector/XMLParser.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace conntest {

inline CStringArray& AddRow(TSParamRows& rows, std::initializer_list<const char*> cells)
{
    CStringArray& row = rows.AddRow();
    for (const char* cell : cells)
        row.Add(cell);
    return row;
}

inline void OneAccount(TSAccountList& accounts)
{
    TSAccount account;
    account.m_strAccount = "9801234";
    account.m_strBranch = "9A95";
    account.m_strUserId = "A123456789";
    accounts.Add(account);
}

// The form at password level 2 without the time stamp: no key is needed.
inline CString Form(CXMLParser& parser, const TSAccountList* pAccounts, TSParamRows& rows, CTradeResult& result)
{
    CString body;
    EXPECT_TRUE(parser.BuildParams(2, pAccounts, NULL, &rows, &result, TRUE, body));
    return body;
}

inline CString ReplyOf(const char* rows)
{
    return CString("<?xml version='1.0' encoding='big5' ?><Result ServerTime='20230420093045'><Data>") + rows
        + "</Data></Result>";
}

inline std::string RecordsOf(const CTradeResult& result)
{
    std::string xml = result.GetXml().GetString();
    size_t begin = xml.find("<Records>");
    size_t end = xml.find("</Records>");
    return begin == std::string::npos || end == std::string::npos ? std::string() : xml.substr(begin, end + 10 - begin);
}

} // namespace conntest
