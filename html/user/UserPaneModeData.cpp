#include "html/user/UserPaneModeData.h"

#include "outside/muUtil/AttrSetException.h"
#include "outside/muUtil/AttrSetHelper.h"

IMPLEMENT_DYNCREATE(CUserPaneModeData, CModeData)

void CUserPaneModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pUser = dynamic_cast<const CUserPaneModeData*>(pSrc);
    if (pUser == NULL || pUser == this)
        return;
    CModeData::operator=(*pUser);
    m_strLinkAddr = pUser->m_strLinkAddr;
    m_bShowScroll = pUser->m_bShowScroll;
    m_kept = pUser->m_kept;
}

BOOL CUserPaneModeData::Save(IAttrSet* pSet, int)
{
    if (pSet == NULL || !m_kept.WriteBack(pSet))
        return FALSE;
    return WriteAttrs(pSet, [this](CAttrSetHelper& helper) {
        helper.SetAttr("LinkAddr", static_cast<LPCTSTR>(m_strLinkAddr));
        helper.SetAttr("ShowScroll", m_bShowScroll);
    });
}

BOOL CUserPaneModeData::Load(IAttrSet* pSet, int)
{
    if (pSet == NULL)
        return FALSE;
    try {
        const CAttrSetHelper helper(pSet);
        helper.GetOptionalAttr("LinkAddr", m_strLinkAddr, "about:blank");
        helper.GetOptionalAttr("ShowScroll", m_bShowScroll, 1);
    } catch (CAttrSetException* pException) {
        pException->Delete();
        return FALSE;
    }
    m_kept.Keep(pSet, {"LinkAddr", "ShowScroll"});
    return TRUE;
}
