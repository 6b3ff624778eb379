/*
 * Turns a requested path into an HTML page. Answer splits off the query and tries the known paths
 * in turn; a builder that returns false lets the request run on to the "Not found" page. The pages
 * about symbols share a universe and a market of one day, both made on demand by FindSymbol, so it
 * has to run before the helpers that read them. Those builders take m_mutex once at their top; the
 * helpers expect it held and must not lock it again. The account pages take their orders from the
 * desk and touch none of this.
 */
#include "brokersim/BrokerSimHtmlPages.h"

#include "brokersim/BrokerSimMoneyMarketPage.h"

#include "brokersim/BrokerSimMarket.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The quote is replaced as well because the result also goes inside href="..." attributes, which a
// bare quote would end.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The first pair of that name wins, and its value comes back as it stands in the URL, without
// percent-decoding; a missing name gives an empty text. For "a=1&s=2330.TW" and "s" the first pair
// "a=1" fails, start moves to 4, and "2330.TW" is returned. Comparing the "=" too keeps "s" from
// matching "sx=1".
std::string QueryValue(const std::string& query, const std::string& name)
{
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        std::string pair = query.substr(start, end - start);
        if (pair.compare(0, name.size() + 1, name + "=") == 0)
            return pair.substr(name.size() + 1);
        start = end + 1;
    }
    return std::string();
}

// Prices are whole numbers counted in the last decimal place: 12345 with 2 decimals is "123.45".
std::string Price(LONGLONG value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value) / std::pow(10.0, decimals));
    return text;
}

// Both heads stop inside the open title element, so whoever uses one must add the title's text and
// the closing title and head tags.
const char kHead[] = "<html><head><meta charset=\"utf-8\"><title>";
// The pages of the market's figures load again as the market moves.
const char kLiveHead[] = "<html><head><meta charset=\"utf-8\"><meta http-equiv=\"refresh\" content=\"5\"><title>";
const char kTable[] = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">";

} // namespace

// The warrant search form: its links store the criteria with the pane and
// send a list of underlying stocks, or none, to the page's quote pane.
std::string CBrokerSimHtmlPages::WarrantSearchPage()
{
    // The arguments are percent-encoded: "kind%3Dcall%3Bdays%3D90" stands for "kind=call;days=90",
    // and %2C for the comma between symbols. The "&amp;" is the plain "&" between the name and its
    // value.
    return std::string(kHead) + "權證搜尋</title></head><body><h3>權證搜尋</h3>" + kTable
        + "<tr><td><a href=\"zulext:SetNamedValue?WarrantSearch&amp;kind%3Dcall%3Bdays%3D90\">認購</a></td>"
          "<td><a href=\"zulext:SetNamedValue?WarrantSearch&amp;kind%3Dput%3Bdays%3D90\">認售</a></td></tr>"
          "<tr><td><a href=\"zulext:SetSymbolList?2330.TW%2C2317.TW%2C2454.TW\">電子權值標的</a></td>"
          "<td><a href=\"zulext:ExtraCallE?%28%E7%84%A1%29\">清除</a></td></tr></table></body></html>";
}

// The market is held by reference and has to outlive this object. Nothing is loaded here; the
// first page that needs a symbol does it.
CBrokerSimHtmlPages::CBrokerSimHtmlPages(const CBrokerSimMarket& market)
    : m_market(market)
{
}

CBrokerSimHtmlPages::~CBrokerSimHtmlPages() = default;

// True means one of the known paths answered. On false, page still holds a complete "Not found"
// document for the caller to send.
bool CBrokerSimHtmlPages::Answer(
    const std::string& path, const std::string& account, const CBrokerSimOrderDesk& desk, std::string& page)
{
    size_t mark = path.find('?');
    // Without a "?" mark is npos, and substr then takes the whole path.
    std::string file = path.substr(0, mark);
    std::string query = mark == std::string::npos ? std::string() : path.substr(mark + 1);
    // The terminal may send the symbol with its list after a "|".
    std::string symbol = QueryValue(query, "s");
    // The list mark may come plain or encoded. A find without a hit gives npos, the largest value,
    // so min picks the mark that is there, and with neither the whole text stays.
    // "2330.TW%7C2317.TW" is cut at 7, leaving "2330.TW".
    symbol = symbol.substr(0, std::min(symbol.find('|'), symbol.find("%7C")));
    if (file == "/html/symbol/info.htm" && SymbolPage(symbol, page))
        return true;
    // The page a web page shows for a symbol typed while it is in front.
    if (file == "/html/symbol/baseinfo.htm" && SymbolPage(symbol, page, "基本資料"))
        return true;
    if (file == "/html/symbol/industry.htm" && IndustryPage(symbol, page))
        return true;
    if (file == "/html/symbol/group.htm" && GroupPage(QueryValue(query, "g"), QueryValue(query, "i"), page))
        return true;
    // The caption is null for another path and for a number outside the table; either way the
    // tests below go on.
    const char* caption = file == "/html/tick/page.htm" ? TickPageCaption(QueryValue(query, "p")) : nullptr;
    if (caption != nullptr && SymbolPage(symbol, page, caption))
        return true;
    if (file == "/html/zulweb/muv1.aspx"
        && MoneyMarketFilterPage(QueryValue(query, "a"), QueryValue(query, "c"), QueryValue(query, "f"), page))
        return true;
    // The profile takes the symbol of its F10 link, its list cut off.
    std::string profile = file == "/html/symbol/profile.htm" ? QueryValue(query, "@symbolid") : symbol;
    profile = profile.substr(0, std::min(profile.find('|'), profile.find("%7C")));
    // Both paths give the same page. They differ in where the symbol comes from: "@symbolid" for
    // profile.htm, "s" for page.htm.
    if ((file == "/html/symbol/profile.htm" || file == "/html/symbol/page.htm")
        && ProfilePage(profile, QueryValue(query, "@funcid"), page))
        return true;
    if (file == "/html/warrant/search.htm") {
        page = WarrantSearchPage();
        return true;
    }
    if (file == "/html/trade/web.htm" || file == "/html/trade/home.htm") {
        page = TradePage(file == "/html/trade/web.htm" ? "網路下單" : "網路交易", query);
        return true;
    }
    if (file == "/html/trade/query.htm" || file == "/html/trade/match.htm") {
        page = SignedAccountPage(file == "/html/trade/match.htm", query, account, desk);
        return true;
    }
    // The strategy store: a token for any user token, and its pages.
    if (file == "/html/store/token.htm") {
        // The user token has to begin with the 7-character mark and carry at least one character
        // after it. A refusal is still an answered page, with Success false in its JSON.
        const bool bUser = QueryValue(query, "u").rfind("__QVC__", 0) == 0 && QueryValue(query, "u").size() > 7;
        page = bUser ? R"({"Success":true,"Result":{"token":"SIMTOKEN","home":"home.htm","logout":"logout.htm"}})"
                     : R"({"Success":false,"Result":{}})";
        return true;
    }
    if (file == "/html/store/home.htm" || file == "/html/store/my.htm") {
        page = std::string(kHead) + "雲端策略中心</title></head><body><p>雲端策略中心</p></body></html>";
        return true;
    }
    if (file == "/html/notice.htm") {
        page = std::string(kHead) + "公告</title></head><body><p><b>模擬券商公告</b></p>"
               "<p>今日為模擬交易日,委託與成交僅供練習。</p></body></html>";
        return true;
    }
    if (file == "/html/report/stock.htm") {
        page = AccountPage("證券帳務", desk.GetOrders(account));
        return true;
    }
    if (file == "/html/report/future.htm") {
        page = AccountPage("期貨帳務", desk.GetOrders(account));
        return true;
    }
    page = std::string(kHead) + "Not found</title></head><body><p>Not found</p></body></html>";
    return false;
}

// Numbers are compared as text, so "03" does not find "3". The captions are literals, so the
// returned pointer stays valid; nullptr means there is no such page.
const char* CBrokerSimHtmlPages::TickPageCaption(const std::string& number)
{
    static const struct {
        const char* number;
        const char* caption;
    } kPages[] = {{"3", "法人動態"}, {"4", "融資融券"}, {"5", "大股東"}, {"7", "財務報表"}, {"8", "行事曆"},
        {"10", "基金"}, {"11", "基本資料"}, {"12", "股利政策"}, {"13", "股本形成"}, {"14", "股價表現"},
        {"18", "評等機構"}, {"19", "價值分析"}, {"20", "獲利預估"}, {"21", "籌碼分析"}, {"39", "持股"},
        {"40", "除權息"}, {"41", "營收"}, {"55", "網頁資訊"}};
    for (const auto& entry : kPages) {
        if (number == entry.number)
            return entry.caption;
    }
    return nullptr;
}

// Under m_mutex. Returns the symbol's index in m_pMarket, or a negative number when it is unknown
// or the universe does not load. The symbol is tried as given and then with ".TW" added.
int CBrokerSimHtmlPages::FindSymbol(const std::string& symbol, LONG today)
{
    // The universe is kept only after it has loaded. A failed load leaves the pointer null, so the
    // next request tries again.
    if (m_pUniverse == nullptr) {
        auto pUniverse = std::make_unique<CSimUniverse>();
        if (!pUniverse->LoadDefault())
            return -1;
        m_pUniverse = std::move(pUniverse);
    }
    // The market of the day its clock is on, as the terminal's is.
    if (m_pMarket == nullptr || m_pMarket->GetDate() != today)
        m_pMarket = std::make_unique<CSimMarket>(*m_pUniverse, 1, today);
    // "2330" is the market's "2330.TW".
    int index = m_pMarket->Find(symbol.c_str());
    return index >= 0 ? index : m_pMarket->Find((symbol + ".TW").c_str());
}

bool CBrokerSimHtmlPages::GroupPage(const std::string& group, const std::string& item, std::string& page)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Called for what it prepares: the universe and the day's market that the loops below read.
    // The index itself is not used.
    if (FindSymbol("2330.TW", SimLocalDate(m_market.Now())) < 0)
        return false;
    for (const CSimSymbolGroup& entry : m_pUniverse->m_groups) {
        if (group != entry.m_strCode.GetString())
            continue;
        // Both codes must match exactly, and the first match makes the page. An unknown group or
        // item runs out of the loops and returns false with page untouched.
        for (const CSimGroupItem& member : entry.m_items) {
            if (item != member.m_strCode.GetString())
                continue;
            const std::string title = Escaped(entry.m_strName.GetString()) + " " + Escaped(member.m_strName.GetString());
            page = std::string(kHead) + title + "</title></head><body><h2>" + title + "</h2>" + kTable
                + "<tr><th>代碼</th><th>名稱</th></tr>";
            for (int symbol : member.m_members) {
                const CSimInstrument& stock = m_pMarket->GetInstrument(symbol);
                page += "<tr><td>" + Escaped(stock.m_strCode.GetString()) + "</td><td>"
                    + Escaped(stock.m_strName.GetString()) + "</td></tr>";
            }
            page += "</table></body></html>";
            return true;
        }
    }
    return false;
}

bool CBrokerSimHtmlPages::IndustryPage(const std::string& symbol, std::string& page)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The time is read once, so that every row shows the same moment and the date belongs to it,
    // even when midnight passes meanwhile.
    const LONGLONG now = m_market.Now();
    int index = FindSymbol(symbol, SimLocalDate(now));
    if (index < 0)
        return false;
    const CSimInstrument& instrument = m_pMarket->GetInstrument(index);
    const std::vector<std::pair<int, const CSimSectorRow*>> industries = IndustriesOf(index);
    // A symbol that belongs to no sector index has no industry page, and the request ends as not
    // found.
    if (industries.empty())
        return false;
    std::string name = Escaped(instrument.m_strName.GetString());
    page = std::string(kLiveHead) + "產業資訊 " + name + "</title></head><body><h2>產業資訊 " + name + " "
        + Escaped(instrument.m_strCode.GetString()) + "</h2>";
    // A sector index is an instrument of the market too, with its members as indices; the
    // universe's row gives the heading's name. A symbol in several sectors gets a table for each.
    for (const auto& [sector, row] : industries) {
        const CSimInstrument& industry = m_pMarket->GetInstrument(sector);
        page += "<h3>" + Escaped(row->m_strName.GetString()) + " " + Escaped(industry.m_strCode.GetString()) + "</h3>"
            + kTable + "<tr><th>代碼</th><th>名稱</th><th>成交</th><th>漲跌</th><th>成交量</th></tr>";
        for (int member : industry.m_members) {
            const CSimInstrument& stock = m_pMarket->GetInstrument(member);
            CSimBar day;
            page += "<tr><td>" + Escaped(stock.m_strCode.GetString()) + "</td><td>" + Escaped(stock.m_strName.GetString())
                + "</td>";
            // A member without a trade today and without a bar of the trading day before keeps its
            // row, with dashes for the figures.
            if (!DayAt(member, now, day))
                page += "<td>--</td><td>--</td><td>--</td></tr>";
            else
                page += "<td>" + Price(day.m_nClose, stock.m_nDecimals) + "</td><td>"
                    + Price(day.m_nClose - day.m_nRef, stock.m_nDecimals) + "</td><td>" + std::to_string(day.m_nVolume)
                    + "</td></tr>";
        }
        page += "</table>";
    }
    page += "</body></html>";
    return true;
}

bool CBrokerSimHtmlPages::SymbolPage(const std::string& symbol, std::string& page, const char* caption)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const LONGLONG now = m_market.Now();
    const LONG today = SimLocalDate(now);
    int index = FindSymbol(symbol, today);
    if (index < 0)
        return false;
    const CSimInstrument& instrument = m_pMarket->GetInstrument(index);
    // These bars end with the trading day before today; the figures of the running day appear in
    // the line of prices above the table.
    std::vector<CSimBar> bars = RecentBars(index, today);
    std::string name = Escaped(instrument.m_strName.GetString());
    std::string id = Escaped(instrument.m_strCode.GetString());
    int decimals = instrument.m_nDecimals;
    // A caption goes in front of the name in both title and heading. Without one this is the plain
    // symbol page, which also gets the links below.
    std::string heading = caption != nullptr ? std::string(caption) + " " + name : name;
    page = std::string(kLiveHead) + id + " " + heading + "</title></head><body><h2>" + heading + " " + id + "</h2>";
    if (caption == nullptr) {
        // The terminal's page calls, which it takes from this host's pages only.
        std::string target = Escaped(symbol);
        page += "<p><a href=\"zulext:AddToGroup?" + target + "\">加入自選股</a> <a href=\"zulext:InputSymbol?" + target
            + "\">看走勢</a> <a href=\"zulext:ShowSymbolMenu?" + target + "\">商品選單</a></p>";
    }
    // With no figures at all this line is left out, and the page is still shown with its table.
    if (CSimBar day; DayAt(index, now, day))
        page += std::string("<p>成交 <b>") + Price(day.m_nClose, decimals) + "</b> 漲跌 "
            + Price(day.m_nClose - day.m_nRef, decimals) + " 開盤 " + Price(day.m_nOpen, decimals) + " 最高 "
            + Price(day.m_nHigh, decimals) + " 最低 " + Price(day.m_nLow, decimals) + " 成交量 "
            + std::to_string(day.m_nVolume) + "</p>";
    page += BarTable(bars, decimals) + "</body></html>";
    return true;
}

// The industries are the sector indices: the one asked for, or those whose members the symbol is among.
std::vector<std::pair<int, const CSimSectorRow*>> CBrokerSimHtmlPages::IndustriesOf(int index) const
{
    const CSimInstrument& instrument = m_pMarket->GetInstrument(index);
    std::vector<std::pair<int, const CSimSectorRow*>> industries;
    // The pointers returned lead into the universe's own sector rows. They stay good because
    // FindSymbol does not replace a universe once it has loaded.
    for (const CSimSectorRow& row : m_pUniverse->m_sectors) {
        int sector = m_pMarket->Find(row.m_strCode);
        if (sector < 0)
            continue;
        // An index marks its members by a tag they carry. An index with an empty tag can match
        // just itself, as otherwise an empty tag on a symbol would count as membership.
        const CString& tag = m_pMarket->GetInstrument(sector).m_strMemberTag;
        if (sector == index
            || (!tag.IsEmpty() && std::find(instrument.m_tags.begin(), instrument.m_tags.end(), tag) != instrument.m_tags.end()))
            industries.emplace_back(sector, &row);
    }
    return industries;
}

// Under m_mutex, after FindSymbol. Fills bar with today's trading up to NOW, or, when nothing has
// traded yet or today is no trading day, with the daily bar of the trading day before. False when
// that bar is missing too.
bool CBrokerSimHtmlPages::DayAt(int index, LONGLONG now, CSimBar& bar)
{
    const LONG today = SimLocalDate(now);
    bar = CSimBar();
    const std::shared_ptr<const CSimDay> day = SimIsTradingDay(today) ? m_pMarket->GetDay(index, today) : nullptr;
    // The loop stops at the first tick later than NOW, which relies on the ticks being in order of
    // time. Ticks of 100, 103 and 99 with volumes 5, 2 and 1, the last still to come, give open
    // 100, high 103, low 100, close 103 and volume 7.
    for (size_t i = 0; day != nullptr && i < day->m_ticks.size() && day->m_ticks[i].m_nTime <= now; ++i) {
        const CSimTick& tick = day->m_ticks[i];
        // The first tick sets all three prices; a low left at 0 would stay the lowest for the
        // whole day.
        if (i == 0)
            bar.m_nOpen = bar.m_nHigh = bar.m_nLow = tick.m_nPrice;
        bar.m_nHigh = std::max(bar.m_nHigh, tick.m_nPrice);
        bar.m_nLow = std::min(bar.m_nLow, tick.m_nPrice);
        bar.m_nClose = tick.m_nPrice;
        bar.m_nVolume += tick.m_nVolume;
    }
    // An open price other than 0 means that at least one tick was taken, so day is not null here.
    // The reference price comes from the day's daily bar, and callers subtract it from the close
    // to show the change.
    if (bar.m_nOpen != 0) {
        bar.m_nDate = today;
        bar.m_nRef = day->m_daily.m_nRef;
        return true;
    }
    std::vector<CSimBar> bars;
    const LONG last = SimPrevTradingDay(today);
    m_pMarket->GetDailyBars(index, last, last, bars);
    if (bars.empty())
        return false;
    bar = bars.back();
    // This bar brings its own reference price, so the change shown is that earlier day's.
    return true;
}

// Under m_mutex, after FindSymbol. Gives up to 20 daily bars, oldest first, today's not among
// them.
std::vector<CSimBar> CBrokerSimHtmlPages::RecentBars(int index, LONG today) const
{
    std::vector<CSimBar> bars;
    LONG from = today;
    for (int i = 0; i < 30; ++i)
        from = SimPrevTradingDay(from);
    // The range runs from the 30th trading day back to the one before today, so up to 10 days
    // without a bar still leave 20.
    m_pMarket->GetDailyBars(index, from, SimPrevTradingDay(today), bars);
    // Surplus bars go from the front, the oldest ones: of 30, the first 10. With fewer than 20,
    // end() - 20 would point before the beginning, hence the test.
    if (bars.size() > 20)
        bars.erase(bars.begin(), bars.end() - 20);
    return bars;
}

std::string CBrokerSimHtmlPages::BarTable(const std::vector<CSimBar>& bars, int decimals)
{
    std::string table = std::string("<h3>近20日</h3>") + kTable
        + "<tr><th>日期</th><th>開盤</th><th>最高</th><th>最低</th><th>收盤</th><th>成交量</th></tr>";
    // Walked backwards to put the newest day on top. With no bars the table is just its heading
    // row.
    for (auto it = bars.rbegin(); it != bars.rend(); ++it)
        table += "<tr><td>" + std::to_string(it->m_nDate) + "</td><td>" + Price(it->m_nOpen, decimals) + "</td><td>"
            + Price(it->m_nHigh, decimals) + "</td><td>" + Price(it->m_nLow, decimals) + "</td><td>"
            + Price(it->m_nClose, decimals) + "</td><td>" + std::to_string(it->m_nVolume) + "</td></tr>";
    return table + "</table>";
}

// A company profile: its name, industry and capital, one of three sections
// by "@funcid" with a link to each, and the 20 days before today.
bool CBrokerSimHtmlPages::ProfilePage(const std::string& symbol, const std::string& func, std::string& page)
{
    static const char* const kSections[] = {"基本資料", "財務概況", "股利政策"};
    std::lock_guard<std::mutex> lock(m_mutex);
    LONG today = SimLocalDate(m_market.Now());
    int index = FindSymbol(symbol, today);
    // Indices and other kinds that are not stocks have no profile, so they are refused like an
    // unknown symbol.
    if (index < 0 || m_pMarket->GetInstrument(index).m_nKind != SIM_KIND_STOCK)
        return false;
    const CSimInstrument& stock = m_pMarket->GetInstrument(index);
    // atoi gives 0 for an empty or non-numeric text, and whatever lies outside 1 to 3 becomes
    // section 1. This also keeps section - 1 within kSections.
    int section = std::atoi(func.c_str());
    if (section < 1 || section > 3)
        section = 1;
    const std::string name = Escaped(stock.m_strName.GetString());
    const std::string id = Escaped(stock.m_strCode.GetString());
    page = std::string(kHead) + id + " 公司資料</title></head><body><h2>" + name + " " + id + "</h2><p>";
    // The links carry the symbol as it was asked for, not the market's code, and come back through
    // Answer with another "@funcid".
    for (int i = 1; i <= 3; ++i)
        page += "<a href=\"profile.htm?@symbolid=" + Escaped(symbol) + "&amp;@funcid=" + std::to_string(i) + "\">"
            + kSections[i - 1] + "</a> ";
    // Millions of shares at the par value of 10, in hundreds of millions.
    char capital[32];
    // 2593 million shares at 10 are 25930 million, or 259.3 hundred millions, which is what
    // dividing by 10 gives directly.
    std::snprintf(capital, sizeof capital, "%.1f", stock.m_dShares / 10);
    const std::string industry = Escaped(m_pMarket->IndustryOf(index).GetString());
    page += std::string("</p><h3>") + kSections[section - 1] + "</h3>" + kTable + "<tr><td>產業</td><td>"
        + industry + "</td></tr><tr><td>股本(億)</td><td>" + capital
        + "</td></tr></table>" + BarTable(RecentBars(index, today), stock.m_nDecimals) + "</body></html>";
    return true;
}

// The order's cells are texts already formatted by the desk and are escaped here; title goes in as
// it is, so it must be plain text of our own. The colspan of the empty row equals the number of
// heading cells.
std::string CBrokerSimHtmlPages::AccountPage(const char* title, const std::vector<CBrokerSimOrderDesk::Order>& orders)
{
    std::string page = std::string(kHead) + title + "</title></head><body><h2>" + title + "</h2>" + kTable
        + "<tr><th>委託書號</th><th>商品</th><th>買賣</th><th>價格</th><th>委託量</th><th>有效量</th><th>狀態</th></tr>";
    for (const auto& order : orders)
        page += "<tr><td>" + Escaped(order.strOrderNo) + "</td><td>" + Escaped(order.strSymbol) + "</td><td>"
            + Escaped(order.strSide) + "</td><td>" + Escaped(order.strPrice) + "</td><td>" + Escaped(order.strOriginal)
            + "</td><td>" + Escaped(order.strCurrent) + "</td><td>" + Escaped(order.strState) + "</td></tr>";
    if (orders.empty())
        page += "<tr><td colspan=\"7\">無委託</td></tr>";
    page += "</table></body></html>";
    return page;
}

// The page must be asked for with the item that belongs to it, "2" for fills and "1" for orders,
// and with an account. Otherwise a login notice comes back, which Answer still counts as an
// answered page.
std::string CBrokerSimHtmlPages::SignedAccountPage(
    bool bFills, const std::string& query, const std::string& account, const CBrokerSimOrderDesk& desk)
{
    if (account.empty() || QueryValue(query, "item") != (bFills ? "2" : "1"))
        return std::string(kHead) + "登入失敗</title></head><body><p>登入資料不完整,請重新登入。</p></body></html>";
    std::vector<CBrokerSimOrderDesk::Order> orders = desk.GetOrders(account);
    // Orders whose matched quantity is the text "0" have no fill to show. They are removed from
    // this local list, and the desk keeps its own.
    if (bFills)
        std::erase_if(orders, [](const CBrokerSimOrderDesk::Order& order) { return order.strMatched == "0"; });
    return AccountPage(bFills ? "成交回報" : "委託查詢", orders);
}

std::string CBrokerSimHtmlPages::TradePage(const char* title, const std::string& query)
{
    // The signed values c and e prove the request; they are not shown.
    std::string page = std::string(kHead) + title + "</title></head><body><h2>" + title + "</h2>" + kTable
        + "<tr><th>參數</th><th>值</th></tr>";
    // A parameter missing from the query still gets its row, with an empty value. Values are shown
    // as sent, percent signs included.
    for (const char* name : {"a", "b", "d", "f", "g", "h", "i"})
        page += std::string("<tr><td>") + name + "</td><td>" + Escaped(QueryValue(query, name)) + "</td></tr>";
    page += "</table></body></html>";
    return page;
}
