// The result records an endpoint makes of reply rows, read back from its
// result XML: each record's fields by number, and its Detail elements'.
#pragma once

#include "connector/TradeResult.h"
#include "connector/XMLParser.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "tests/connector/ConnectorRoundTrip.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace conntest {

struct Record {
    std::map<int, std::string> fields;
    std::vector<std::map<int, std::string>> details;
};

inline std::vector<Record> Records(CXMLParser& parser, const std::string& rows, MirrorResult* pMirror = nullptr)
{
    CTradeResult result;
    result.SetMirror(pMirror);
    EXPECT_TRUE(parser.ParseReply(ReplyOf(rows.c_str()), &result)) << rows;
    pugi::xml_document document;
    std::vector<Record> records;
    if (!document.load_string(result.GetXml().GetString()))
        return records;
    for (pugi::xpath_node node : document.select_nodes("//Records/Record")) {
        Record record;
        for (pugi::xml_attribute attribute : node.node().attributes())
            record.fields[std::atoi(attribute.name() + 1)] = attribute.value();
        for (pugi::xml_node detail : node.node().children("Detail")) {
            std::map<int, std::string> fields;
            for (pugi::xml_attribute attribute : detail.attributes())
                fields[std::atoi(attribute.name() + 1)] = attribute.value();
            record.details.push_back(fields);
        }
        records.push_back(record);
    }
    return records;
}

} // namespace conntest
