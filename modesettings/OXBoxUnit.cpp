#include "modesettings/OXBoxUnit.h"

BOOL GetOXBoxRange(int nUnit, OXBoxRange& range)
{
    if (nUnit == 0)
        range = {1, 327670000, 4, FALSE};
    else if (nUnit == 1)
        range = {1, 10000, 2, TRUE};
    else
        return FALSE;
    return TRUE;
}
