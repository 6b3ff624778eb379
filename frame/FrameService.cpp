#include "frame/FrameService.h"

#include "base/ColorSet.h"
#include "base/QuoteFieldColors.h"
#include "frame/MainFrame.h"

#include <algorithm>

CFrameService::CFrameService(CMainFrame* pFrame) : m_pFrame(pFrame) {}

CFrameService::~CFrameService() {}

CColorSet* CFrameService::GetColorSet() const
{
    return m_pFrame != NULL ? m_pFrame->GetColorSet() : NULL;
}

int CFrameService::GetColorStyle()
{
    CColorSet* pSet = GetColorSet();
    return pSet != NULL ? pSet->GetStyle() : 0;
}

COLORREF CFrameService::GetColor(int nIndex)
{
    CColorSet* pSet = GetColorSet();
    return pSet != NULL ? pSet->GetColor(nIndex) : 0;
}

int CFrameService::GetColorAlpha(int)
{
    return GetColorSet() != NULL ? 255 : 0;
}

COLORREF CFrameService::GetSymbolColor(const CString& strSymbol)
{
    CColorSet* pSet = GetColorSet();
    return pSet != NULL && !strSymbol.IsEmpty() ? GetSymbolColor2(strSymbol, pSet) : 0;
}

COLORREF CFrameService::GetStyleColor(int nIndex, int nStyle)
{
    CColorSet* pSet = GetColorSet();
    return pSet != NULL ? pSet->GetStyleColor(nIndex, nStyle) : 0;
}

int CFrameService::GetColorAlpha2(int nArg, int)
{
    return GetColorAlpha(nArg);
}

COLORREF CFrameService::GetSymbolColorInStyle(const CString& strSymbol, int nStyle)
{
    CColorSet* pSet = GetColorSet();
    return pSet != NULL && !strSymbol.IsEmpty() ? GetSymbolListColorOfStyle(strSymbol, pSet, nStyle) : 0;
}

bool CFrameService::AddListener(IKWFrameListener* pListener)
{
    if (pListener == NULL || std::find(m_listeners.begin(), m_listeners.end(), pListener) != m_listeners.end())
        return false;
    m_listeners.push_back(pListener);
    return true;
}

bool CFrameService::RemoveListener(IKWFrameListener* pListener)
{
    if (pListener == NULL)
        return false;
    auto it = std::find(m_listeners.begin(), m_listeners.end(), pListener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
    return true;
}

// A listener may remove itself while it is told: the walk is over a copy.
int CFrameService::NotifyColorSetChanged()
{
    std::vector<IKWFrameListener*> listeners = m_listeners;
    int nTold = 0;
    for (IKWFrameListener* pListener : listeners) {
        if (std::find(m_listeners.begin(), m_listeners.end(), pListener) == m_listeners.end())
            continue;
        pListener->OnColorSetChanged();
        ++nTold;
    }
    return nTold;
}
