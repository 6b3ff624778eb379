// One fill of a match report: the numbers of its fixed report text ("10"
// securities, "11" futures and options) and every text a match report
// window shows of it.
#pragma once

#include "platform/afx.h"

// The price of a securities line whose symbol the stock library does not know.
#define MATCHREPORT_NO_PRICE static_cast<int>(0x80000000)

class CMatchReportLine {
public:
    // FALSE, the line unchanged, for a NULL text.
    BOOL ParseStockReport(const char* pszText, int nIndex, const CString& strID);
    // Leg 0 or 1 of a futures and options text.
    BOOL ParseFutOptReport(const char* pszText, int nLeg, int nIndex, const CString& strID);
    // Both legs of a two-leg futures and options text in one line.
    BOOL ParseSpreadReport(const char* pszText, int nIndex, const CString& strID);
    // '0', '1', '2' the securities markets (3, 2, 1), 'F' futures 5, 'O' options 6.
    void SetMarket(char cCode);

    int GetTime(CString& strTime) const;
    int GetAccount(CString& strAccount) const;
    int GetKind(CString& strKind) const;
    int GetSide(CString& strSide) const;
    CString GetOrderNo() const { return m_strOrderNo; }
    CString GetMsgID() const { return m_strMsgID; }
    CString GetSymbol() const { return m_strSymbol; }
    CString GetName() const { return m_strName; }
    CString GetPriceText() const { return m_strPrice; }
    CString GetQtyText() const { return m_strQty; }
    CString GetNote() const { return m_strNote; }
    void SetNote(const CString& strNote) { m_strNote = strNote; }
    BOOL IsSecondLeg() const { return m_bSecondLeg; }
    int GetMarket() const { return m_nMarket; }
    int GetIndex() const { return m_nIndex; }
    int GetDate() const { return m_nDate; }
    int GetPrice() const { return m_nPrice; }
    int GetMark1() const { return m_nMark1; }
    int GetMark2() const { return m_nMark2; }
    int GetLotKind() const { return m_nLotKind; }
    int GetQty() const { return m_nQty; }
    int GetSerial() const { return m_nSerial; }

    // What tells a repeated report: the lot kind 4 by its serial, the others
    // by lot kind and quantity.
    CString GetDedupKey() const;
    BOOL HasDedupKey(const CString& strKey) const { return GetDedupKey() == strKey; }

    // A report price with nImplied decimals as the symbol's price text; the
    // price rescaled by 10 per decimal of difference. FALSE when the stock
    // library does not know the symbol.
    static BOOL FormatPrice(const CString& strSymbol, int nPrice, int nImplied, CString& strText);

private:
    void SetTimeText();
    void SetKind(int nCode);
    void SetSideText(char cSide, int nCode);
    void SetQtyText(BOOL bOddLot);
    void SetMarks();
    void SetName();

    int m_nDate = 0;
    int m_nTime = 0;
    int m_nAccount = 0;
    int m_nKind = 0;
    int m_nSide = 0;
    int m_nMark1 = 0;
    int m_nMark2 = 0;
    int m_nPrice = 0;
    char m_bSecondLeg = 0;
    int m_nIndex = 0;
    CString m_strMsgID;
    CString m_strTime;
    CString m_strOrderNo;
    CString m_strAccount;
    CString m_strKind;
    CString m_strSide;
    CString m_strSymbol;
    CString m_strName;
    CString m_strPrice;
    CString m_strQty;
    CString m_strNote;
    int m_nLotKind = 0;
    int m_nQty = 0;
    int m_nSerial = 0;
    int m_nMarket = -1;
};
