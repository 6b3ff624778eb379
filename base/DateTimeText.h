// Date-time texts of the login server, the quote feed and the version list.
#pragma once

#include "platform/afx.h"

// "yyyymmddhhmmss", fourteen digits and nothing else, as a local time with
// daylight saving as the system decides; FALSE, *pTime untouched, otherwise.
BOOL ParseDateTime14(const CString& strText, CTime* pTime);
// The same local calendar day; FALSE when either time is invalid (-1).
BOOL IsSameDay(CTime tA, CTime tB);
// Texts "YYYYMMDD?hhmmss": *pbLater tells whether A is later. FALSE, the
// flag left alone, when either text is shorter than 15 characters.
BOOL CompareDateTimeText(LPCSTR lpszA, LPCSTR lpszB, BOOL* pbLater);
