#include "trade/reports/ReportLayoutTags.h"

#include <map>

namespace {

typedef std::map<std::string, std::vector<std::string>> TagLists;

void Add(TagLists& lists, const std::string& strKind, std::vector<std::string> columns)
{
    std::vector<std::string> list { strKind };
    list.insert(list.end(), columns.begin(), columns.end());
    list.push_back("/" + strKind);
    lists[strKind] = std::move(list);
}

const TagLists& Lists()
{
    static const TagLists s_lists = [] {
        TagLists lists;
        Add(lists, "CMatchSortDataTime",
            { "TIME", "NO", "ID", "TYPE", "NOTE", "ASKPRICE", "ASKAMOUNT", "STATE", "BIDPRICE", "BIDAMOUNT",
                "VOLREMAIN", "PRICE", "SOURCE" });
        Add(lists, "CMatchQueryData",
            { "NO", "ID", "TYPE", "BIDAMOUNT", "BIDPRICE", "BIDTOTAL", "BIDTIME", "PRICE", "PRICEFLUCTUATION",
                "VOLUME", "SOURCE" });
        Add(lists, "CMatchTradeMergerData",
            { "NO", "ID", "TYPE", "ASKAMOUNT", "ASKPRICE", "ASKTIME", "BIDAMOUNT", "VOLREMAIN", "ADDUPAMOUNT",
                "BIDPRICE", "BIDTOTAL", "BIDTIME", "SOURCE" });
        Add(lists, "CMatchArrangeByAuthNoData",
            { "NO", "STOCK", "BSTYPE", "MATCHPRICE", "MATCHVOL", "MATCHAMOUNT", "RTPRICE" });
        Add(lists, "CMatchStatisticsByBSData", { "STOCK", "BSTYPE", "MATCHPRICE", "MATCHVOL", "MATCHAMOUNT", "RTPRICE" });
        Add(lists, "CStoreQueryData",
            { "ID", "PRICERT", "PRICECHANGERATIO", "CASHPRE", "CASHBUY", "CASHSELL", "CASHREMAINDER",
                "CASHUSABILITY", "AGENTPRE", "AGENTBUY", "AGENTSELL", "AGENTREMAINDER", "AGENTUSABILITY",
                "CERTIFICATEPRE", "CERTIFICATEBUY", "CERTIFICATESELL", "CERTIFICATEREMAINDER",
                "CERTIFICATEUSABILITY", "EQUEL" });
        Add(lists, "CFinanceQueryPreData",
            { "ID", "TYPE", "AMOUNT", "BIDDATE", "COLLATERAL", "GUARANTEE", "PREPRESERVERATIO", "PRESERVERATIO",
                "PRICE" });
        Add(lists, "CFinanceDetailPreData",
            { "ID", "TYPE", "MATCHVOL", "MATCHPRICE", "MATCHDATE", "COLLATERAL", "GUARANTEE", "PRESERVERATIO",
                "REFERPRESERVERATIO", "RTPRICE" });
        Add(lists, "CMatchFutOptQueryData",
            { "TIME", "NO", "ID", "TYPE", "EQUEL", "NOTE", "ASKPRICE", "ASKAMOUNT", "STATE", "BIDPRICE",
                "BIDAMOUNT", "VOLREMAIN", "PRICE", "SOURCE" });
        Add(lists, "CFXOPTOICollectQueryData",
            { "ASSORTMENT", "CONTRACT", "BS", "MATCHPRICE", "OI", "OIPL", "RTPRICE", "HOLDINGEARNESTMONEY",
                "ORIGINALEARNESTMONEY", "BALANCE" });
        Add(lists, "CFXOPTOIRealTimeQueryData", { "CONTRACT", "BS", "MATCHPRICE", "OI", "OIPL", "RTPRICE", "BALANCE" });
        Add(lists, "CFXOPTOIYesterdayQueryData",
            { "CONTRACT", "BS", "MATCHPRICE", "OI", "OIPL", "RTPRICE", "BALANCE" });
        Add(lists, "CFXOPTOIClassificationQueryData",
            { "ASSORTMENT", "CONTRACT", "BS", "MATCHDATE", "AUTHNO", "MATCHNO", "MATCHPRICE", "OI", "OIPL",
                "RTPRICE", "HOLDINGEARNESTMONEY", "ORIGINALEARNESTMONEY", "BALANCE" });
        Add(lists, "CFXOPTOffsetQueryData",
            { "CONTRACT", "MATCHDATE", "AUTHNO", "MATCHNO", "BS", "MATCHPRICE", "MATCHVOL", "OFFSETPL" });
        return lists;
    }();
    return s_lists;
}

}

const std::vector<std::string>& GetReportTagList(const std::string& strKind)
{
    static const std::vector<std::string> s_none;
    auto it = Lists().find(strKind);
    return it != Lists().end() ? it->second : s_none;
}

std::vector<std::string> GetReportColumnTags(const std::string& strKind)
{
    const std::vector<std::string>& list = GetReportTagList(strKind);
    if (list.size() < 2)
        return {};
    return std::vector<std::string>(list.begin() + 1, list.end() - 1);
}
