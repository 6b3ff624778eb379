#include "modesettings/ModePropertySheet.h"

#include "panes/ModeData.h"

IMPLEMENT_DYNAMIC(CModePropertySheet, CPropertySheet)

namespace {

constexpr UINT kFirstModeName = 36001;
constexpr UINT kRestoreDefaults = 5052;
constexpr UINT kSaveAsDefault = 5051;

} // namespace

CModePropertySheet::CModePropertySheet(const CString& strInstance, CWnd* pParent, int nMode)
    : m_strInstance(strInstance)
{
    CString strCaption;
    if (nMode >= 0 && nMode <= 16)
        strCaption.LoadString(kFirstModeName + static_cast<UINT>(nMode));
    Construct(strCaption, pParent);
    m_strRestoreDefaults.LoadString(kRestoreDefaults);
    m_strSaveAsDefault.LoadString(kSaveAsDefault);
}

void CModePropertySheet::OnRestoreDefaults() {}

BOOL CModePropertySheet::OnSaveAsDefault()
{
    return FALSE;
}

CModeData* CModePropertySheet::GetModeData()
{
    static CModeData empty;
    return &empty;
}
