// A report grid on the headless desktop with the TW language pack, its
// parent recording what the grid tells it (notifications with their code,
// column and point; 0x698) and answering link questions (0x564).
#pragma once

#include "platform/mfc.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

constexpr UINT kGridID = 6947;

struct CGridNotice {
    int nCode;
    int nColumnItem;
    CPoint pt;
};

class CGridOwner : public CWnd {
public:
    std::vector<CGridNotice> m_notices;
    std::map<int, LRESULT> m_answers;
    int m_nHeaderClicks = 0;
    LRESULT m_nLinkAnswer = 0;
    int m_nLinkQuestions = 0;

    // Without the clicks and double clicks of the grid itself when bWithClicks is FALSE.
    std::vector<int> Codes(BOOL bWithClicks = TRUE) const
    {
        std::vector<int> codes;
        for (const CGridNotice& n : m_notices)
            if (bWithClicks || (n.nCode != static_cast<int>(NM_CLICK) && n.nCode != static_cast<int>(NM_DBLCLK)))
                codes.push_back(n.nCode);
        return codes;
    }

    // The first notice of a code; a default one when none came.
    CGridNotice Notice(int nCode) const
    {
        for (const CGridNotice& n : m_notices)
            if (n.nCode == nCode)
                return n;
        return {0, -1, CPoint(-1, -1)};
    }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
        int nCode = static_cast<int>(pHeader->code);
        if (pHeader->idFrom != kGridID || nCode == XTP_NM_REPORT_GETITEMMETRICS || nCode == NM_ITEMPREDRAW)
            return CWnd::OnNotify(wParam, lParam, pResult);
        auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
        m_notices.push_back({nCode, pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1, pItem->pt});
        auto answer = m_answers.find(nCode);
        *pResult = answer != m_answers.end() ? answer->second : 0;
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == MUT_WM_HEADERCLICKED) {
            ++m_nHeaderClicks;
            m_notices.push_back({MUT_WM_HEADERCLICKED, reinterpret_cast<CXTPReportColumn*>(wParam)->GetItemIndex(), {}});
            return 0;
        }
        if (message == MUT_WM_LINKQUERY) {
            ++m_nLinkQuestions;
            return m_nLinkAnswer;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CReportGridTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "grid", WS_POPUP | WS_VISIBLE, 0, 0, 760, 300, nullptr, nullptr));
        ASSERT_TRUE(m_grid.CreateReport(&m_owner, kGridID, CRect(0, 0, 760, 300), 74, 0x50810115));
    }
    void TearDown() override
    {
        m_grid.DestroyWindow();
        m_owner.DestroyWindow();
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }

    CPoint CellPoint(int nRow, int nItem, int nDx = -1)
    {
        m_grid.RedrawControl();
        m_grid.UpdateWindow();
        CRect rcRow = m_grid.GetRows()->GetAt(nRow)->GetRect();
        CRect rcColumn = m_grid.GetColumns()->Find(nItem)->GetRect();
        return CPoint(nDx < 0 ? rcColumn.CenterPoint().x : rcColumn.left + nDx, rcRow.CenterPoint().y);
    }
    // A press and release on a cell, the row focused first as a user's
    // first click does.
    void ClickCell(int nRow, int nItem, int nDx = -1)
    {
        m_grid.SetFocusedRow(m_grid.GetRows()->GetAt(nRow));
        CPoint pt = CellPoint(nRow, nItem, nDx);
        Click(m_grid.m_hWnd, pt.x, pt.y);
        PumpUntilIdle();
    }

    CGridOwner m_owner;
    CMutReportCtrl m_grid;
};
