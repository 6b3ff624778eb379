#include "modesettings/ModePropertySheet.h"

IMPLEMENT_DYNAMIC(CModePropertySheet, CPropertySheet)

namespace {

constexpr UINT kFirstModeName = 36001;

} // namespace

CModePropertySheet::CModePropertySheet(const CString& strInstance, CWnd* pParent, int nMode)
    : m_strInstance(strInstance)
{
    CString strCaption;
    if (nMode >= 0 && nMode <= 16)
        strCaption.LoadString(kFirstModeName + static_cast<UINT>(nMode));
    Construct(strCaption, pParent);
}
