/*
 * Holds the user pane's settings and moves them to and from an attribute set. Load fills the
 * fields and hands the set with their six names to m_kept; Save has m_kept write back first and
 * then writes the fields. A new setting must be added to CopyFrom, Save, Load and the list of
 * names.
 */
#include "html/user/UserPaneModeData.h"

#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"

IMPLEMENT_DYNCREATE(CUserPaneModeData, CModeData)

void CUserPaneModeData::CopyFrom(const CModeData* pSrc)
{
    // A source that is null, of another type or this object itself changes nothing.
    const auto* pUser = dynamic_cast<const CUserPaneModeData*>(pSrc);
    if (pUser == NULL || pUser == this)
        return;
    CModeData::operator=(*pUser);
    m_strLinkAddr = pUser->m_strLinkAddr;
    m_bShowScroll = pUser->m_bShowScroll;
    m_strWFilterParam = pUser->m_strWFilterParam;
    m_nActiveItem = pUser->m_nActiveItem;
    m_nCollapse = pUser->m_nCollapse;
    m_rcPreClient = pUser->m_rcPreClient;
    m_kept = pUser->m_kept;
}

// An empty string is ignored, so earlier criteria stay.
void CUserPaneModeData::SetWFilterParam(const CString& strParam)
{
    if (!strParam.IsEmpty())
        m_strWFilterParam = strParam;
}

BOOL CUserPaneModeData::Save(IAttrSet* pSet, int)
{
    if (pSet == NULL || !m_kept.WriteBack(pSet))
        return FALSE;
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        helper.SetAttr("LinkAddr", static_cast<LPCTSTR>(m_strLinkAddr));
        helper.SetAttr("ShowScroll", m_bShowScroll);
        helper.SetAttr("WFilterParam", static_cast<LPCTSTR>(m_strWFilterParam));
        helper.SetAttr("ActiveItem", m_nActiveItem);
        helper.SetAttr("Collapse", m_nCollapse);
        helper.SetAttr("PreClient", m_rcPreClient);
    });
}

BOOL CUserPaneModeData::Load(IAttrSet* pSet, int)
{
    if (pSet == NULL)
        return FALSE;
    // A missing attribute is no error and gets its default, such as "about:blank" for the address.
    try {
        const CAttrSetHelper helper(pSet);
        helper.GetOptionalAttr("LinkAddr", m_strLinkAddr, "about:blank");
        helper.GetOptionalAttr("ShowScroll", m_bShowScroll, 1);
        helper.GetOptionalAttr("WFilterParam", m_strWFilterParam, "");
        helper.GetOptionalAttr("ActiveItem", m_nActiveItem, DEFAULT_ACTIVE_ITEM);
        helper.GetOptionalAttr("Collapse", m_nCollapse, 0);
        helper.GetOptionalAttr("PreClient", m_rcPreClient, CRect());
    } catch (CAttrSetException* pException) {
        // The exception is caught by pointer and has to be released here.
        pException->Delete();
        return FALSE;
    }
    m_kept.Keep(pSet, {"LinkAddr", "ShowScroll", "WFilterParam", "ActiveItem", "Collapse", "PreClient"});
    return TRUE;
}
