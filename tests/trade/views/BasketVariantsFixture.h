// The basket variants' desktop: the holding views' one, with the columns a
// basket builds compared against a table, and orders of any market.
#pragma once

#include "outside/muStock/StockKey.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/views/ViewTradeM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline const char kNear[] = "FITX202406.TF";
inline const char kNext[] = "FITX202407.TF";

// A column as a table gives it: class, caption id, width, icon, sortable,
// alignment, editable, visible, resizable.
struct Column {
    CRuntimeClass* pClass;
    UINT nCaption;
    int nWidth;
    int nIcon;
    bool bSortable;
    int nAlign;
    bool bEditable;
    bool bVisible;
    bool bResizable;
};

class ViewTradeMVariantsTest : public CHoldingViewTest {
protected:
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        m_session.Sim().Market().SetClock(SimUtcMillis(20240614, 10 * 3600000LL), 0);
    }
    // The basket made, its columns built, neither shown nor fitted.
    template <class TBasket>
    TBasket* Made()
    {
        auto* pBasket = new TBasket;
        EXPECT_TRUE(pBasket->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1200, 500), &m_host, 0xE901));
        return pBasket;
    }
    template <class TBasket>
    void ExpectColumns(const std::vector<Column>& expected)
    {
        TBasket* pBasket = Made<TBasket>();
        CXTPReportColumns* pColumns = pBasket->GetReport()->GetColumns();
        ASSERT_EQ(pColumns->GetCount(), static_cast<int>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            const Column& c = expected[i];
            CXTPReportColumn* pColumn = pColumns->GetAt(static_cast<int>(i));
            EXPECT_EQ(pColumn->GetItemIndex(), static_cast<int>(i));
            EXPECT_EQ(pColumn->GetRuntimeClass(), c.pClass);
            EXPECT_EQ(pColumn->GetCaption(), CStrUtil::LoadResourceString(c.nCaption));
            EXPECT_EQ(pColumn->GetWidth(), c.nWidth);
            EXPECT_EQ(pColumn->GetIconID(), c.nIcon);
            EXPECT_EQ(pColumn->IsSortable() != FALSE, c.bSortable);
            EXPECT_EQ(pColumn->GetAlignment(), c.nAlign);
            EXPECT_EQ(pColumn->IsEditable() != FALSE, c.bEditable);
            EXPECT_EQ(pColumn->IsVisible() != FALSE, c.bVisible);
            auto* pOwn = dynamic_cast<CMutReportCol*>(pColumn);
            ASSERT_NE(pOwn, nullptr);
            // A check column's class keeps its width whatever the table says.
            EXPECT_EQ(pOwn->IsFitResizable() != FALSE, c.bResizable && c.pClass != RUNTIME_CLASS(CMutRepColCheck));
        }
        pBasket->DestroyWindow();
    }
    static COrder Order(int nDeal, int nTradeType, const char* pszSymbol, int nQuantity, char cSide = 'B')
    {
        COrder order;
        order.m_nDeal = nDeal;
        order.SetTradeType(nTradeType);
        order.SetSymbol(pszSymbol);
        order.SetSide(cSide);
        order.SetQuantity(nQuantity);
        order.m_nCondition = ' ';
        return order;
    }
    static BOOL Add(CViewTradeM* pBasket, COrder order)
    {
        CPtrArray orders;
        orders.Add(&order);
        return pBasket->AddOrders(&orders);
    }
    // The last row added to a basket that puts rows first or last.
    static CXTPReportRecord* Row(CViewTradeM* pBasket, BOOL bLast)
    {
        return pBasket->GetRecordAt(bLast ? pBasket->GetOrderCount() - 1 : 0);
    }
    std::string Text(UINT nID) const { return std::string(CStrUtil::LoadResourceString(nID)); }
    std::vector<DWORD_PTR> Choices(CXTPReportRecordItem* pItem)
    {
        std::vector<DWORD_PTR> choices;
        CXTPReportRecordItemConstraints* pChoices = pItem->GetEditOptions(nullptr)->GetConstraints();
        for (int i = 0; i < pChoices->GetCount(); ++i)
            choices.push_back(pChoices->GetAt(i)->m_dwData);
        return choices;
    }
};

#define COL(cls) RUNTIME_CLASS(cls)
