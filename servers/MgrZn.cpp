#include "servers/MgrZn.h"

CMgrZn::CMgrZn() : CMgrBase("MgrZN") {}

void CMgrZn::SetLangCode(LPCTSTR lpszCode)
{
    m_strLangCode = lpszCode != NULL ? lpszCode : "";
    if (m_strLangCode.IsEmpty())
        m_strLangCode = "TW";
    m_strLangCode.MakeUpper();
}
