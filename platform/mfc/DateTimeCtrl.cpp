#include "platform/mfc/DateTimeCtrl.h"

#include "platform/core/OleDateTime.h"
#include "platform/core/Time.h"
#include "platform/mfc/Font.h"

IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(DATETIMEPICK_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& timeNew)
{
    if (timeNew.GetStatus() == COleDateTime::null)
        return SetTime(static_cast<LPSYSTEMTIME>(nullptr));
    SYSTEMTIME st = {};
    if (timeNew.GetStatus() != COleDateTime::valid || !timeNew.GetAsSystemTime(st))
        return FALSE;
    return SetTime(&st);
}

BOOL CDateTimeCtrl::SetTime(const CTime* pTimeNew)
{
    if (pTimeNew == nullptr)
        return SetTime(static_cast<LPSYSTEMTIME>(nullptr));
    SYSTEMTIME st = {};
    if (!pTimeNew->GetAsSystemTime(st))
        return FALSE;
    return SetTime(&st);
}

BOOL CDateTimeCtrl::SetTime(LPSYSTEMTIME pTimeNew)
{
    return static_cast<BOOL>(::SendMessage(
        m_hWnd, DTM_SETSYSTEMTIME, pTimeNew == nullptr ? GDT_NONE : GDT_VALID, reinterpret_cast<LPARAM>(pTimeNew)));
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const
{
    SYSTEMTIME st = {};
    const DWORD result = GetTime(&st);
    if (result == GDT_VALID) {
        timeDest = COleDateTime(st);
        return TRUE;
    }
    timeDest.SetStatus(result == GDT_NONE ? COleDateTime::null : COleDateTime::invalid);
    return FALSE;
}

DWORD CDateTimeCtrl::GetTime(CTime& timeDest) const
{
    SYSTEMTIME st = {};
    const DWORD result = GetTime(&st);
    if (result == GDT_VALID)
        timeDest = CTime(st);
    return result;
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest)));
}

BOOL CDateTimeCtrl::SetFormat(LPCTSTR pstrFormat)
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(pstrFormat)));
}

BOOL CDateTimeCtrl::SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange)
{
    SYSTEMTIME range[2] = {};
    DWORD flags = 0;
    if (pMinRange != nullptr) {
        range[0] = *pMinRange;
        flags |= GDTR_MIN;
    }
    if (pMaxRange != nullptr) {
        range[1] = *pMaxRange;
        flags |= GDTR_MAX;
    }
    return static_cast<BOOL>(::SendMessage(m_hWnd, DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}

BOOL CDateTimeCtrl::SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange)
{
    SYSTEMTIME low = {};
    SYSTEMTIME high = {};
    const bool hasLow = pMinRange != nullptr && pMinRange->GetStatus() == COleDateTime::valid;
    const bool hasHigh = pMaxRange != nullptr && pMaxRange->GetStatus() == COleDateTime::valid;
    if ((hasLow && !pMinRange->GetAsSystemTime(low)) || (hasHigh && !pMaxRange->GetAsSystemTime(high)))
        return FALSE;
    return SetRange(hasLow ? &low : nullptr, hasHigh ? &high : nullptr);
}

BOOL CDateTimeCtrl::SetRange(const CTime* pMinRange, const CTime* pMaxRange)
{
    SYSTEMTIME low = {};
    SYSTEMTIME high = {};
    if ((pMinRange != nullptr && !pMinRange->GetAsSystemTime(low)) ||
        (pMaxRange != nullptr && !pMaxRange->GetAsSystemTime(high)))
        return FALSE;
    return SetRange(pMinRange != nullptr ? &low : nullptr, pMaxRange != nullptr ? &high : nullptr);
}

DWORD CDateTimeCtrl::GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const
{
    SYSTEMTIME range[2] = {};
    const DWORD flags = static_cast<DWORD>(::SendMessage(m_hWnd, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
    if (pMinRange != nullptr) {
        *pMinRange = COleDateTime(range[0]);
        if ((flags & GDTR_MIN) == 0)
            pMinRange->SetStatus(COleDateTime::null);
    }
    if (pMaxRange != nullptr) {
        *pMaxRange = COleDateTime(range[1]);
        if ((flags & GDTR_MAX) == 0)
            pMaxRange->SetStatus(COleDateTime::null);
    }
    return flags;
}

DWORD CDateTimeCtrl::GetRange(CTime* pMinRange, CTime* pMaxRange) const
{
    SYSTEMTIME range[2] = {};
    const DWORD flags = static_cast<DWORD>(::SendMessage(m_hWnd, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range)));
    if (pMinRange != nullptr && (flags & GDTR_MIN) != 0)
        *pMinRange = CTime(range[0]);
    if (pMaxRange != nullptr && (flags & GDTR_MAX) != 0)
        *pMaxRange = CTime(range[1]);
    return flags;
}

CMonthCalCtrl* CDateTimeCtrl::GetMonthCalCtrl() const
{
    HWND calendar = reinterpret_cast<HWND>(::SendMessage(m_hWnd, DTM_GETMONTHCAL, 0, 0));
    if (calendar == nullptr)
        return nullptr;
    m_monthCalWrapper.m_hWnd = calendar;
    return &m_monthCalWrapper;
}

void CDateTimeCtrl::SetMonthCalFont(HFONT hFont, BOOL bRedraw)
{
    ::SendMessage(m_hWnd, DTM_SETMCFONT, reinterpret_cast<WPARAM>(hFont), MAKELPARAM(bRedraw, 0));
}

CFont* CDateTimeCtrl::GetMonthCalFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessage(m_hWnd, DTM_GETMCFONT, 0, 0)));
}

void CDateTimeCtrl::CloseMonthCal()
{
    ::SendMessage(m_hWnd, DTM_CLOSEMONTHCAL, 0, 0);
}
