#include "platform/mfc/CommonDialogLabels.h"

#include "platform/user/StandardLabels.h"

#include <cstddef>

namespace {

struct Texts {
    const char* english;
    const char* traditional;
    const char* simplified;
};

// In the order of ZulDialogText; "%s" stands for the file name.
const Texts kTexts[] = {
    {"Open", "開啟", "打开"},
    {"Save As", "另存新檔", "另存为"},
    {"Look &in:", "查詢(&I):", "查找范围(&I):"},
    {"Save &in:", "儲存於(&I):", "保存在(&I):"},
    {"File &name:", "檔案名稱(&N):", "文件名(&N):"},
    {"Files of &type:", "檔案類型(&T):", "文件类型(&T):"},
    {"Save as &type:", "存檔類型(&T):", "保存类型(&T):"},
    {"Open as &read-only", "以唯讀方式開啟(&R)", "以只读方式打开(&R)"},
    {"&Open", "開啟(&O)", "打开(&O)"},
    {"&Save", "儲存(&S)", "保存(&S)"},
    {"%s\nFile not found.\nCheck the file name and try again.", "%s\n找不到檔案。\n請確認檔案名稱是否正確，然後再試一次。",
        "%s\n找不到文件。\n请检查文件名是否正确，然后重试。"},
    {"%s\nPath does not exist.\nCheck the path and try again.", "%s\n路徑不存在。\n請確認路徑是否正確，然後再試一次。",
        "%s\n路径不存在。\n请检查路径是否正确，然后重试。"},
    {"%s already exists.\nDo you want to replace it?", "%s 已經存在。\n要取代它嗎?", "%s 已存在。\n要替换它吗?"},
    {"%s\nThis file does not exist.\nCreate the file?", "%s\n這個檔案不存在。\n要建立檔案嗎?", "%s\n该文件不存在。\n要创建该文件吗?"},
    {"Color", "色彩", "颜色"},
    {"&Basic colors:", "基本色彩(&B):", "基本颜色(&B):"},
    {"&Custom colors:", "自訂色彩(&C):", "自定义颜色(&C):"},
    {"&Define Custom Colors >>", "定義自訂色彩(&D) >>", "规定自定义颜色(&D) >>"},
    {"&Add to Custom Colors", "新增至自訂色彩(&A)", "添加到自定义颜色(&A)"},
    {"&Red:", "紅(&R):", "红(&R):"},
    {"&Green:", "綠(&G):", "绿(&G):"},
    {"Bl&ue:", "藍(&U):", "蓝(&U):"},
    {"Font", "字型", "字体"},
    {"&Font:", "字型(&F):", "字体(&F):"},
    {"F&ont style:", "字型樣式(&Y):", "字形(&Y):"},
    {"&Size:", "大小(&S):", "大小(&S):"},
    {"Effects", "效果", "效果"},
    {"Stri&keout", "刪除線(&K)", "删除线(&K)"},
    {"&Underline", "底線(&U)", "下划线(&U)"},
    {"Regular", "標準", "常规"},
    {"Bold", "粗體", "粗体"},
    {"Italic", "斜體", "倾斜"},
    {"Bold Italic", "粗斜體", "粗偏斜体"},
    {"Sample", "範例", "示例"},
    {"Browse For Folder", "瀏覽資料夾", "浏览文件夹"},
    {"All Files (*.*)", "所有檔案 (*.*)", "所有文件 (*.*)"},
    {" Files (", " 檔案 (", " 文件 ("},
};

static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == static_cast<size_t>(ZulDialogText::FilesOfKind) + 1);

} // namespace

const char* ZulCommonDialogText(ZulDialogText text)
{
    const Texts& texts = kTexts[static_cast<int>(text)];
    switch (ZulThreadUIScript()) {
    case ZulUIScript::Traditional:
        return texts.traditional;
    case ZulUIScript::Simplified:
        return texts.simplified;
    case ZulUIScript::English:
        break;
    }
    return texts.english;
}
