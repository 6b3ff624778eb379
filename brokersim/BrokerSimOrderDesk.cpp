/*
 * Answers the brokerage's order pages, keeps the orders of each account in memory and fills them
 * against the simulated market. Answer sorts requests by page; tables of cell positions let one
 * path, OrderReplyRow and then NewOrder or ChangeOrder, serve the home and foreign order pages
 * alike. A new order is checked, booked and tried at once, and what stays open goes on m_working,
 * which FillResting walks as market time moves on. State, open units, fills and the holdings book
 * have to change together. Orders are found by their place in the account's list, so they are
 * appended and stay put.
 */
#include "brokersim/BrokerSimOrderDesk.h"

#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimRefusals.h"
#include "brokersim/BrokerSimText.h"
#include "outside/simmarket/SimTypes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// The service's state codes for an order that works, one filled and one
// cancelled.
const char kWorking[] = "10";
const char kFilled[] = "40";
// Also the state EndOrder gives an order that is still open when its day ends.
const char kCancelled[] = "30";
// The action code of a fill.
const char kFillAction[] = "5";

// An index of -1 (the page has no such cell) and a row that is too short both give empty text, so
// callers can look up every layout field without a check of their own.
std::string Cell(const std::vector<std::string>& cells, int nIndex)
{
    return nIndex >= 0 && static_cast<size_t>(nIndex) < cells.size() ? cells[nIndex] : std::string();
}

// Digits alone: no sign, blank or point, and empty text is no number. The length is not bounded
// here; Number and the quantity check in RefusalOf bound it themselves.
bool IsNumber(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}


} // namespace

// -1 where the page has no such cell. Single pages take the account from u0,
// batch pages from each row's first cell.
struct BrokerSimOrderLayout {
    // New orders pass RefusalOf and go to NewOrder; changes and cancellations name an existing
    // order and share ChangeOrder.
    enum Kind { KindNew, KindChange, KindCancel };

    const char* page;
    Kind kind;
    // A batch sends whole rows as p1, p2 and so on, cut at '|', while a single page sends its
    // cells as p0, p1 and so on. With the account in front, a new-order batch has its cells one
    // place further right than its single page: the futures symbol is cell 3 instead of 2.
    bool bBatch;
    char prefix; // of the order numbers the page gives
    int nSymbol;
    int nSide;
    int nPrice;
    int nQuantity; // new orders: the quantity; changes: the new current quantity
    int nOID;
    int nOrderNo;
    int nTradeType; // securities: 0 and 2 count the quantity in lots of 1000
    int nPriceType;
    // The second leg's side has no field of its own: it is read from the cell right after this
    // one, nSymbol2 + 1.
    int nSymbol2;
    int nOrderType; // securities: 0 cash, 1 and 3 margin, 2 and 4 short
    int nOffset; // futures: 0 opens, 1 closes, 2 either
    int nCond; // the time in force
    // A page of the home market's brokerage: it takes only the symbols the
    // market lists of its kind, and only the codes it knows.
    bool bHome = false;
};

namespace {

// The numbers stand in the order of the struct's fields, so a new field has to go in at the same
// place in every row. For eMultiOrder.aspx they read: symbol in cell 5, side 4, price 8, quantity
// 6, trade type 2, price type 7, order type 3 and time in force 13. Rows that leave out the last
// value keep bHome false.
const BrokerSimOrderLayout kLayouts[] = {
    { "efOrder.aspx", BrokerSimOrderLayout::KindNew, false, 'F', 2, 3, 5, 6, -1, -1, -1, 4, 9, -1, 7, 8, true },
    { "efMultiOrder.aspx", BrokerSimOrderLayout::KindNew, true, 'F', 3, 4, 6, 7, -1, -1, -1, 5, 10, -1, 8, 9, true },
    { "efModifyOrder.aspx", BrokerSimOrderLayout::KindChange, false, 'F', -1, -1, 10, 6, 2, 3, -1, -1, -1, -1, -1, -1 },
    { "efMultiCancelOrder.aspx", BrokerSimOrderLayout::KindCancel, true, 'F', -1, -1, -1, -1, 2, 3, -1, -1, -1, -1, -1, -1 },
    { "eOrder.aspx", BrokerSimOrderLayout::KindNew, false, 'S', 4, 3, 7, 5, -1, -1, 1, 6, -1, 2, -1, 12, true },
    { "eMultiOrder.aspx", BrokerSimOrderLayout::KindNew, true, 'S', 5, 4, 8, 6, -1, -1, 2, 7, -1, 3, -1, 13, true },
    { "eModifyOrder.aspx", BrokerSimOrderLayout::KindChange, false, 'S', -1, -1, 13, 9, 4, 5, -1, -1, -1, -1, -1, -1 },
    { "eMultiCancelOrder.aspx", BrokerSimOrderLayout::KindCancel, true, 'S', -1, -1, -1, -1, 4, 5, -1, -1, -1, -1, -1, -1 },
};

// The codes of what the service will not take (their texts: BrokerSimRefusals).
const char kBadCell[] = "E21";
const char kBadSymbol[] = "E22";
const char kBadQuantity[] = "E23";
const char kQuantityTooLarge[] = "E24";
const char kBadPrice[] = "E25";
const char kOutsideLimits[] = "E26";
const char kNotHeld[] = "E27";
const char kBadSide[] = "E28";
const char kBadOrderType[] = "E29";
const char kBadTradeType[] = "E30";
const char kOffTickGrid[] = "E31";
const char kTooManyRows[] = "E32";
const char kBadPriceType[] = "E33";
const char kBadOffset[] = "E34";
const char kBadTimeInForce[] = "E35";
const char kNoMargin[] = "E37";
const char kNoSuchOrder[] = "E404";
const char kNoLongerWorks[] = "E409";
const char kNotYours[] = "E403";

// What a futures fill of UNITS booked, as its fill row says it: an order
// either way closed (1), opened (0) or did both (2).
std::string BookedOffset(int nOffset, long long nUnits, long long nClosed)
{
    if (nOffset == 0 || nOffset == 1)
        return std::to_string(nOffset);
    // For an either-way order of 5 contracts: 5 closed gives "1", none closed gives "0", and 3
    // closed with 2 opened gives "2".
    return nClosed >= nUnits ? "1" : nClosed == 0 ? "0" : "2";
}

// The futures transaction tax on NQTY contracts at DPRICE, whole dollars: a
// future pays its share of the contract value, an option of the premium,
// each at the market's point value of the contract.
const double kFuturesTaxRate = 0.00002;
const double kOptionsTaxRate = 0.001;

// Two futures at 20000 with a multiplier of 200 are worth 8,000,000 and pay 160; one option at a
// premium of 120 with a multiplier of 50 is worth 6,000 and pays 6. A contract the market does not
// list pays nothing.
long long ContractTax(CBrokerSimMarket& market, const std::string& contract, double dPrice, long long nQty)
{
    CBrokerSimMarket::Symbol quote;
    if (!market.Find(contract, &quote))
        return 0;
    const double dValue = dPrice * static_cast<double>(quote.nMultiplier * nQty);
    return std::llround(dValue * (quote.nKind == SIM_KIND_OPTION ? kOptionsTaxRate : kFuturesTaxRate));
}

// A batch the service takes at once; a brokerage bounds its batches too.
const size_t kMaxBatchRows = 1000;

// The securities order types (0 cash, 1 and 3 margin, 2 and 4 short, 5 the
// holdings views' sell of a margin line) and trade types (0 board lots, 1 odd
// lots after the close, 2 at the close's price, 3 odd lots in the session)
// the service knows.
// 6 covers a short position from the holdings views.
const int kMaxOrderType = 6;
// The trade types the terminal sends run past the first few (9 emerging, 11
// odd lots): any small whole number.
const int kMaxTradeType = 99;

// The attribute names differ by place: an Error element has Code and Msg, a batch row ErrCode and
// ErrMsg, a single change's row Code and CodeMsg.
std::string ErrorAttributes(const char* pszCodeName, const char* pszMsgName, const std::string& code)
{
    return BrokerSimAttribute(pszCodeName, code) + BrokerSimAttribute(pszMsgName, BrokerSimRefusalText(code));
}

// The price kinds an order names instead of a price of its own.
const int kLimitUpPriceType = 1; // 2 is limit-down
// The last of the kinds ResolveNamedPrice turns into a limit; it works on the range from 1 to 3,
// so these numbers have to stay next to each other.
const int kReferencePriceType = 3;
const int kMarketPriceType = 4;
// 5 is the market price of a market that offers it besides kind 4.
const int kMaxPriceType = 5;
const int kMaxOffset = 2;

// The service's state code of an order it refused.
const char kRefused[] = "90";

// The symbols the service knows are short Big5 texts.
const size_t kMaxSymbol = 19;

// False for bytes that are no Big5 text.
bool Big5ToUtf8(const std::string& text, std::string* pUtf8)
{
    return BrokerSimRecode("UTF-8", "BIG5", text, pUtf8);
}

// The length limit counts Big5 bytes, not characters. The recoded text itself is thrown away; the
// recoding serves to prove that the bytes are Big5.
bool IsSymbol(const std::string& text)
{
    std::string utf8;
    return !text.empty() && text.size() <= kMaxSymbol && Big5ToUtf8(text, &utf8);
}

// Read as Big5 characters where the cell is Big5, so that a second byte of
// the same value is no separator.
bool HoldsSeparator(const std::string& cell)
{
    // Bytes that do not decode as Big5 are searched as they came, so a broken cell cannot hide a
    // separator.
    std::string utf8;
    return (Big5ToUtf8(cell, &utf8) ? utf8 : cell).find_first_of("|&") != std::string::npos;
}

// A plain decimal: digits, at most one point between digits.
bool IsDecimal(const std::string& text)
{
    size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    // Text without a point gets "0" as its fraction, so "12" passes. "12." and ".5" fail because
    // one side is empty, and "1.2.3" fails because its fraction "2.3" is not all digits. A minus
    // sign fails too, so no negative price gets through.
    std::string fraction = point == std::string::npos ? std::string("0") : text.substr(point + 1);
    return IsNumber(whole) && IsNumber(fraction);
}

bool IsSmallNumberUpTo(const std::string& cell, int nMax)
{
    // At most two digits, checked before std::stoi, which would throw on empty or far too long
    // text. "007" is refused for its length although its value is small.
    if (cell.empty() || cell.size() > 2 || cell.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return std::stoi(cell) <= nMax;
}

// The side of a side cell ("1" or "B" buys, "2" or "S" sells); 0 for none.
char SideOf(const std::string& cell)
{
    // The two-letter forms that IsSide accepts, such as "MB" or "OS", give 0 here, and NewOrder
    // keeps an order of side 0 without opening units to fill.
    return cell == "1" || cell == "B" ? 'B' : cell == "2" || cell == "S" ? 'S' : 0;
}

// The side letters the connector sends: buy and sell, and their margin and
// odd-lot forms; "1" and "2" buy and sell.
bool IsSide(const std::string& cell)
{
    for (const char* pszSide : { "1", "2", "B", "S", "MB", "MS", "OB", "OS" })
        if (cell == pszSide)
            return true;
    return false;
}

// ROD, IOC and FOK, as the connector spells a futures order's.
bool IsTimeInForce(const std::string& cell)
{
    return cell == "R" || cell == "I" || cell == "F";
}

// Whether the home market's page of LAYOUT trades SYMBOL: Taiwan's shares
// and funds on the securities pages, Taiwan's futures and options on the
// futures pages.
bool IsTradedOn(CBrokerSimMarket& market, const BrokerSimOrderLayout& layout, const std::string& symbol)
{
    // The kind alone would not do: a share or a future of a foreign exchange has the same kind, so
    // the exchange has to match as well.
    CBrokerSimMarket::Symbol listed;
    if (!market.Find(symbol, &listed))
        return false;
    if (layout.prefix == 'F')
        return (listed.nKind == SIM_KIND_FUTURE || listed.nKind == SIM_KIND_OPTION) && listed.strExchange == "TAIFEX";
    return (listed.nKind == SIM_KIND_STOCK || listed.nKind == SIM_KIND_ETF)
        && (listed.strExchange == "TWSE" || listed.strExchange == "TPEx");
}

// The code of what the home market's brokerage does not take of a new
// order's codes and, with bListed, of its symbols; NULL for none.
const char* HomeRefusalOf(CBrokerSimMarket& market, const BrokerSimOrderLayout& layout,
    const std::vector<std::string>& cells, bool bListed)
{
    // An empty cell fails this test too, so on these pages the price type is required.
    if (!IsSmallNumberUpTo(Cell(cells, layout.nPriceType), kMaxPriceType))
        return kBadPriceType;
    if (layout.nOffset >= 0 && !IsSmallNumberUpTo(Cell(cells, layout.nOffset), kMaxOffset))
        return kBadOffset;
    if (layout.prefix == 'F' && !IsTimeInForce(Cell(cells, layout.nCond)))
        return kBadTimeInForce;
    // Securities layouts have no second symbol; the index -1 gives empty text and the side test
    // after it is skipped.
    const std::string symbol2 = Cell(cells, layout.nSymbol2);
    if (!symbol2.empty() && !IsSide(Cell(cells, layout.nSymbol2 + 1)))
        return kBadSide;
    // Needs the market's list, so it comes after the tests of the codes themselves, and it falls
    // away when bListed is false.
    if (bListed
        && (!IsTradedOn(market, layout, Cell(cells, layout.nSymbol))
            || (!symbol2.empty() && !IsTradedOn(market, layout, symbol2))))
        return kBadSymbol;
    return nullptr;
}

// The code of what no brokerage takes in a new order's cells, of its
// symbols only with bListed; NULL for none.
const char* RefusalOf(CBrokerSimMarket& market, const BrokerSimOrderLayout& layout, const std::vector<std::string>& cells,
    bool bListed)
{
    std::string symbol2 = Cell(cells, layout.nSymbol2);
    // Runs over every cell sent, also those the layout does not use, and before any cell is read
    // for its meaning. The position decides the code: a symbol cell gives kBadSymbol, another cell
    // kBadCell.
    for (size_t i = 0; i < cells.size(); ++i)
        if (BrokerSimHoldsControl(cells[i]))
            return static_cast<int>(i) == layout.nSymbol || static_cast<int>(i) == layout.nSymbol2 ? kBadSymbol : kBadCell;
    for (const std::string& cell : cells)
        if (HoldsSeparator(cell))
            return kBadCell;
    if (!IsSymbol(Cell(cells, layout.nSymbol)) || (!symbol2.empty() && !IsSymbol(symbol2)))
        return kBadSymbol;
    if (!IsSide(Cell(cells, layout.nSide)))
        return kBadSide;
    if (layout.nOrderType >= 0 && !IsSmallNumberUpTo(Cell(cells, layout.nOrderType), kMaxOrderType))
        return kBadOrderType;
    if (layout.nTradeType >= 0 && !IsSmallNumberUpTo(Cell(cells, layout.nTradeType), kMaxTradeType))
        return kBadTradeType;
    std::string quantity = Cell(cells, layout.nQuantity);
    // Zero in any length ("0", "000") is refused here, so the search for the first digit other
    // than 0 below is sure to find one.
    if (!IsNumber(quantity) || quantity.find_first_not_of('0') == std::string::npos)
        return kBadQuantity;
    std::string tradeType = Cell(cells, layout.nTradeType);
    // Board lots count in thousands. A layout without a trade type reads empty text here and gets
    // 1.
    long long nUnit = tradeType == "0" || tradeType == "2" ? 1000 : 1;
    // Leading zeros do not count. At most ten digits are converted, so the product with 1000
    // cannot overflow a long long. The result in shares or contracts has to fit an int: 2147483
    // board lots pass and 2147484 do not.
    if (quantity.size() - quantity.find_first_not_of('0') > 10 || std::strtoll(quantity.c_str(), nullptr, 10) * nUnit > INT_MAX)
        return kQuantityTooLarge;
    if (layout.bHome) {
        if (const char* pszRefusal = HomeRefusalOf(market, layout, cells, bListed))
            return pszRefusal;
    }
    std::string price = Cell(cells, layout.nPrice);
    // -1 stands for text that is no plain decimal and is refused below with the other bad prices.
    // A very long run of digits turns into infinity, which std::isfinite catches.
    double dPrice = IsDecimal(price) ? std::strtod(price.c_str(), nullptr) : -1;
    std::string priceType = Cell(cells, layout.nPriceType);
    // A price type other than 0 names the price, so price "0" passes with type "4" and is refused
    // with type "0". The price cell still has to be a decimal in both cases.
    bool bNamedPrice = IsNumber(priceType) && std::strtol(priceType.c_str(), nullptr, 10) != 0;
    if (!std::isfinite(dPrice) || dPrice < 0 || (dPrice == 0 && !bNamedPrice))
        return kBadPrice;
    return nullptr;
}

// Shares of a symbol the account may still sell for cash: held and bought
// today, board lots and odd shares alike, less those its sells offer.
long long CashSellable(CBrokerSimBook& book, const std::string& account, const std::string& symbol)
{
    // A sell counts from the moment it is ordered, not when it fills, so two open orders cannot
    // offer the same shares. With 3000 held, 1000 bought today and 2000 on offer in board lots,
    // plus 50 odd shares, 2050 may still be sold. A symbol the account does not hold gives 0.
    const CBrokerSimBook::Holdings holdings = book.GetHoldings(account);
    auto held = holdings.find(symbol);
    if (held == holdings.end())
        return 0;
    long long nShares = 0;
    for (CBrokerSimBook::Family family : { CBrokerSimBook::Cash, CBrokerSimBook::OddLot }) {
        const CBrokerSimBook::Quantities& q = held->second[family];
        nShares += q.nPrevious + q.nBoughtFilled - q.nSoldOrdered;
    }
    return nShares;
}

// A limit may lie a hair off the tick grid the market's own figures are on.
bool OutsideLimits(CBrokerSimMarket& market, const CBrokerSimOrderDesk::Order& order, int nDecimals)
{
    double dDown = 0;
    double dUp = 0;
    if (!market.DayLimits(order.strSymbol, order.nPlaced, &dDown, &dUp))
        return false;
    // Half a unit of the last decimal: with 2 decimals that is 0.005, so under a limit-up of 110 a
    // price of 110.004 passes and 110.01 does not. The limits are those at nPlaced, which has to
    // be set before this is called.
    const double dTolerance = 0.5 * std::pow(10.0, -nDecimals);
    return order.dLimit > dUp + dTolerance || order.dLimit < dDown - dTolerance;
}

// The names are compared exactly, and the pointer leads into a static table, so callers may keep
// it. NULL means the page takes no home-market orders.
const BrokerSimOrderLayout* LayoutOf(const std::string& page)
{
    for (const auto& layout : kLayouts)
        if (page == layout.page)
            return &layout;
    return nullptr;
}

// The foreign batches send a block per account group, each with the cells
// of a securities or a futures batch row; a cancellation's cells stand one
// further right than the home market's, after a cell of its own.
const BrokerSimOrderLayout kForeignLayouts[] = {
    { "eXMultiOrder.aspx", BrokerSimOrderLayout::KindNew, true, 'S', 5, 4, 8, 6, -1, -1, 2, 7, -1, 3, -1, 13 },
    { "eXMultiOrder.aspx", BrokerSimOrderLayout::KindNew, true, 'F', 3, 4, 6, 7, -1, -1, -1, 5, 10, -1, 8, 9 },
    { "eXMultiCancelOrder.aspx", BrokerSimOrderLayout::KindCancel, true, 'S', -1, -1, -1, -1, 5, 6, -1, -1, -1, -1, -1, -1 },
    { "eXMultiCancelOrder.aspx", BrokerSimOrderLayout::KindCancel, true, 'F', -1, -1, -1, -1, 3, 4, -1, -1, -1, -1, -1, -1 },
};

// A block's market letter picks its layout; NULL for any other letter.
const BrokerSimOrderLayout* ForeignLayoutOf(const std::string& page, const std::string& market)
{
    for (const auto& layout : kForeignLayouts)
        if (page == layout.page && market.size() == 1 && market[0] == layout.prefix)
            return &layout;
    return nullptr;
}

// At most eight digits are converted, so the value always fits an int. Empty, longer or other text
// gives the default, which is also how a cell the layout lacks gets its value.
int Number(const std::string& cell, int nDefault)
{
    return IsNumber(cell) && cell.size() < 9 ? std::atoi(cell.c_str()) : nDefault;
}

// A limit at the day's limit-up, limit-down or reference price takes that
// price; without day limits it can only be taken as a market order.
void ResolveNamedPrice(CBrokerSimMarket& market, const CBrokerSimMarket::Symbol& symbol, CBrokerSimOrderDesk::Order& order)
{
    // Other kinds keep the limit and the market flag NewOrder set. Just dLimit or bMarket changes
    // here; strPrice still shows the price as it was sent.
    const int nKind = Number(order.strPriceType, 0);
    if (nKind < kLimitUpPriceType || nKind > kReferencePriceType)
        return;
    if (nKind == kReferencePriceType && symbol.dRefPrice > 0) {
        order.dLimit = symbol.dRefPrice;
        return;
    }
    // With day limits of 90 and 110, kind 1 sets the limit to 110 and kind 2 to 90. A reference
    // price that is not above 0 gets here as well and makes a market order, as does a symbol
    // without limits.
    double dDown = 0;
    double dUp = 0;
    if (nKind != kReferencePriceType && market.DayLimits(order.strSymbol, order.nPlaced, &dDown, &dUp))
        order.dLimit = nKind == kLimitUpPriceType ? dUp : dDown;
    else
        order.bMarket = true;
}

// Margin orders and their offsets, short sales and their buy-backs, and cash
// orders, which trade board lots or odd shares by trade type.
CBrokerSimBook::Family FamilyOf(int nOrderType, bool bLots)
{
    if (nOrderType == 1 || nOrderType == 3)
        return CBrokerSimBook::Margin;
    if (nOrderType == 2 || nOrderType == 4)
        return CBrokerSimBook::Short;
    return bLots ? CBrokerSimBook::Cash : CBrokerSimBook::OddLot;
}

std::string CanAct(const CBrokerSimOrderDesk::Order& order)
{
    return order.strState == kWorking ? " CanCancel='Y' CanModify='Y'" : " CanCancel='N' CanModify='N'";
}

// The reply to a placed, changed or singly refused order. The symbol goes out under both CommID
// and StockID, so one row serves securities and futures pages. The side is echoed as it was sent,
// while the query rows cut it to one letter.
std::string OrderRow(const CBrokerSimOrderDesk::Order& order)
{
    return "<Row" + BrokerSimAttribute("OrderNo", order.strOrderNo) + BrokerSimAttribute("TDate", order.strTDate)
        + BrokerSimAttribute("OID", order.strOID) + " Mode='1'" + BrokerSimAttribute("State", order.strState)
        + BrokerSimAttribute("CommID", order.strSymbol) + BrokerSimAttribute("StockID", order.strSymbol)
        + BrokerSimAttribute("BS", order.strSide) + BrokerSimAttribute("Price", order.strPrice)
        + BrokerSimAttribute("Qoriginal", order.strOriginal) + BrokerSimAttribute("Qcurrent", order.strCurrent)
        + BrokerSimAttribute("Qmatched", order.strMatched) + BrokerSimAttribute("CreateTime", order.strCreated)
        + BrokerSimAttribute("UpdateTime", order.strUpdated) + CanAct(order) + BrokerSimAttribute("Code", order.strCode)
        + BrokerSimAttribute("CodeMsg", order.strCodeMsg) + " />";
}

// The side letter of a side cell ("1" or "B" buys, "2" or "S" sells).
std::string SideLetter(const std::string& cell)
{
    char cSide = SideOf(cell);
    return cSide != 0 ? std::string(1, cSide) : std::string();
}

// One Subrow for each recorded action, oldest first. Contract rows cut the time to its first 15
// characters: "20240102 093015123" becomes "20240102 093015". An order without actions gets no
// Detail element at all.
std::string Subrows(const CBrokerSimOrderDesk::Order& order, bool bContract)
{
    std::string rows;
    for (const auto& action : order.actions) {
        rows += "<Subrow" + BrokerSimAttribute("Action", action.strAction)
            + BrokerSimAttribute("CreateTime", bContract ? action.strTime.substr(0, 15) : action.strTime)
            + BrokerSimAttribute("Qcancel", action.strQcancel) + BrokerSimAttribute("Qcurrent", action.strQcurrent);
        // The futures list has a price of the match instead of the order's price, so it stays
        // empty for actions other than a fill.
        if (bContract)
            rows += BrokerSimAttribute("PriceMatch", action.strAction == kFillAction ? action.strPrice : std::string())
                + BrokerSimAttribute("QtyMatch", action.strQmatched);
        else
            rows += BrokerSimAttribute("Price", action.strPrice) + BrokerSimAttribute("Qmatched", action.strQmatched);
        rows += " />";
    }
    return rows.empty() ? rows : "<Detail>" + rows + "</Detail>";
}

// Qcurrent and Qnext both carry the current quantity. AvgPrice is the average FillOrder keeps over
// the fills so far, empty while there is none.
std::string StockQueryRow(const CBrokerSimOrderDesk::Order& order)
{
    return "<Row" + BrokerSimAttribute("TDate", order.strTDate) + BrokerSimAttribute("TT", order.strTradeType)
        + BrokerSimAttribute("StockID", order.strSymbol) + BrokerSimAttribute("StockName", order.strName)
        + BrokerSimAttribute("BS", SideLetter(order.strSide)) + BrokerSimAttribute("OT", order.strOrderType)
        + BrokerSimAttribute("PriceType", order.strPriceType) + BrokerSimAttribute("Price", order.strPrice)
        + BrokerSimAttribute("Qoriginal", order.strOriginal) + BrokerSimAttribute("Qcurrent", order.strCurrent)
        + BrokerSimAttribute("Qnext", order.strCurrent) + BrokerSimAttribute("Qmatched", order.strMatched)
        + BrokerSimAttribute("AvgPrice", order.strFillPrice)
        + BrokerSimAttribute("OrderNo", order.strOrderNo) + BrokerSimAttribute("OID", order.strOID)
        + BrokerSimAttribute("AID", order.strAccount) + BrokerSimAttribute("State", order.strState) + CanAct(order)
        + BrokerSimAttribute("Cond", order.strCond) + BrokerSimAttribute("CreateTime", order.strCreated)
        + BrokerSimAttribute("UpdateTime", order.strUpdated) + BrokerSimAttribute("Code", order.strCode)
        + BrokerSimAttribute("CodeMsg", order.strCodeMsg) + ">" + Subrows(order, false) + "</Row>";
}

// The counterpart of StockQueryRow for contracts, with the second leg and the offset. Times are
// cut to whole seconds, as Subrows does for contracts.
std::string FutQueryRow(const CBrokerSimOrderDesk::Order& order)
{
    return "<Row" + BrokerSimAttribute("TDate", order.strTDate) + BrokerSimAttribute("AID", order.strAccount)
        + BrokerSimAttribute("OID", order.strOID) + BrokerSimAttribute("OrderNo", order.strOrderNo)
        + BrokerSimAttribute("ProductType", order.bOption ? "1" : "0") + BrokerSimAttribute("CommID", order.strSymbol)
        + BrokerSimAttribute("CommName", order.strName) + BrokerSimAttribute("CommID2", order.strSymbol2)
        + BrokerSimAttribute("BS", SideLetter(order.strSide)) + BrokerSimAttribute("BS2", SideLetter(order.strSide2))
        + BrokerSimAttribute("PriceType", order.strPriceType) + BrokerSimAttribute("Price", order.strPrice)
        + BrokerSimAttribute("Offset", order.strOffset) + BrokerSimAttribute("Qoriginal", order.strOriginal)
        + BrokerSimAttribute("Qcurrent", order.strCurrent) + BrokerSimAttribute("Qmatched", order.strMatched)
        + BrokerSimAttribute("State", order.strState) + CanAct(order) + BrokerSimAttribute("Cond", order.strCond)
        + BrokerSimAttribute("CreateTime", order.strCreated.substr(0, 15))
        + BrokerSimAttribute("UpdateTime", order.strUpdated.substr(0, 15)) + BrokerSimAttribute("Code", order.strCode)
        + BrokerSimAttribute("CodeMsg", order.strCodeMsg) + ">" + Subrows(order, true)
        + "</Row>";
}

std::string ResultPage(const CBrokerSimMarket& market, const std::string& rows)
{
    return "<?xml version='1.0' encoding='big5' ?><Result"
        + BrokerSimAttribute("ServerTime", market.LocalTime(kBrokerSimServerTime)) + "><Data>" + rows + "</Data></Result>";
}

// A named look-up asks for one order by "1,<order number>-<trade date>".
bool ReadLookUpKey(std::string key, std::string* pOrderNo, std::string* pDate)
{
    // The key is taken by value because Answer passes the same string as key and as output. The
    // last dash divides it: "1,S0001-20240102" gives "S0001" and "20240102".
    const size_t nDash = key.rfind('-');
    if (key.compare(0, 2, "1,") != 0 || nDash == std::string::npos || nDash < 2)
        return false;
    *pOrderNo = key.substr(2, nDash - 2);
    *pDate = key.substr(nDash + 1);
    // Both outputs are written before this test, so they may have changed even when the result is
    // false.
    return !pOrderNo->empty() && IsNumber(*pDate);
}

bool IsQueryPage(const std::string& page)
{
    return page == "efMatch.aspx" || page == "eMatch.aspx" || page == "eQueryAll.aspx" || page == "efQueryAll.aspx"
        || page == "efQueryHisOrder.aspx" || page == "eQueryHisOrder.aspx" || page == "efHisMatch.aspx";
}

} // namespace

// The market cannot be copied, so the desk works on the caller's object, which has to outlive it.
// The day rule is built on the same market.
CBrokerSimOrderDesk::CBrokerSimOrderDesk(CBrokerSimMarket& market, CBrokerSimBook& book)
    : m_market(market), m_book(book), m_dayRule(market)
{
}

// The state alone does not tell: an order of an unlisted symbol, or of a side that cannot fill,
// stays in the working state with no open units. Such an order can still be cancelled but is never
// tried against the market.
bool CBrokerSimOrderDesk::IsWorking(const Order& order)
{
    return order.strState == kWorking && order.nUnits > 0;
}

// Each foreign page has a row for the letter S, so asking with "S" tests the page name alone.
// Answer tells the foreign pages the same way.
bool CBrokerSimOrderDesk::Serves(const std::string& page)
{
    return LayoutOf(page) != nullptr || IsQueryPage(page) || ForeignLayoutOf(page, "S") != nullptr;
}

std::string CBrokerSimOrderDesk::Answer(const CBrokerSimRequest& request)
{
    if (ForeignLayoutOf(request.strPage, "S") != nullptr)
        return ForeignAnswer(request);
    // These two pages also count as query pages, so they have to be caught before that test;
    // otherwise a request for past orders would get the list of one day.
    if (request.strPage == "efQueryHisOrder.aspx" || request.strPage == "eQueryHisOrder.aspx") {
        const bool bContracts = request.strPage == "efQueryHisOrder.aspx";
        std::string rows;
        for (const std::string& account : BrokerSimSplit(request.Field("u0"), ','))
            rows += PastOrdersPage(account, bContracts, request.Field("p0"), request.Field("p1"));
        return ResultPage(m_market, rows);
    }
    if (IsQueryPage(request.strPage)) {
        // The stock list's cells: the trade type, the date, a text and an
        // order number; the futures list's lack the trade type.
        const bool bContracts = request.strPage == "efQueryAll.aspx";
        std::string orderNo = request.Field(bContracts ? "p2" : "p3");
        std::string date = request.Field(bContracts ? "p0" : "p1");
        // A look-up of one order gets a page of its own shape and covers the first account named,
        // not the whole list.
        if (request.strPage == "eQueryAll.aspx" && ReadLookUpKey(orderNo, &orderNo, &date)) {
            const std::vector<std::string> accounts = BrokerSimSplit(request.Field("u0"), ',');
            return LookUpPage(accounts.empty() ? std::string() : accounts.front(), orderNo, date);
        }
        // A list of the day asks by the date its login was given, which
        // need not be the market's: only one order is asked by its date.
        if (orderNo.empty() || !IsNumber(date) || std::atoi(date.c_str()) < 19000101)
            date.clear();
        std::string rows;
        for (const std::string& account : BrokerSimSplit(request.Field("u0"), ',')) {
            if (request.strPage == "efMatch.aspx")
                rows += TodaysFillsPage(account);
            else if (request.strPage == "efHisMatch.aspx")
                rows += FillsPage(account, request.Field("p0"), request.Field("p1"));
            else if (request.strPage == "eMatch.aspx")
                rows += StockFillsPage(account);
            else
                rows += OrdersPage(account, bContracts, orderNo, date);
        }
        return ResultPage(m_market, rows);
    }
    // Foreign and query pages have returned by now, so the page has to be one of kLayouts. Serves
    // tells beforehand whether a page can be answered; another name has no layout to refer to
    // here.
    const BrokerSimOrderLayout& layout = *LayoutOf(request.strPage);
    // The Result element stays open: each return below adds either an Error or the Data and closes
    // it.
    std::string head = "<?xml version='1.0' encoding='big5' ?><Result"
        + BrokerSimAttribute("ServerTime", m_market.LocalTime(kBrokerSimServerTime)) + ">";
    // p0, p1, ... as far as they run, each found once: a batch of many rows
    // costs as much as its rows.
    std::unordered_map<std::string, const std::string*> fields;
    // emplace keeps the first of several fields with the same name. The map holds pointers into
    // the request's form, which lives longer than the map.
    for (const auto& field : request.form)
        fields.emplace(field.first, &field.second);
    auto numbered = [&fields](size_t nIndex) {
        auto found = fields.find("p" + std::to_string(nIndex));
        return found != fields.end() ? found->second : nullptr;
    };
    std::vector<std::vector<std::string>> rows;
    if (layout.bBatch) {
        // Rows are numbered from p1, and the first missing number ends the batch: p1, p2 and p4
        // give two rows. The size is tested while reading, so a batch that is too long is refused
        // whole before one of its rows is placed.
        for (size_t i = 1; const std::string* pRow = numbered(i); ++i) {
            if (rows.size() == kMaxBatchRows)
                return head + "<Error" + ErrorAttributes("Code", "Msg", kTooManyRows) + " /></Result>";
            rows.push_back(BrokerSimSplit(*pRow, '|'));
        }
    } else {
        std::vector<std::string> cells;
        for (size_t i = 0; const std::string* pCell = numbered(i); ++i)
            cells.push_back(*pCell);
        // From here on a single page is a batch of one row; just the layout tells them apart.
        rows.push_back(cells);
    }
    std::string data;
    for (const auto& cells : rows) {
        // A refused single order answers with an Error in place of the Data. Without this earlier
        // test OrderReplyRow would refuse it in the row form that batches use.
        const char* pszRefusal = layout.kind == BrokerSimOrderLayout::KindNew && !layout.bBatch
            ? RefusalOf(m_market, layout, cells, m_bTradingChecks)
            : nullptr;
        if (pszRefusal != nullptr)
            return head + "<Error" + ErrorAttributes("Code", "Msg", pszRefusal) + " /></Result>";
        // A row acts for the account it names, which the request must prove.
        if (layout.bBatch && !request.MayActFor(Cell(cells, 0))) {
            // Costs just this row. The later rows still run, and the reply keeps one row for each
            // row sent, in the same order.
            data += "<Row" + ErrorAttributes("ErrCode", "ErrMsg", kNotYours) + " />";
            continue;
        }
        data += OrderReplyRow(layout, layout.bBatch ? Cell(cells, 0) : request.Field("u0"), cells);
    }
    return head + "<Data>" + data + "</Data></Result>";
}

// Batches, foreign blocks and PlaceOrder are checked here. A row refused at this point is not
// stored and uses up no order number, unlike one that NewOrder refuses later.
std::string CBrokerSimOrderDesk::OrderReplyRow(const BrokerSimOrderLayout& layout, const std::string& account,
    const std::vector<std::string>& cells)
{
    const char* pszRefusal
        = layout.kind == BrokerSimOrderLayout::KindNew ? RefusalOf(m_market, layout, cells, m_bTradingChecks) : nullptr;
    if (pszRefusal != nullptr)
        return "<Row" + ErrorAttributes("ErrCode", "ErrMsg", pszRefusal) + " />";
    if (layout.kind == BrokerSimOrderLayout::KindNew)
        return NewOrder(layout, account, cells);
    return ChangeOrder(layout, account, cells);
}

// p0 holds an XML text: Result, then Data blocks with a market letter, then Rows with an account
// and the cells as attributes p0, p1 and so on. Text that does not parse gives a Result without
// blocks.
std::string CBrokerSimOrderDesk::ForeignAnswer(const CBrokerSimRequest& request)
{
    pugi::xml_document blocks;
    std::string data;
    size_t nRows = 0;
    if (blocks.load_string(request.Field("p0").c_str())) {
        for (pugi::xml_node group : blocks.child("Result").children("Data")) {
            const std::string market = group.attribute("mk").value();
            const BrokerSimOrderLayout* pLayout = ForeignLayoutOf(request.strPage, market);
            std::string rows;
            // A market letter without a layout skips the rows, and the block is still answered by
            // its id, with nothing in it.
            for (pugi::xml_node row = group.child("Row"); row && pLayout != nullptr; row = row.next_sibling("Row")) {
                // The account becomes cell 0, so attribute p0 is cell 1 and the row lines up with
                // the layouts. A securities symbol, cell 5, is sent as p4.
                std::vector<std::string> cells { row.attribute("aid").value() };
                for (int k = 0; row.attribute(("p" + std::to_string(k)).c_str()); ++k)
                    cells.push_back(row.attribute(("p" + std::to_string(k)).c_str()).value());
                // The bound counts the rows of all the blocks together, not of one block.
                if (++nRows > kMaxBatchRows)
                    return "<?xml version='1.0' encoding='big5' ?><Result"
                        + BrokerSimAttribute("ServerTime", m_market.LocalTime(kBrokerSimServerTime)) + "><Error"
                        + ErrorAttributes("Code", "Msg", kTooManyRows) + " /></Result>";
                rows += request.MayActFor(cells.front()) ? OrderReplyRow(*pLayout, cells.front(), cells)
                                                         : "<Row" + ErrorAttributes("ErrCode", "ErrMsg", kNotYours) + " />";
            }
            data += "<Data" + BrokerSimAttribute("id", group.attribute("id").value()) + BrokerSimAttribute("mk", market)
                + ">" + rows + "</Data>";
        }
    }
    return "<?xml version='1.0' encoding='big5' ?><Result"
        + BrokerSimAttribute("ServerTime", m_market.LocalTime(kBrokerSimServerTime)) + ">" + data + "</Result>";
}

// The page has to be a name in kLayouts, since its layout is used without a test, and the cells
// have to stand in that layout's order, with the account as cell 0 for a batch page.
std::string CBrokerSimOrderDesk::PlaceOrder(const std::string& page, const std::string& account,
    const std::vector<std::string>& cells)
{
    return OrderReplyRow(*LayoutOf(page), account, cells);
}

std::string CBrokerSimOrderDesk::NewOrder(const BrokerSimOrderLayout& layout, const std::string& account,
    const std::vector<std::string>& cells)
{
    char number[16];
    std::snprintf(number, sizeof(number), "%c%04d", layout.prefix, m_nNext);
    Order order;
    order.strOrderNo = number;
    // The counter moves on here, after the number above was written from it, so both show the same
    // value: 7 gives "S0007" and OID "7". Securities and futures share the counter, so an OID is
    // not given twice.
    order.strOID = std::to_string(m_nNext++);
    order.strTDate = m_market.LocalTime("%Y%m%d");
    order.strCreated = Stamp();
    order.strUpdated = order.strCreated;
    order.strSymbol = Cell(cells, layout.nSymbol);
    order.strSide = Cell(cells, layout.nSide);
    order.strPrice = Cell(cells, layout.nPrice);
    order.strOriginal = Cell(cells, layout.nQuantity);
    // Starts equal to the original quantity; AddAction takes the difference of the two as the
    // cancelled quantity, which is 0 at first.
    order.strCurrent = order.strOriginal;
    order.strState = kWorking;
    order.strAccount = account;
    // Decided by the page's letter, not by the symbol, and from here on it chooses the fee, the
    // tax, the kind of booking and the list the order appears in.
    order.bContract = layout.prefix == 'F';
    std::string tradeType = Cell(cells, layout.nTradeType);
    bool bLots = tradeType == "0" || tradeType == "2";
    order.family = FamilyOf(Number(Cell(cells, layout.nOrderType), 0), bLots);
    order.cSide = SideOf(order.strSide);
    order.bMarket = Number(Cell(cells, layout.nPriceType), 0) == kMarketPriceType;
    order.dLimit = std::strtod(order.strPrice.c_str(), nullptr);
    // Without an offset cell the order may open or close (2).
    order.nOffset = Number(Cell(cells, layout.nOffset), 2);
    order.strTradeType = Cell(cells, layout.nTradeType);
    order.strOrderType = Cell(cells, layout.nOrderType);
    order.strPriceType = Cell(cells, layout.nPriceType);
    order.strCond = Cell(cells, layout.nCond);
    order.strOffset = Cell(cells, layout.nOffset);
    order.strSymbol2 = Cell(cells, layout.nSymbol2);
    order.strSide2 = layout.nSymbol2 >= 0 ? Cell(cells, layout.nSymbol2 + 1) : std::string();
    // Set before the price is resolved and the limits are tested, since both ask the market for
    // this moment. nSeen starts at the same time, so FillResting counts just the trades after the
    // order came in.
    order.nPlaced = m_market.Now();
    order.nSeen = order.nPlaced;
    CBrokerSimMarket::Symbol symbol;
    // Only a two-sided order of listed symbols can fill.
    if (m_market.Find(order.strSymbol, &symbol))
        order.strName = symbol.strName;
    // Recorded before the first attempt to fill, so that the order's history begins with its
    // arrival and a fill comes after it.
    AddAction(order, "0");
    order.cSide2 = SideOf(order.strSide2);
    CBrokerSimMarket::Symbol leg2;
    // One leg is enough. A second symbol needs a contract order, a side of its own and a listing
    // in the market.
    const bool bLegs = order.strSymbol2.empty() || (order.bContract && order.cSide2 != 0 && m_market.Find(order.strSymbol2, &leg2));
    // An order that fails this test is stored and listed as working, but with no open units, so
    // nothing is booked and nothing tries to fill it.
    if (order.cSide != 0 && bLegs && m_market.Find(order.strSymbol, &symbol)) {
        order.nUnitSize = bLots && !order.bContract ? 1000 : 1;
        order.bOption = symbol.nKind == SIM_KIND_OPTION;
        order.nUnits = std::strtoll(order.strOriginal.c_str(), nullptr, 10);
        // Has to come before the tests below: they read dLimit, and they leave out the price tests
        // once bMarket is set.
        ResolveNamedPrice(m_market, symbol, order);
        // The first reason found is the one reported. Spreads skip the limit and tick tests, as
        // their limit is a net price of two legs and not a price of either. The day rule holds
        // even with the trading checks switched off; the margin comes last.
        const char* pszRefusal = nullptr;
        if (m_bTradingChecks && !order.bMarket && order.strSymbol2.empty()
            && OutsideLimits(m_market, order, symbol.nDecimals))
            pszRefusal = kOutsideLimits;
        else if (m_bTradingChecks && !order.bMarket && order.strSymbol2.empty()
            && !m_market.IsOnTickGrid(order.strSymbol, order.nPlaced, order.dLimit))
            pszRefusal = kOffTickGrid;
        else if (m_bTradingChecks && !order.bContract && order.cSide == 'S' && Number(order.strOrderType, 0) == 0
            && order.nUnits * order.nUnitSize > CashSellable(m_book, account, order.strSymbol))
            pszRefusal = kNotHeld;
        else if (const char* pszOutside = m_dayRule.Refusal(order.strSymbol))
            pszRefusal = pszOutside;
        else if (m_bTradingChecks && order.bContract && !MarginSuffices(order))
            pszRefusal = kNoMargin;
        // A refused order keeps its number and stays in the lists with its code. Its units go to 0
        // before it is stored, and it returns before anything is booked, so the holdings do not
        // know of it.
        if (pszRefusal != nullptr) {
            order.strState = kRefused;
            order.strCode = pszRefusal;
            order.strCodeMsg = BrokerSimRefusalText(pszRefusal);
            order.nUnits = 0;
            m_orders[account].push_back(order);
            Index(account, m_orders[account].size() - 1);
            if (layout.bBatch)
                return "<Row" + BrokerSimAttribute("OrderNo", order.strOrderNo) + BrokerSimAttribute("ErrCode", order.strCode)
                    + BrokerSimAttribute("ErrMsg", order.strCodeMsg) + " />";
            return OrderRow(order);
        }
        // The book counts shares, so 2 board lots are booked as 2000. This comes before the
        // attempt to fill, so that the book knows the order when its fill is booked.
        if (!order.bContract)
            m_book.Ordered(account, order.strSymbol, order.family, order.cSide, order.nUnits * order.nUnitSize);
        TryFillOnArrival(order);
    }
    // The order is stored after the attempt, so the copy already holds its fills. Index and
    // m_working note its place in the list and not its address, because the list may move when it
    // grows.
    std::vector<Order>& kept = m_orders[account];
    kept.push_back(order);
    Index(account, kept.size() - 1);
    if (IsWorking(order))
        m_working.emplace(account, kept.size() - 1);
    return OrderRow(order);
}

void CBrokerSimOrderDesk::TryFillOnArrival(Order& order)
{
    if (!order.strSymbol2.empty())
        TryFillSpread(order, order.nPlaced);
    else
        FillFromBook(order, order.nPlaced);
}

// Takes what stands in the book at nAt, level by level, up to the order's limit. Serves arriving
// orders and resting market orders; without a book the order stays as it is.
void CBrokerSimOrderDesk::FillFromBook(Order& order, LONGLONG nAt)
{
    std::vector<CBrokerSimMarket::Level> levels;
    // A buyer takes the offers and a seller the bids.
    if (!m_market.Book(order.strSymbol, nAt, order.cSide == 'B', &levels))
        return;
    const double dTolerance = 1e-6;
    // Levels come best first, so the first one beyond the limit ends the walk. A buy of 5
    // contracts at 100 against offers of 3 at 99.5 and 4 at 100 fills 3 at 99.5 and then 2 at 100.
    for (const CBrokerSimMarket::Level& level : levels) {
        const bool bInside = order.bMarket
            || (order.cSide == 'B' ? level.dPrice <= order.dLimit + dTolerance : level.dPrice >= order.dLimit - dTolerance);
        // A level's volume is in shares, an order's units may be lots: 2500 shares give 2 lots. A
        // level smaller than one unit gives 0 and ends the walk.
        const long long nUnits = std::min(order.nUnits, level.nVolume / std::max(order.nUnitSize, 1LL));
        if (order.nUnits <= 0 || !bInside || nUnits <= 0)
            return;
        FillOrder(order, level.dPrice, nUnits, nAt);
    }
}

// Looks at the market since the last call for each order still open, and ends those whose day is
// over. m_working holds places in the lists, so the orders themselves are reached through
// m_orders.
void CBrokerSimOrderDesk::FillResting()
{
    for (auto working = m_working.begin(); working != m_working.end();) {
        Order& order = m_orders[working->first][working->second];
        // Orders that filled, ended or were cancelled since are dropped here on the next walk; the
        // other methods do not touch the entry.
        if (!IsWorking(order)) {
            working = m_working.erase(working);
            continue;
        }
        ++working;
        const CBrokerSimDayRule::Look look
            = m_dayRule.LookAt(order.strSymbol, std::atol(order.strTDate.c_str()), &order.nDayEnd);
        // Just the trades after nSeen are looked at, and nSeen then moves up to this point, so one
        // trade is not counted twice for the same order.
        if (look.nUpTo > order.nSeen) {
            // A resting limit order fills with all its open units at the first trade that reached
            // its limit, at that trade's own price and time.
            double dPrice = 0;
            LONGLONG nAt = 0;
            if (!order.strSymbol2.empty())
                TryFillSpread(order, look.nUpTo);
            else if (order.bMarket)
                FillFromBook(order, look.nUpTo);
            else if (m_market.TradedThrough(
                         order.strSymbol, order.nSeen, look.nUpTo, order.cSide == 'B', order.dLimit, &dPrice, &nAt))
                FillOrder(order, dPrice, order.nUnits, nAt);
            order.nSeen = look.nUpTo;
        }
        // Tested after the look at the market, so trades up to the end of the day can still fill
        // the order first.
        if (look.bEnded && IsWorking(order))
            EndOrder(order);
    }
}

void CBrokerSimOrderDesk::EndOrder(Order& order)
{
    // AddAction usually marks an order as touched, but no action is recorded here, so this does
    // it.
    m_touched.emplace(order.strAccount, order.strOID);
    // A day the book has rolled past counts no orders any more.
    if (!order.bContract && order.strTDate == std::to_string(m_market.TradingDay()))
        m_book.Ordered(order.strAccount, order.strSymbol, order.family, order.cSide, -order.nUnits * order.nUnitSize);
    // The quantity shrinks to what filled. The units go to 0 last, as the booking above gives back
    // the open ones: 3 open lots return 3000 shares.
    order.strCurrent = order.strMatched;
    order.strState = kCancelled;
    order.nUnits = 0;
}

// Estimates the deposit for what the order would open and compares it with the account's available
// margin. It has to run after the price is resolved, since it reads dLimit and bMarket.
bool CBrokerSimOrderDesk::MarginSuffices(const Order& order)
{
    // Buying an option is let through without asking for a deposit.
    if (order.bOption && order.cSide == 'B')
        return true;
    // What the order opens: all of it, or what it does not close.
    long long nOpens = order.nUnits;
    if (order.nOffset != 0) {
        const CBrokerSimBook::Positions positions = m_book.GetPositions(order.strAccount);
        // Positions are kept by symbol and side, so the other side is what this order would close.
        // A buy of 5 against 3 held short opens 2, and the deposit is asked for those 2.
        auto other = positions.find({ order.strSymbol, order.cSide == 'B' ? 'S' : 'B' });
        nOpens -= other != positions.end() ? std::min(nOpens, other->second.nQty) : 0;
    }
    // An order that just closes needs no deposit, and without a source of margin figures the test
    // is passed.
    if (nOpens <= 0 || order.nOffset == 1 || !m_availableMargin)
        return true;
    double dPrice = order.dLimit;
    // A market order has no limit to go by, so the last trade at the time of placing stands in for
    // its price.
    if (order.bMarket || dPrice <= 0)
        m_market.LastTrade(order.strSymbol, order.nPlaced, &dPrice);
    const double dDeposit = m_book.Deposit(order.strSymbol, order.cSide, nOpens, dPrice);
    return dDeposit <= static_cast<double>(m_availableMargin(order.strAccount));
}

std::string CBrokerSimOrderDesk::Stamp(LONGLONG nAt) const
{
    const LONGLONG nWhen = nAt != 0 ? nAt : m_market.Now();
    char millis[8];
    // The remainder is made positive first, because % gives a negative one for a time before 1970:
    // -1 becomes 999. The finished stamp has 18 characters, which is what the cuts to 15 and from
    // position 9 elsewhere rely on.
    std::snprintf(millis, sizeof(millis), "%03d", static_cast<int>(((nWhen % 1000) + 1000) % 1000));
    return CBrokerSimMarket::LocalTimeOf(nWhen, "%Y%m%d %H%M%S") + millis;
}

// Copies the order as it stands, so callers change the order first and record afterwards. Also
// moves the order's update time and marks it as touched.
void CBrokerSimOrderDesk::AddAction(Order& order, const char* pszAction, LONGLONG nAt)
{
    m_touched.emplace(order.strAccount, order.strOID);
    Action action;
    action.strAction = pszAction;
    action.strTime = order.strUpdated = Stamp(nAt);
    // An order of 10 cut down to 6 shows 4 as cancelled.
    long long nCancelled = std::strtoll(order.strOriginal.c_str(), nullptr, 10)
        - std::strtoll(order.strCurrent.c_str(), nullptr, 10);
    action.strQcancel = std::to_string(nCancelled);
    action.strQcurrent = order.strCurrent;
    action.strPrice = order.strPrice;
    action.strQmatched = order.strMatched;
    order.actions.push_back(action);
}

// Fills a two-legged order whole or not at all, at the last trades of both legs at the same
// moment. If one leg has no trade yet, the order goes on waiting.
bool CBrokerSimOrderDesk::TryFillSpread(Order& order, LONGLONG nAt)
{
    double dLeg1 = 0;
    double dLeg2 = 0;
    if (!m_market.LastTrade(order.strSymbol, nAt, &dLeg1) || !m_market.LastTrade(order.strSymbol2, nAt, &dLeg2))
        return false;
    // A bought leg costs and a sold leg brings in. Buying at 20100 and selling at 20000 is a net
    // cost of 100, which fills at a limit of 100 and waits at a limit of 90.
    const double dNet = (order.cSide == 'B' ? dLeg1 : -dLeg1) + (order.cSide2 == 'B' ? dLeg2 : -dLeg2);
    if (!order.bMarket && dNet > order.dLimit + 1e-9)
        return false;
    const long long nUnits = order.nUnits;
    // FillOrder leaves the tax and the booking of a spread to this method. Its average price is
    // worked out from the net price, before the fill's own price is replaced by the first leg's
    // below.
    FillOrder(order, dNet, nUnits, nAt);
    Fill& fill = order.fills.back();
    char price[32];
    std::snprintf(price, sizeof(price), "%.4f", dLeg1);
    fill.strPrice = price;
    std::snprintf(price, sizeof(price), "%.4f", dLeg2);
    fill.strPrice2 = price;
    // Each leg pays its own tax.
    fill.strTax = std::to_string(ContractTax(m_market, order.strSymbol, dLeg1, nUnits)
        + ContractTax(m_market, order.strSymbol2, dLeg2, nUnits));
    // Fee and tax go with the first leg and are left out of the second one's call, so they are
    // booked once. Each leg is booked at its own price.
    m_book.FilledContract(order.strAccount, order.strSymbol, order.cSide, nUnits, dLeg1, order.nOffset, nAt,
        std::strtod(fill.strFee.c_str(), nullptr), std::strtod(fill.strTax.c_str(), nullptr));
    m_book.FilledContract(order.strAccount, order.strSymbol2, order.cSide2, nUnits, dLeg2, order.nOffset, nAt);
    return true;
}

// Records one fill, of a part or of all that is open: quantities and state, the fill with its
// costs, the average price, the action, and then the booking. NUNITS has to be above 0, since the
// total matched divides the average.
void CBrokerSimOrderDesk::FillOrder(Order& order, double dPrice, long long nUnits, LONGLONG nAt)
{
    const LONGLONG nWhen = nAt != 0 ? nAt : m_market.Now();
    m_touched.emplace(order.strAccount, order.strOID);
    const long long nMatched = std::strtoll(order.strMatched.c_str(), nullptr, 10) + nUnits;
    order.strMatched = std::to_string(nMatched);
    order.nUnits -= nUnits;
    // A partly filled order keeps the working state and stays in the walk of FillResting.
    if (order.nUnits <= 0)
        order.strState = kFilled;
    char price[32];
    std::snprintf(price, sizeof(price), "%.4f", dPrice);
    order.strFillDate = CBrokerSimMarket::LocalTimeOf(nWhen, "%Y%m%d");
    order.strFillTime = CBrokerSimMarket::LocalTimeOf(nWhen, "%H%M%S");
    Fill fill;
    char omid[16];
    // Fills have a counter of their own, shared by all accounts.
    std::snprintf(omid, sizeof(omid), "M%06d", m_nNextFill++);
    fill.strOMID = omid;
    fill.strOrderNo = order.strOrderNo;
    fill.strOID = order.strOID;
    fill.strDate = order.strFillDate;
    // Cuts the date and the blank off the stamp and leaves hhmmss with three digits of
    // milliseconds.
    fill.strTime = Stamp(nWhen).substr(9);
    fill.strPrice = price;
    fill.strQty = std::to_string(nUnits);
    // The broker's fee, and the tax: a securities sale's, or every futures
    // fill's (a spread's, at its legs' prices, TryFillSpread sets); whole dollars.
    const double dAmount = dPrice * static_cast<double>(nUnits * order.nUnitSize);
    // Contracts cost 50 each. Two board lots at 100 come to 200,000, so the fee is 285, and a sale
    // pays 600 in tax while a purchase pays none.
    fill.strFee = std::to_string(order.bContract ? 50LL * nUnits : std::llround(dAmount * 0.001425));
    long long nTax = 0;
    if (!order.bContract)
        nTax = order.cSide == 'S' ? std::llround(dAmount * 0.003) : 0;
    else if (order.strSymbol2.empty())
        nTax = ContractTax(m_market, order.strSymbol, dPrice, nUnits);
    fill.strTax = std::to_string(nTax);
    // The order keeps a copy, so what is set later, such as the offset or a spread's leg prices,
    // has to go to order.fills.back() and not to this variable.
    order.fills.push_back(fill);
    double dValue = 0;
    // The average is weighted by quantity over all the order's fills: 3 at 99.5 and 2 at 100 give
    // "99.7000".
    for (const Fill& each : order.fills)
        dValue += std::strtod(each.strPrice.c_str(), nullptr) * std::strtod(each.strQty.c_str(), nullptr);
    std::snprintf(price, sizeof(price), "%.4f", dValue / static_cast<double>(nMatched));
    order.strFillPrice = price;
    AddAction(order, kFillAction, nWhen);
    // AddAction wrote the order's own price; a fill's action shows the price of the fill.
    order.actions.back().strPrice = fill.strPrice;
    // A spread's legs are booked at their own prices by TryFillSpread.
    if (!order.bContract)
        m_book.Filled(order.strAccount, order.strSymbol, order.family, order.cSide, nUnits * order.nUnitSize, dPrice,
            nWhen);
    else if (order.strSymbol2.empty())
        order.fills.back().strOffset = BookedOffset(order.nOffset, nUnits,
            m_book.FilledContract(order.strAccount, order.strSymbol, order.cSide, nUnits, dPrice, order.nOffset, nWhen,
                std::strtod(fill.strFee.c_str(), nullptr), std::strtod(fill.strTax.c_str(), nullptr)));
}

std::string CBrokerSimOrderDesk::ChangeOrder(const BrokerSimOrderLayout& layout, const std::string& account,
    const std::vector<std::string>& cells)
{
    std::string orderNo = Cell(cells, layout.nOrderNo);
    // The order is looked for within this account alone, so a number of another account's order is
    // not found.
    Order* pOrder = Find(account, orderNo, Cell(cells, layout.nOID));
    // A batch row's refusal, or a single request's.
    auto refuse = [&layout](const std::string& number, const char* pszCode) {
        std::string row = "<Row" + BrokerSimAttribute("OrderNo", number);
        if (layout.bBatch)
            return row + ErrorAttributes("ErrCode", "ErrMsg", pszCode) + " />";
        return row + " Mode='1'" + ErrorAttributes("Code", "CodeMsg", pszCode) + " />";
    };
    if (pOrder == nullptr)
        return refuse(orderNo, kNoSuchOrder);
    // Goes by the state and not by IsWorking, so an order without open units can still be
    // cancelled.
    if (pOrder->strState != kWorking)
        return refuse(pOrder->strOrderNo, kNoLongerWorks);
    // A cancellation is taken at any time; a change has to pass the day rule like a new order.
    const char* pszOutside
        = layout.kind != BrokerSimOrderLayout::KindCancel ? m_dayRule.Refusal(pOrder->strSymbol) : nullptr;
    if (pszOutside != nullptr)
        return refuse(pOrder->strOrderNo, pszOutside);
    // Kept so that the booking below can work with the difference the request makes.
    long long nBefore = pOrder->nUnits;
    const std::string price = Cell(cells, layout.nPrice);
    if (layout.kind == BrokerSimOrderLayout::KindCancel) {
        // What filled stays; the rest is cancelled.
        pOrder->strCurrent = pOrder->strMatched;
        pOrder->strState = kCancelled;
        pOrder->nUnits = 0;
    } else {
        // Quantity and price change apart from each other: a cell that does not read as a number
        // leaves its value alone. An order that had no open units gets none through a new
        // quantity.
        if (IsNumber(Cell(cells, layout.nQuantity))) {
            pOrder->strCurrent = Cell(cells, layout.nQuantity);
            if (nBefore > 0)
                pOrder->nUnits = std::strtoll(pOrder->strCurrent.c_str(), nullptr, 10);
        }
        // A limit order takes a new price; the market looks at it afresh.
        if (!pOrder->bMarket && IsDecimal(price) && std::strtod(price.c_str(), nullptr) > 0) {
            pOrder->strPrice = price;
            pOrder->dLimit = std::strtod(price.c_str(), nullptr);
        }
    }
    // Only the difference is booked: from 5 open lots to 3 books -2000 shares, and cancelling 5
    // books -5000. Contracts are booked when they fill, not when they are ordered.
    if (!pOrder->bContract && pOrder->nUnits != nBefore)
        m_book.Ordered(account, pOrder->strSymbol, pOrder->family, pOrder->cSide,
            (pOrder->nUnits - nBefore) * pOrder->nUnitSize);
    AddAction(*pOrder, layout.kind == BrokerSimOrderLayout::KindCancel ? "4" : "3");
    // A changed order that works is placed anew at its price.
    if (layout.kind != BrokerSimOrderLayout::KindCancel && IsWorking(*pOrder)) {
        // Trades before the change no longer count for the order. It is still on m_working from
        // when it was placed, so it needs no new entry there.
        pOrder->nPlaced = m_market.Now();
        pOrder->nSeen = pOrder->nPlaced;
        TryFillOnArrival(*pOrder);
    }
    return OrderRow(*pOrder);
}

// Lists the fills of contract orders by the date of the fill, with both ends of the range
// included. Securities fills have their own page, since their rows carry other attributes.
std::string CBrokerSimOrderDesk::FillsPage(const std::string& account, const std::string& from,
    const std::string& to) const
{
    auto kept = m_orders.find(account);
    if (kept == m_orders.end())
        return std::string();
    std::string rows;
    for (const Order& order : kept->second) {
        if (!order.bContract)
            continue;
        for (const Fill& fill : order.fills) {
            // yyyymmdd texts order as their dates do; "0" or none is no bound.
            if ((!from.empty() && from != "0" && fill.strDate < from) || (!to.empty() && to != "0" && fill.strDate > to))
                continue;
            // A fill that knows what it booked says so; a spread's fill has no offset of its own
            // and shows the order's.
            rows += "<Row" + BrokerSimAttribute("TDate", fill.strDate) + BrokerSimAttribute("AID", account)
                + BrokerSimAttribute("ProductType", order.bOption ? "1" : "0") + BrokerSimAttribute("CommID", order.strSymbol)
                + BrokerSimAttribute("CommName", order.strName) + BrokerSimAttribute("BS", std::string(1, order.cSide))
                + BrokerSimAttribute("PriceMatch", fill.strPrice) + BrokerSimAttribute("QtyMatch", fill.strQty)
                + BrokerSimAttribute("Offset", fill.strOffset.empty() ? order.strOffset : fill.strOffset);
            if (!order.strSymbol2.empty())
                rows += BrokerSimAttribute("CommID2", order.strSymbol2) + BrokerSimAttribute("BS2", SideLetter(order.strSide2))
                    + BrokerSimAttribute("PriceMatch2", fill.strPrice2) + BrokerSimAttribute("QtyMatch2", fill.strQty);
            // The first six digits of the time are whole seconds; StockFillsPage sends the
            // milliseconds too.
            rows += BrokerSimAttribute("OrderNo", order.strOrderNo) + BrokerSimAttribute("OID", order.strOID)
                + BrokerSimAttribute("OMID", fill.strOMID) + BrokerSimAttribute("MatchTime", fill.strTime.substr(0, 6))
                + BrokerSimAttribute("Fee", fill.strFee) + BrokerSimAttribute("Tax", fill.strTax)
                + BrokerSimAttribute("Currency", "NTD") + " />";
        }
    }
    return rows;
}

std::string CBrokerSimOrderDesk::TodaysFillsPage(const std::string& account) const
{
    const std::string today = std::to_string(m_market.TradingDay());
    return FillsPage(account, today, today);
}

std::string CBrokerSimOrderDesk::StockFillsPage(const std::string& account) const
{
    auto kept = m_orders.find(account);
    if (kept == m_orders.end())
        return std::string();
    // Compared as yyyymmdd text with the date of the fill itself, not the order's.
    const std::string today = std::to_string(m_market.TradingDay());
    std::string rows;
    for (const Order& order : kept->second) {
        if (order.bContract)
            continue;
        for (const Fill& fill : order.fills)
            if (fill.strDate == today)
                rows += "<Row" + BrokerSimAttribute("TDate", fill.strDate) + BrokerSimAttribute("TT", order.strTradeType)
                    + BrokerSimAttribute("StockID", order.strSymbol) + BrokerSimAttribute("StockName", order.strName)
                    + BrokerSimAttribute("BS", std::string(1, order.cSide)) + BrokerSimAttribute("OT", order.strOrderType)
                    + BrokerSimAttribute("AID", account) + BrokerSimAttribute("OrderNo", order.strOrderNo)
                    + BrokerSimAttribute("OID", order.strOID) + BrokerSimAttribute("OMID", fill.strOMID)
                    + BrokerSimAttribute("Price", fill.strPrice) + BrokerSimAttribute("Qmatched", fill.strQty)
                    + BrokerSimAttribute("MatchTime", fill.strTime) + BrokerSimAttribute("Fee", fill.strFee)
                    + BrokerSimAttribute("Tax", fill.strTax) + " />";
    }
    return rows;
}

// Shows the orders as the last FillResting left them; asking does not itself move the market on or
// fill anything.
std::string CBrokerSimOrderDesk::OrdersPage(const std::string& account, bool bContracts, const std::string& orderNo,
    const std::string& date) const
{
    auto kept = m_orders.find(account);
    if (kept == m_orders.end())
        return std::string();
    // Without a date, the day's orders.
    const std::string day = date.empty() ? std::to_string(m_market.TradingDay()) : date;
    std::string rows;
    for (const Order& order : kept->second)
        if (order.bContract == bContracts && (orderNo.empty() || order.strOrderNo == orderNo) && order.strTDate == day)
            rows += bContracts ? FutQueryRow(order) : StockQueryRow(order);
    return rows;
}

// An order counts by the date it was placed, and both ends of the range are included. Empty text
// leaves that end open.
std::string CBrokerSimOrderDesk::PastOrdersPage(const std::string& account, bool bContracts, const std::string& from,
    const std::string& to) const
{
    auto kept = m_orders.find(account);
    if (kept == m_orders.end())
        return std::string();
    std::string rows;
    // yyyymmdd texts order as their dates do.
    for (const Order& order : kept->second)
        if (order.bContract == bContracts && (from.empty() || order.strTDate >= from)
            && (to.empty() || order.strTDate <= to))
            rows += bContracts ? FutQueryRow(order) : StockQueryRow(order);
    return rows;
}

std::string CBrokerSimOrderDesk::LookUpPage(const std::string& account, const std::string& orderNo,
    const std::string& date) const
{
    // Stands until an order with that number and date is found; the answer has the same shape
    // either way.
    std::string code = kNoSuchOrder;
    std::string message = BrokerSimRefusalText(kNoSuchOrder);
    auto kept = m_orders.find(account);
    if (kept != m_orders.end())
        for (const Order& order : kept->second)
            if (order.strOrderNo == orderNo && order.strTDate == date) {
                code = order.strCode;
                // The state texts are UTF-8 here and the page is Big5, so they are recoded. A
                // refused order keeps the text of its refusal instead.
                const char* pszState = order.strState == kFilled ? "完全成交"
                    : order.strState == kCancelled               ? "已刪單"
                                                                 : "委託中";
                message = order.strCodeMsg;
                if (order.strState != kRefused)
                    BrokerSimRecode("BIG5", "UTF-8", pszState, &message);
            }
    return "<?xml version='1.0' encoding='big5' ?><Result"
        + BrokerSimAttribute("ServerTime", m_market.LocalTime(kBrokerSimServerTime)) + "><Data"
        + BrokerSimAttribute("OrderNo", orderNo) + BrokerSimAttribute("TDate", date) + BrokerSimAttribute("Code", code)
        + BrokerSimAttribute("Msg", message) + " /></Result>";
}

CBrokerSimOrderDesk::Order* CBrokerSimOrderDesk::Find(const std::string& account, const std::string& orderNo,
    const std::string& oid)
{
    auto kept = m_orders.find(account);
    auto places = m_places.find(account);
    if (kept == m_orders.end() || places == m_places.end())
        return nullptr;
    // The later of the order of that number and the one of that OID.
    const Order* pFound = nullptr;
    size_t nFound = 0;
    // Numbers and OIDs share one map, and the letters N and O in front keep them apart. Empty text
    // is not looked up. When both are found at different places, the higher place wins.
    for (const std::string& key : { orderNo.empty() ? std::string() : "N" + orderNo, oid.empty() ? std::string() : "O" + oid }) {
        auto place = key.empty() ? places->second.end() : places->second.find(key);
        if (place != places->second.end() && (pFound == nullptr || place->second > nFound)) {
            nFound = place->second;
            pFound = &kept->second[nFound];
        }
    }
    // Points into the account's list, so it is good until the next order of that account is added.
    return pFound != nullptr ? &kept->second[nFound] : nullptr;
}

// The order has to be in the list already. The place stays right because orders are only ever
// appended; a number or OID that comes again leads to the later order.
void CBrokerSimOrderDesk::Index(const std::string& account, size_t nPlace)
{
    const Order& order = m_orders[account][nPlace];
    std::unordered_map<std::string, size_t>& places = m_places[account];
    places["N" + order.strOrderNo] = nPlace;
    places["O" + order.strOID] = nPlace;
}

// Returns a copy, so the caller can go through it while the desk goes on filling. An unknown
// account gives an empty list.
std::vector<CBrokerSimOrderDesk::Order> CBrokerSimOrderDesk::GetOrders(const std::string& account) const
{
    auto kept = m_orders.find(account);
    return kept != m_orders.end() ? kept->second : std::vector<Order>();
}
