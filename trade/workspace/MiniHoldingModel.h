// The rows of the mini holdings dialogs: which imported holdings show and
// as what row, and the order a click on a row's quantity prefills. One
// model per kind of holdings; the dialog keeps the model of its kind.
#pragma once

#include "platform/core/Types.h"

#include <memory>

class COrder;
class CMutReportCtrl;
class CStockKey;

class CMiniHoldingModel {
public:
    virtual ~CMiniHoldingModel() = default;

    // The holding's row added to the report, the holding rewritten to what
    // the row shows first; FALSE when it shows none.
    virtual BOOL AddRow(const std::shared_ptr<COrder>& spHolding, CMutReportCtrl* pReport) = 0;
    // The row's order made the order a click on cell nItem prefills; pKey
    // the symbol's quote (NULL keeps the price), bDayTrade whether the
    // symbol may be traded within the day. Other cells change nothing.
    virtual void FillActionOrder(int nItem, COrder& order, CStockKey* pKey, BOOL bDayTrade) const = 0;
    // Whether the imported holding belongs to the kind.
    virtual BOOL TakesHolding(const COrder&) const { return TRUE; }
    // An emerging stock: trade type 9, or the emerging market's kind.
    static BOOL IsEmerging(const COrder& holding);
    // Whether a click prefills the order when the symbol has no quote.
    virtual BOOL FillsWithoutQuote() const { return FALSE; }
    // Whether a click on cell nItem needs the day-trade mark.
    virtual BOOL NeedsDayTradeMark(int) const { return FALSE; }

    // The holdings kind of the multi-market dialog's menu; 0 for others.
    int nKind = 0;

protected:
    // The order a sell or buy of nQuantity shares, at the price the quote
    // fits for that side when there is one.
    static void Prefill(COrder& order, int nQuantity, char cSide, CStockKey* pKey);
};

// Kind 2: cash, margin and short, in whole lots.
class CMiniStockHoldingModel : public CMiniHoldingModel {
public:
    CMiniStockHoldingModel() { nKind = 2; }
    BOOL AddRow(const std::shared_ptr<COrder>& spHolding, CMutReportCtrl* pReport) override;
    void FillActionOrder(int nItem, COrder& order, CStockKey* pKey, BOOL bDayTrade) const override;
    BOOL TakesHolding(const COrder& holding) const override { return !IsEmerging(holding); }
    BOOL NeedsDayTradeMark(int nItem) const override { return nItem == 1; }
};

// Kind 11: the odd shares.
class CMiniOddLotHoldingModel : public CMiniHoldingModel {
public:
    CMiniOddLotHoldingModel() { nKind = 11; }
    BOOL AddRow(const std::shared_ptr<COrder>& spHolding, CMutReportCtrl* pReport) override;
    void FillActionOrder(int nItem, COrder& order, CStockKey* pKey, BOOL bDayTrade) const override;
    BOOL TakesHolding(const COrder& holding) const override { return !IsEmerging(holding); }
};

// Kind 9: the emerging stocks, in shares of whole lots.
class CMiniEmergingHoldingModel : public CMiniHoldingModel {
public:
    CMiniEmergingHoldingModel() { nKind = 9; }
    BOOL AddRow(const std::shared_ptr<COrder>& spHolding, CMutReportCtrl* pReport) override;
    void FillActionOrder(int nItem, COrder& order, CStockKey* pKey, BOOL bDayTrade) const override;
    BOOL TakesHolding(const COrder& holding) const override { return IsEmerging(holding); }
};

// The model of a holdings kind of the menu; NULL for any other value.
std::shared_ptr<CMiniHoldingModel> MakeHoldingModel(int nKind);
