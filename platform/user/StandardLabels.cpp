#include "platform/user/StandardLabels.h"

#include "platform/kernel/Locale.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Window.h"

namespace {

// The property sheet's buttons.
constexpr int kApplyNow = 0x3021;
constexpr int kWizardBack = 0x3023;
constexpr int kWizardNext = 0x3024;
constexpr int kWizardFinish = 0x3025;

} // namespace

ZulUIScript ZulThreadUIScript()
{
    const LANGID language = GetThreadUILanguage();
    if ((language & 0x3FF) != 0x04)
        return ZulUIScript::English;
    const int sublanguage = language >> 10;
    return sublanguage == 1 || sublanguage == 3 || sublanguage == 5 ? ZulUIScript::Traditional : ZulUIScript::Simplified;
}

const char* ZulStandardLabel(int id)
{
    const ZulUIScript script = ZulThreadUIScript();
    const bool traditional = script == ZulUIScript::Traditional;
    const bool simplified = script == ZulUIScript::Simplified;
    switch (id) {
    case IDOK:
        return traditional ? "確定" : simplified ? "确定" : "OK";
    case IDCANCEL:
        return traditional || simplified ? "取消" : "Cancel";
    case IDABORT:
        return traditional || simplified ? "中止(&A)" : "&Abort";
    case IDRETRY:
        return traditional ? "重試(&R)" : simplified ? "重试(&R)" : "&Retry";
    case IDIGNORE:
        return traditional ? "略過(&I)" : simplified ? "忽略(&I)" : "&Ignore";
    case IDYES:
        return traditional || simplified ? "是(&Y)" : "&Yes";
    case IDNO:
        return traditional || simplified ? "否(&N)" : "&No";
    case IDTRYAGAIN:
        return traditional ? "再試一次(&T)" : simplified ? "重试(&T)" : "&Try Again";
    case IDHELP:
        return traditional ? "說明" : simplified ? "帮助" : "Help";
    case kApplyNow:
        return traditional ? "套用(&A)" : simplified ? "应用(&A)" : "&Apply";
    case kWizardBack:
        return traditional || simplified ? "< 上一步(&B)" : "< &Back";
    case kWizardNext:
        return traditional || simplified ? "下一步(&N) >" : "&Next >";
    case kWizardFinish:
        return traditional || simplified ? "完成" : "Finish";
    case IDCONTINUE:
        return traditional ? "繼續(&C)" : simplified ? "继续(&C)" : "&Continue";
    case SC_RESTORE:
        return traditional ? "還原(&R)" : simplified ? "还原(&R)" : "&Restore";
    case SC_MOVE:
        return traditional ? "移動(&M)" : simplified ? "移动(&M)" : "&Move";
    case SC_SIZE:
        return traditional || simplified ? "大小(&S)" : "&Size";
    case SC_MINIMIZE:
        return traditional || simplified ? "最小化(&N)" : "Mi&nimize";
    case SC_MAXIMIZE:
        return traditional || simplified ? "最大化(&X)" : "Ma&ximize";
    case SC_CLOSE:
        return traditional ? "關閉(&C)\tAlt+F4" : simplified ? "关闭(&C)\tAlt+F4" : "&Close\tAlt+F4";
    default:
        return "";
    }
}
