// The library's date picker: one month calendar in a small modal dialog
// (template 47198 of the resource library).
#pragma once

#include "platform/afx.h"

class CTime;

// TRUE, with *pTime the chosen day at the time of day it had, when the user
// confirms; *pTime is also the day shown first.
BOOL muSelectDate(CTime* pTime);
