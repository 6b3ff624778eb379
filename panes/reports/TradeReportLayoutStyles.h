// The trade report pane's arrangements: the order list alone (layout 0),
// the order list above the match list (1) and beside it (2), the lists
// splitting the room below the control row in fixed halves.
#pragma once

#include "panes/reports/QuickReportLayoutStyle.h"

class CTradeReportModeData;

class CTradeReportLayoutStyle : public CQuickReportLayoutStyle {
public:
    using CQuickReportLayoutStyle::CQuickReportLayoutStyle;

    // The style's layout number.
    virtual int GetLayout() const = 0;
    // The control row of the style, then the two lists.
    virtual std::vector<Entry> ControlTable() const = 0;
    // The rectangles of the two lists in the room below the row; an empty
    // one hides its list.
    virtual void SplitLists(const CRect& rcRoom, CRect& rcOrders, CRect& rcMatches) const = 0;

    void Apply() override;
    void BuildControlRows() override;
    void InitControls() override;
    void LayoutControls(CRect* pRect) override;
    void ApplyStockColumns() override;
    void ApplyFutOptColumns() override;
    void ApplyHKColumns() override;

    CTradeReportModeData* GetModeData() const;
    const CRect& GetOrderRect() const { return m_rcOrders; }
    const CRect& GetMatchRect() const { return m_rcMatches; }

protected:
    CRect m_rcRowFrame;
    CRect m_rcOrders;
    CRect m_rcMatches;
};

class CTradeReportSingleListStyle : public CTradeReportLayoutStyle {
public:
    using CTradeReportLayoutStyle::CTradeReportLayoutStyle;
    int GetLayout() const override { return 0; }
    std::vector<Entry> ControlTable() const override;
    void SplitLists(const CRect& rcRoom, CRect& rcOrders, CRect& rcMatches) const override;
};

class CTradeReportStackedStyle : public CTradeReportLayoutStyle {
public:
    using CTradeReportLayoutStyle::CTradeReportLayoutStyle;
    int GetLayout() const override { return 1; }
    std::vector<Entry> ControlTable() const override;
    void SplitLists(const CRect& rcRoom, CRect& rcOrders, CRect& rcMatches) const override;
};

class CTradeReportSideBySideStyle : public CTradeReportLayoutStyle {
public:
    using CTradeReportLayoutStyle::CTradeReportLayoutStyle;
    int GetLayout() const override { return 2; }
    std::vector<Entry> ControlTable() const override;
    void SplitLists(const CRect& rcRoom, CRect& rcOrders, CRect& rcMatches) const override;
};
