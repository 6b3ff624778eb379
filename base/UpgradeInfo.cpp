/*
 * Resets a package header and tests its magic.
 */
#include "base/UpgradeInfo.h"

#include <cstring>

void UpgradeInfo::Init()
{
    dwLength = 0;
    dwLength2 = 0;
    std::memset(szFileTime, 0, sizeof szFileTime);
    std::memset(szAppID, 0, sizeof szAppID);
    std::memset(szVersion, 0, sizeof szVersion);
    std::memset(szTag, 0, sizeof szTag);
    std::memset(szPath, 0, sizeof szPath);
    // The literal has nine bytes with its NUL and eight are copied, so the field is no C string.
    std::memcpy(magic, PACKAGE_MAGIC, sizeof magic);
    dwState = PACKAGE_STATE_NONE;
}

BOOL UpgradeInfo::HasMagic() const
{
    return std::memcmp(magic, PACKAGE_MAGIC, sizeof magic) == 0;
}
