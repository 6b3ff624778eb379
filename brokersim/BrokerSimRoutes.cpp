#include "brokersim/BrokerSimRoutes.h"

#include "brokersim/BrokerSimRequest.h"

#include <iterator>
#include <vector>

namespace {

typedef CBrokerSimRoutes R;

struct Row {
    const char* pszPath;
    R::Part part;
    R::Proof proof;
};

// Every path the peers ask. The connector posts /ts/<page>; the query
// server posts the account pages it reads (eCredit, eRtPosition, eTrans,
// efPosition, efClosedPosition) there too, with the token it makes over the
// account as the connector does. The terminal's web views ask /html/ (mu.ini's
// HtmlHost, the trade service's ExtraConfig addresses, the match report's
// account pages), and the https door serves the same table.
const Row kRows[] = {
    // The connector's pages that act for no account.
    { "/ts/check.aspx", R::PartTrade, R::ProofNone },
    { "/ts/eCASignCheck.aspx", R::PartTrade, R::ProofNone }, // the signature alone
    { "/ts/eCaveator.aspx", R::PartTrade, R::ProofNone },
    { "/ts/eCaveatorGroup.aspx", R::PartTrade, R::ProofNone },
    // The bank balance's polls, by the cookie of its first request.
    { "/ts/eHKBankBalance2.aspx", R::PartTrade, R::ProofCookie },
    // The page that holds a password.
    { "/ts/eLogin.aspx", R::PartTrade, R::ProofLogin },
    // The brokerage's home page, which checks its own headers and greets.
    { "/ts/home.htm", R::PartHome, R::ProofNone },
    // The connector's and the query server's account pages.
    { "/ts/eAccountStatusHtm.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eBankBalance.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eCAStatusCheck.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eCancelUnderwriting.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eCredit.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eCreditAll.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eCreditCheck.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eGainLoss.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eGains.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKBankBalance.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKBankID.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKCancelPreDelete.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKHisMatch.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKMatch.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKModifyOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKMultiCancelOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKMultiOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKQueryAll.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKQueryHisOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKQueryHisWithdraw.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKQueryWithdraw.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKRtPosition.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKTrans.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKWithdraw.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHKWithdrawCancel.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eHisMatch.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eIExecute.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eIOrderCancel.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eIOrderMultiCancel.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eIOrderSet.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eIQuery.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eIavg.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eIavgGains.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eIavgUnGains.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eListUnderwriting.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eMatch.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eModifyOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eMultiCancelOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eMultiOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eOrderUnderwriting.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/ePayMoney.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/ePositionList.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/ePositionlist.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eQueryAccountHtm.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eQueryAll.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eQueryHisOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eQueryTrade.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eQueryUnderwriting.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eQuota.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eRtPosition.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eRtTrans.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eTrans.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eTransMoney.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eTrans_org.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eUnGains.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eUnGains2.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eXMultiCancelOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/eXMultiOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efClosedPosition.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efCoverCall.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efEquity.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efHisEquity.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efHisMatch.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efIOrderSet.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efIQuery.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efMarginpress.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efMatch.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efModifyOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efMultiCancelOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efMultiOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efPayBankAccount.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efPosition.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efQueryAll.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efQueryHisOrder.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efQueryHisWithdraw.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efQueryMargin.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efQueryTrade.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efQueryWithdraw.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efReport3.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efTrans.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efWithdrawAmount.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efWithdrawApply.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efWithdrawBankAccount.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efWithdrawCancel.aspx", R::PartTrade, R::ProofAccount },
    { "/ts/efmergeTrans.aspx", R::PartTrade, R::ProofAccount },
    // The trade menu's brokerage pages: each checks the values it is given
    // and acts for no account.
    { "/html/brisel/list.htm", R::PartService, R::ProofNone },
    { "/html/cert/apply.htm", R::PartService, R::ProofNone },
    { "/html/purchase/apply.htm", R::PartService, R::ProofNone },
    { "/html/woj/login.htm", R::PartService, R::ProofNone },
    { "/html/woj/enter.htm", R::PartService, R::ProofNone },
    // The market's information pages and the web views' own.
    { "/html/symbol/info.htm", R::PartHtml, R::ProofNone },
    { "/html/symbol/baseinfo.htm", R::PartHtml, R::ProofNone },
    { "/html/symbol/industry.htm", R::PartHtml, R::ProofNone },
    { "/html/symbol/group.htm", R::PartHtml, R::ProofNone },
    { "/html/symbol/profile.htm", R::PartHtml, R::ProofNone },
    { "/html/symbol/page.htm", R::PartHtml, R::ProofNone },
    { "/html/tick/page.htm", R::PartHtml, R::ProofNone },
    { "/html/zulweb/muv1.aspx", R::PartHtml, R::ProofNone },
    { "/html/warrant/search.htm", R::PartHtml, R::ProofNone },
    { "/html/trade/web.htm", R::PartHtml, R::ProofNone },
    { "/html/trade/home.htm", R::PartHtml, R::ProofNone },
    { "/html/store/token.htm", R::PartHtml, R::ProofNone },
    { "/html/store/home.htm", R::PartHtml, R::ProofNone },
    { "/html/store/my.htm", R::PartHtml, R::ProofNone },
    { "/html/notice.htm", R::PartHtml, R::ProofNone },
    // The account pages of the web views: the match report's, with the
    // account's token in the query, and the quote pane's, with the signed
    // launch values.
    { "/html/report/stock.htm", R::PartHtml, R::ProofAccount },
    { "/html/report/future.htm", R::PartHtml, R::ProofAccount },
    { "/html/trade/query.htm", R::PartHtml, R::ProofLaunch },
    { "/html/trade/match.htm", R::PartHtml, R::ProofLaunch },
};

// The files folder: one row, its names looked up in the folder.
const char kFilesFolder[] = "/files/";
// Where a scripted page answers.
const char* const kScriptedFolders[] = { "/ts/", "/html/" };

} // namespace

CBrokerSimRoutes::Outcome CBrokerSimRoutes::Normalise(const std::string& target, std::string* pPath)
{
    const std::string raw = target.substr(0, target.find('?'));
    if (raw.empty() || raw[0] != '/')
        return NoPage;
    std::string decoded;
    if (!BrokerSimPercentDecode(raw, &decoded))
        return NoPage;
    for (const char c : decoded)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return BadPath;
    // Segment by segment: "." and an empty one stay (the connector asks
    // "<address>/check.aspx" of an address that ends in "/"), ".." climbs,
    // and a climb past the root is no page.
    std::vector<std::string> segments;
    size_t start = 1;
    for (;;) {
        const size_t end = decoded.find('/', start);
        const std::string segment = decoded.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment == "..") {
            if (segments.empty())
                return NoPage;
            segments.pop_back();
        } else if (segment != "." && !segment.empty()) {
            segments.push_back(segment);
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    std::string path(segments.empty() ? 1 : 0, '/');
    for (const std::string& segment : segments) {
        path += '/';
        path += segment;
    }
    pPath->swap(path);
    return Found;
}

CBrokerSimRoutes::Outcome CBrokerSimRoutes::Find(const std::string& target, Route* pRoute) const
{
    std::string path;
    if (const Outcome outcome = Normalise(target, &path); outcome != Found)
        return outcome;
    for (const Row& row : kRows) {
        if (path == row.pszPath) {
            const std::string folder = path.substr(0, path.find('/', 1) + 1);
            pRoute->strPage = row.part == PartTrade || row.part == PartHome ? path.substr(folder.size()) : path;
            pRoute->part = row.part;
            pRoute->proof = row.proof;
            return Found;
        }
    }
    if (path.compare(0, sizeof kFilesFolder - 1, kFilesFolder) == 0) {
        pRoute->strPage = path.substr(sizeof kFilesFolder - 1);
        pRoute->part = PartFiles;
        pRoute->proof = ProofNone;
        return Found;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const char* pszFolder : kScriptedFolders) {
        const std::string folder = pszFolder;
        if (path.compare(0, folder.size(), folder) == 0 && m_scripted.count(path.substr(folder.size())) != 0) {
            pRoute->strPage = path.substr(folder.size());
            pRoute->part = PartScripted;
            pRoute->proof = ProofNone;
            return Found;
        }
    }
    return NoPage;
}

void CBrokerSimRoutes::AddScripted(const std::string& page)
{
    // A page of the table keeps its row, and its proof, alone.
    for (const char* pszFolder : kScriptedFolders) {
        std::string path = pszFolder;
        path += page;
        for (const Row& row : kRows)
            if (path == row.pszPath)
                return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripted.insert(page);
}
