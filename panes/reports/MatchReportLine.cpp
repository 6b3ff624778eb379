/*
 * Turns a fixed-position report text into the numbers and display texts of one line. Each parser
 * cuts fields by offset, stores the raw numbers, then calls the Set helpers, which build texts
 * from members already stored; that makes the order of the steps matter. Date and symbol must be
 * in place before SetMarks, and the quantity before SetQtyText. The securities and futures parsers
 * share the helpers but have different offsets, and the spread parser folds two legs into one name
 * and one price.
 */
#include "panes/reports/MatchReportLine.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The kind code of the futures and options lot kind.
const int kKindFutOpt = 88;

// The symbol-table values of a symbol's price limits and their date.
const int kLimitDate = 169;
const int kLimitUp = 170;
const int kLimitDown = 171;

const UINT IDS_MATCH_MARKETPRICE = 37229;
const UINT IDS_MATCH_KIND_CASH = 47456;
const UINT IDS_MATCH_KIND_FUTOPT = 47457;
const UINT IDS_MATCH_KIND_SHORT = 47458;
const UINT IDS_MATCH_KIND_MARGIN = 47459;
const UINT IDS_MATCH_POSITION_OPEN = 47461;
const UINT IDS_MATCH_SIDE_FUTOPT_BUY = 47471;
const UINT IDS_MATCH_SIDE_BUY = 47473;
const UINT IDS_MATCH_CONDITION_STOCK = 47475;
const UINT IDS_MATCH_CONDITION_FOK = 47478;
const UINT IDS_MATCH_LEG_BUY = 47481;

// A field of a fixed text read as if the text were padded with zero bytes.
std::string Field(const char* pszText, int nOffset, int nLength)
{
    // The scan stops at the end of the field, so a text that ends early is never read past its
    // terminator. A text ending before the offset gives an empty field, and one ending inside it
    // gives the part that is there.
    const size_t nText = strnlen(pszText, static_cast<size_t>(nOffset + nLength));
    if (nText <= static_cast<size_t>(nOffset))
        return std::string();
    return std::string(pszText + nOffset, std::min(nText - nOffset, static_cast<size_t>(nLength)));
}

int Number(const char* pszText, int nOffset, int nLength)
{
    // A blank or absent field counts as 0, and digits before a stray character still count.
    return std::atoi(Field(pszText, nOffset, nLength).c_str());
}

char Char(const char* pszText, int nOffset)
{
    const std::string field = Field(pszText, nOffset, 1);
    return field.empty() ? '\0' : field[0];
}

// The symbol as the quote service names it; FALSE when there is none.
BOOL ConvertSymbol(const std::string& strField, BOOL bFutOpt, CString& strSymbol)
{
    CString text(strField.c_str());
    text.Trim();
    if (text.IsEmpty()) {
        // A blank field leaves an empty symbol, which FormatPrice refuses.
        strSymbol = CString(strField.c_str()).TrimRight();
        return FALSE;
    }
    CString strDisplay;
    COrderUtil::ConvertSymbol(text, bFutOpt ? 1 : 0, strSymbol, strDisplay);
    return TRUE;
}

// A price field's text: blanks at both ends and leading zeros removed.
CString StrippedPrice(const char* pszText, int nOffset)
{
    CString text(Field(pszText, nOffset, 10).c_str());
    text.Trim();
    // A field of zeros only becomes empty here, just like a blank one; ParseFutOptReport needs
    // another character of the text to tell the two apart.
    text.TrimLeft('0');
    return text;
}

CString ConditionText(char cPosition, char cCondition)
{
    if (cCondition != 'F' && cCondition != 'I' && cCondition != 'R')
        return CString();
    // The position and condition strings lie at consecutive resource numbers. Position '1' with
    // condition 'I' loads 47462 and 47479; an unknown position leaves its place in the brackets
    // empty.
    const CString strPosition = cPosition >= '0' && cPosition <= '2'
        ? LoadResString(IDS_MATCH_POSITION_OPEN + static_cast<UINT>(cPosition - '0'))
        : CString();
    const UINT nCondition = cCondition == 'F' ? 0 : cCondition == 'I' ? 1 : 2;
    CString text;
    text.Format("(%s %s)", strPosition.GetString(), LoadResString(IDS_MATCH_CONDITION_FOK + nCondition).GetString());
    return text;
}

}

void CMatchReportLine::SetTimeText()
{
    // The time is a plain number of the form HHMMSS: 93005 gives 9, 30 and 5, shown as 09:30:05.
    m_strTime.Format("%.2d:%.2d:%.2d", m_nTime / 10000, m_nTime % 10000 / 100, m_nTime % 100);
}

void CMatchReportLine::SetKind(int nCode)
{
    // The lot kind decides which form of key GetDedupKey builds, so it has to be set before the
    // line goes into a list.
    m_nLotKind = nCode == kKindFutOpt ? 4 : 1;
    switch (nCode) {
    case 1:
    case 2:
        m_nKind = 1;
        m_strKind = LoadResString(IDS_MATCH_KIND_CASH);
        break;
    case kKindFutOpt:
        m_nKind = 2;
        m_strKind = LoadResString(IDS_MATCH_KIND_FUTOPT);
        break;
    case 4:
        m_nKind = 3;
        m_strKind = LoadResString(IDS_MATCH_KIND_SHORT);
        break;
    case 3:
        m_nKind = 4;
        m_strKind = LoadResString(IDS_MATCH_KIND_MARGIN);
        break;
    default:
        m_nKind = 0;
        m_strKind.Empty();
        break;
    }
}

void CMatchReportLine::SetSideText(char cSide, int nCode)
{
    if (cSide != 'B' && cSide != 'S') {
        m_nSide = 0;
        m_strSide.Empty();
        return;
    }
    const int nSell = cSide == 'S' ? 1 : 0;
    // Futures and options give 1 for a buy and 2 for a sell, other codes 3 and 4. The colour
    // tables are indexed by these classes, so a new numbering must be carried over there too.
    m_nSide = (nCode == kKindFutOpt ? 1 : 3) + nSell;
    m_strSide = LoadResString((nCode == kKindFutOpt ? IDS_MATCH_SIDE_FUTOPT_BUY : IDS_MATCH_SIDE_BUY) + nSell);
}

// Formats m_nQty as it stands, so the quantity has to be stored first.
void CMatchReportLine::SetQtyText(BOOL bOddLot)
{
    CString text;
    text.Format("%d", m_nQty);
    m_strQty = COrderUtil::ConvertNumber(text, -1);
    if (bOddLot)
        m_strQty = "@" + m_strQty;
}

void CMatchReportLine::SetMarks()
{
    m_nMark1 = 0;
    m_nMark2 = 0;
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    long nValue = 0;
    // The limits count only when their date equals the report's own date; otherwise both marks
    // stay 0, so a fill is not compared with the limits of another day.
    if (pTable == NULL || !pTable->LookUpSymbolGetValue(kLimitDate, m_strSymbol, "", nValue) || nValue != m_nDate)
        return;
    if (pTable->LookUpSymbolGetValue(kLimitUp, m_strSymbol, "", nValue))
        m_nMark1 = static_cast<int>(nValue);
    if (pTable->LookUpSymbolGetValue(kLimitDown, m_strSymbol, "", nValue))
        m_nMark2 = static_cast<int>(nValue);
}

void CMatchReportLine::SetName()
{
    m_strName = GetSymbolDisplayName(m_strSymbol, "", FALSE);
}

BOOL CMatchReportLine::FormatPrice(const CString& strSymbol, int nPrice, int nImplied, CString& strText)
{
    CStockKey key;
    CString strField;
    if (strSymbol.IsEmpty() || !key.Setup(strSymbol, 0, nullptr, "", 1, FALSE)
        || CStaticKey().GetFieldString(strSymbol, 1, strField, 0) == MATCHREPORT_NO_PRICE)
        return FALSE;
    // Moves the decimal point from the report's scale to the symbol's. A price of 12345 with 2
    // implied decimals becomes 1234 for a symbol with 1 decimal, the last digit being cut off, and
    // 123450 for one with 3. On the FALSE return above strText is left alone, so callers set their
    // own fallback.
    long long nValue = nPrice;
    for (int nDecimals = key.GetDecimalPt(); nDecimals < nImplied; ++nDecimals)
        nValue /= 10;
    for (int nDecimals = key.GetDecimalPt(); nDecimals > nImplied; --nDecimals)
        nValue *= 10;
    key.GetPriceString(static_cast<int>(nValue), strText, 0);
    return TRUE;
}

BOOL CMatchReportLine::ParseStockReport(const char* pszText, int nIndex, const CString& strID)
{
    if (pszText == NULL)
        return FALSE;
    // The last field read, the serial, ends at offset 77, which is the longest securities text the
    // list accepts.
    const int nCode = Number(pszText, 2, 2);
    m_nDate = Number(pszText, 55, 8);
    m_nTime = Number(pszText, 63, 6);
    if (m_nTime != 0)
        SetTimeText();
    else
        m_strTime.Empty();
    m_strOrderNo = Field(pszText, 11, 5).c_str();
    m_nAccount = Number(pszText, 4, 7);
    if (m_nAccount >= 1)
        m_strAccount.Format("%.7d", m_nAccount);
    else
        m_strAccount.Empty();
    SetSideText(Char(pszText, 18), nCode);
    const char cCondition = Char(pszText, 17);
    // Appended after SetSideText, which replaces the whole side text. Codes '0', '3' and '4' map
    // to three consecutive strings; other codes add nothing.
    if (cCondition == '0' || cCondition == '3' || cCondition == '4')
        m_strSide += LoadResString(IDS_MATCH_CONDITION_STOCK + (cCondition == '0' ? 0 : cCondition == '3' ? 1 : 2));
    ConvertSymbol(Field(pszText, 19, 6), FALSE, m_strSymbol);
    m_nPrice = Number(pszText, 25, 8);
    // A zero price is shown as a market price, not as a number.
    if (m_nPrice == 0) {
        m_strPrice = LoadResString(IDS_MATCH_MARKETPRICE);
    } else if (!FormatPrice(m_strSymbol, m_nPrice, 2, m_strPrice)) {
        m_strPrice.Empty();
        // Marks the price as unknown, so the list window does not compare it with the price
        // limits.
        m_nPrice = MATCHREPORT_NO_PRICE;
    }
    SetMarks();
    m_nQty = Number(pszText, 33, 8);
    // Has to come before SetQtyText, because market 1 (code '2') is what puts the "@" before the
    // quantity.
    SetMarket(Char(pszText, 16));
    SetQtyText(m_nMarket == 1);
    SetKind(nCode);
    SetName();
    m_strNote.Empty();
    m_nIndex = nIndex;
    m_strMsgID = strID;
    m_nSerial = Number(pszText, 69, 8);
    return TRUE;
}

BOOL CMatchReportLine::ParseFutOptReport(const char* pszText, int nLeg, int nIndex, const CString& strID)
{
    if (pszText == NULL)
        return FALSE;
    const int nCode = Number(pszText, 3, 2);
    // The second leg's symbol, side and price lie 21 characters after the first leg's: 21, 31 and
    // 32 become 42, 52 and 53. The remaining fields are shared by both legs.
    const int nSymbolAt = nLeg == 0 ? 21 : 42;
    const int nSideAt = nLeg == 0 ? 31 : 52;
    const int nPriceAt = nLeg == 0 ? 32 : 53;
    m_nDate = Number(pszText, 72, 8);
    m_nTime = Number(pszText, 80, 6);
    // A zero time still shows as 00:00:00 on the first leg but leaves the second leg's text empty.
    if (nLeg == 0 || m_nTime != 0)
        SetTimeText();
    else
        m_strTime.Empty();
    m_strOrderNo = Field(pszText, 12, 5).c_str();
    m_nAccount = Number(pszText, 5, 7);
    m_strAccount.Format("%.7d", m_nAccount);
    m_bSecondLeg = nLeg != 0;
    SetSideText(Char(pszText, nSideAt), nCode);
    m_strSide += ConditionText(Char(pszText, 20), Char(pszText, 19));
    SetKind(nCode);
    const BOOL bConverted = ConvertSymbol(Field(pszText, nSymbolAt, 10), TRUE, m_strSymbol);
    const CString strPrice = StrippedPrice(pszText, nPriceAt);
    m_nPrice = atoi(strPrice);
    // With codes other than the futures and options one, the second leg shows neither price nor
    // quantity and its quantity counts as 0.
    if (nLeg == 0 || nCode == kKindFutOpt) {
        // An empty stripped price means blank or all zeros. With a blank at offset 18 the cell
        // stays empty; with anything else there it falls through to the market price text.
        if (strPrice.IsEmpty() && Char(pszText, 18) == ' ') {
            m_strPrice.Empty();
        } else if (m_nPrice != 0) {
            // Without a usable symbol the three implied decimals are applied directly: 12500
            // becomes 12.5.
            if (!bConverted || !FormatPrice(m_strSymbol, m_nPrice, 3, m_strPrice))
                m_strPrice.Format("%g", m_nPrice / 1000.0);
        } else {
            m_strPrice = LoadResString(IDS_MATCH_MARKETPRICE);
        }
        m_nQty = Number(pszText, 63, 4);
        SetQtyText(FALSE);
    } else {
        m_strPrice.Empty();
        m_nQty = 0;
        m_strQty.Empty();
    }
    SetMarks();
    SetName();
    m_strNote.Empty();
    m_nIndex = nIndex;
    m_strMsgID = strID;
    m_nSerial = Number(pszText, 86, 8);
    SetMarket(Char(pszText, 2));
    return TRUE;
}

BOOL CMatchReportLine::ParseSpreadReport(const char* pszText, int nIndex, const CString& strID)
{
    if (pszText == NULL)
        return FALSE;
    const int nCode = Number(pszText, 3, 2);
    m_nTime = Number(pszText, 80, 6);
    SetTimeText();
    m_strOrderNo = Field(pszText, 12, 5).c_str();
    m_nAccount = Number(pszText, 5, 7);
    if (m_nAccount >= 1)
        m_strAccount.Format("%.7d", m_nAccount);
    else
        m_strAccount.Empty();
    m_nLotKind = nCode == kKindFutOpt ? 4 : 1;
    // Stays empty unless the first leg turns out to be at market price; the test after the loop
    // relies on that.
    m_strPrice.Empty();
    CString labels[2];
    CString prices[2];
    const char sides[2] = { Char(pszText, 31), Char(pszText, 52) };
    for (int nLeg = 0; nLeg < 2; ++nLeg) {
        const int nSymbolAt = nLeg == 0 ? 21 : 42;
        const int nPriceAt = nLeg == 0 ? 32 : 53;
        const std::string field = Field(pszText, nSymbolAt, 10);
        CString strSymbol;
        if (!ConvertSymbol(field, TRUE, strSymbol)) {
            // A leg without a symbol keeps the raw field as its label and an empty price, which
            // counts as 0 below.
            labels[nLeg] = field.c_str();
            continue;
        }
        labels[nLeg] = GetSymbolDisplayName(strSymbol, "", FALSE);
        CString strField(Field(pszText, nPriceAt, 10).c_str());
        strField.Trim();
        const int nNumber = atoi(strField);
        // Only a zero price on the first leg means market price. A zero on the second leg is
        // formatted like any other number.
        if (nLeg == 1 || nNumber != 0) {
            if (!FormatPrice(strSymbol, nNumber, 3, prices[nLeg]))
                prices[nLeg] = "0";
        } else {
            m_strPrice = LoadResString(IDS_MATCH_MARKETPRICE);
            prices[nLeg] = strField;
        }
        if (sides[nLeg] == 'B' || sides[nLeg] == 'S')
            labels[nLeg] += LoadResString(IDS_MATCH_LEG_BUY + (sides[nLeg] == 'S' ? 1 : 0));
    }
    // The second label is empty when the text ends before offset 42, and then no slash is added.
    m_strName = labels[1].IsEmpty() ? labels[0] : labels[0] + "/" + labels[1];
    SetSideText(Char(pszText, 17), nCode);
    m_strSide += ConditionText(Char(pszText, 20), Char(pszText, 19));
    SetKind(nCode);
    int nSpread = atoi(prices[0]);
    // Legs on the same side are added, legs on opposite sides give second minus first. Prices of
    // 100 and 130 show 230 when both are buys and 30 for a buy and a sell. Other codes show the
    // first leg's price alone.
    if (nCode == kKindFutOpt)
        nSpread = sides[0] == sides[1] ? atoi(prices[0]) + atoi(prices[1]) : atoi(prices[1]) - atoi(prices[0]);
    if (m_strPrice.IsEmpty())
        m_strPrice.Format("%d", nSpread);
    m_nQty = Number(pszText, 63, 4);
    SetQtyText(FALSE);
    m_strNote.Empty();
    m_nIndex = nIndex;
    m_strMsgID = strID;
    m_nSerial = Number(pszText, 86, 8);
    SetMarket(Char(pszText, 2));
    return TRUE;
}

// An unknown code leaves the market as it was, which is -1 on a fresh line.
void CMatchReportLine::SetMarket(char cCode)
{
    switch (cCode) {
    case '0':
        m_nMarket = 3;
        break;
    case '1':
        m_nMarket = 2;
        break;
    case '2':
        m_nMarket = 1;
        break;
    case 'F':
        m_nMarket = 5;
        break;
    case 'O':
        m_nMarket = 6;
        break;
    default:
        break;
    }
}

int CMatchReportLine::GetTime(CString& strTime) const
{
    strTime = m_strTime;
    return m_nTime;
}

int CMatchReportLine::GetAccount(CString& strAccount) const
{
    strAccount = m_strAccount;
    return m_nAccount;
}

int CMatchReportLine::GetKind(CString& strKind) const
{
    strKind = m_strKind;
    return m_nKind;
}

int CMatchReportLine::GetSide(CString& strSide) const
{
    strSide = m_strSide;
    return m_nSide;
}

// The symbol is part of both forms, so two legs of one fill with different symbols get different
// keys and can both stay in a list. Time and price are not part of the key.
CString CMatchReportLine::GetDedupKey() const
{
    CString strKey;
    if (m_nLotKind == 4)
        strKey.Format("%s %d %s %s %d", m_strMsgID.GetString(), m_nAccount, m_strOrderNo.GetString(),
            m_strSymbol.GetString(), m_nSerial);
    else
        strKey.Format("%s %d %s %s %d %d", m_strMsgID.GetString(), m_nAccount, m_strOrderNo.GetString(),
            m_strSymbol.GetString(), m_nLotKind, m_nQty);
    return strKey;
}
