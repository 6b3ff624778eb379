// What the pane tests share: the TW language pack, settings for two modes
// that keep a symbol and a list (in place of the modes' own classes), and a
// page view over a page set the test fills.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/ModeDataClassTable.h"
#include "panes/PaneItem.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/panes/RecordingCmdUI.h"

#include <vector>

// Settings with a symbol ("Symbol") and a list of kind 1 ("List"); list
// kind 2 is refused, as a mode that shows no groups would.
class CSymbolModeData : public CModeData {
    DECLARE_DYNCREATE(CSymbolModeData)
public:
    CSymbolModeData() { m_listID.SetData(1, "", 0); }
    void CopyFrom(const CModeData* pSrc) override
    {
        const auto* p = dynamic_cast<const CSymbolModeData*>(pSrc);
        CModeData::operator=(*p);
        m_strSymbol = p->m_strSymbol;
        m_listID = p->m_listID;
    }
    BOOL Save(IAttrSet* pSet, int) override
    {
        CAttrSetHelper(pSet).SetAttr("Symbol", m_strSymbol);
        return TRUE;
    }
    BOOL Load(IAttrSet* pSet, int) override
    {
        CAttrSetHelper(pSet).GetOptionalAttr("Symbol", m_strSymbol, "");
        return TRUE;
    }
    BOOL GetSymbolID(CString* pOut) override
    {
        *pOut = m_strSymbol;
        return !m_strSymbol.IsEmpty();
    }
    BOOL CheckSymbol(const CString& strSymbol, BOOL, BOOL bTestOnly) override
    {
        if (!bTestOnly)
            m_strSymbol = strSymbol;
        return TRUE;
    }
    CListID* GetListID(int) override { return &m_listID; }
    BOOL HasListID() override { return TRUE; }
    BOOL AcceptListType(int nType) override { return nType != 2; }
    BOOL IsSymbolLocked() override { return m_bLocked; }

    CString m_strSymbol;
    CListID m_listID;
    BOOL m_bLocked = FALSE;
};

// Each test program is one source, so the class is defined once.
IMPLEMENT_DYNCREATE(CSymbolModeData, CModeData)

class CPaneDesktop : public CLanguagePackDesktop {
protected:
    static constexpr int kSymbolModes[] = {1, 4};

    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        for (int nMode : kSymbolModes) {
            m_savedClasses.push_back(GetModeDataClass(nMode));
            GetModeDataClassTable().SetAt(nMode, RUNTIME_CLASS(CSymbolModeData));
        }
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 640, 400);
        ASSERT_NE(m_hParent, nullptr);
    }

    void TearDown() override
    {
        if (m_pView != nullptr)
            m_pView->DestroyWindow();
        DestroyWindow(m_hParent);
        m_pageSet.Clear(TRUE);
        for (size_t i = 0; i < m_savedClasses.size(); ++i)
            GetModeDataClassTable().SetAt(kSymbolModes[i], m_savedClasses[i]);
        CLanguagePackDesktop::TearDown();
    }

    // A page of 400 by 300 whose panes have one tab each of the modes given.
    CPageLayout* AddPage(const std::vector<CRect>& panes, int nMode = 0, int nSyncID = -1)
    {
        auto* pPage = new CPageLayout;
        pPage->SetSize(CSize(400, 300));
        for (const CRect& rect : panes) {
            auto* pItem = new CPaneItem;
            pItem->SetRect(rect);
            pItem->SetMode(nMode);
            pItem->SetSyncID(nSyncID);
            pPage->InsertPane(-1, pItem);
        }
        m_pageSet.InsertPage(-1, pPage);
        return pPage;
    }

    CPageViewWnd* Open()
    {
        m_pView = new CPageViewWnd;
        m_pView->SetPageSet(&m_pageSet);
        if (!m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 400), CWnd::FromHandle(m_hParent), 1))
            return m_pView = nullptr;
        m_pView->InitialUpdate();
        PumpUntilIdle();
        return m_pView;
    }

    HWND m_hParent = nullptr;
    CPageSet m_pageSet;
    CPageViewWnd* m_pView = nullptr;
    std::vector<CRuntimeClass*> m_savedClasses;
};
