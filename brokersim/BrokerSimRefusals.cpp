/*
 * Looks up a refusal code in one constant table and gives its text in the script held by one
 * process-wide setting. Both text functions go through Find and read the setting when called, so a
 * change of script shows in texts asked for afterwards and leaves strings already returned as they
 * were. The table is kept in UTF-8, and Big5 is made from it on each request.
 */
#include "brokersim/BrokerSimRefusals.h"

#include "brokersim/BrokerSimText.h"

#include <atomic>
#include <cstring>

namespace {

struct Refusal {
    const char* code;
    const char* traditional;
    const char* simplified;
};

// Each row needs all three strings: one left out would be a null pointer, and making a std::string
// from it is undefined. Were a code entered twice, the first row would win.
const Refusal kRefusals[] = {
    { "E21", "委託欄位含有分隔字元", "委托栏位含有分隔字符" },
    { "E22", "查無此商品代號", "查无此商品代号" },
    { "E23", "委託數量錯誤", "委托数量错误" },
    { "E24", "委託數量超過上限", "委托数量超过上限" },
    { "E25", "委託價格錯誤", "委托价格错误" },
    { "E26", "委託價格超過當日漲跌停範圍", "委托价格超过当日涨跌停范围" },
    { "E27", "庫存股數不足", "库存股数不足" },
    { "E28", "買賣別錯誤", "买卖别错误" },
    { "E29", "委託種類錯誤", "委托种类错误" },
    { "E30", "交易類別錯誤", "交易类别错误" },
    { "E31", "委託價格不符升降單位", "委托价格不符升降单位" },
    { "E32", "批次委託筆數超過上限", "批次委托笔数超过上限" },
    { "E33", "委託價格種類錯誤", "委托价格种类错误" },
    { "E34", "倉別錯誤", "仓别错误" },
    { "E35", "委託條件錯誤", "委托条件错误" },
    { "E36", "非交易時段，不接受委託", "非交易时段，不接受委托" },
    { "E37", "可用保證金不足", "可用保证金不足" },
    { "E101", "查無此筆賣出成交", "查无此笔卖出成交" },
    { "E102", "查無此筆買進成交", "查无此笔买进成交" },
    { "E401", "帳號驗證失敗", "账号验证失败" },
    { "E403", "非本次登入之帳號", "非本次登录之账号" },
    { "E404", "查無此筆委託", "查无此笔委托" },
    { "E409", "此筆委託已無法變更", "此笔委托已无法变更" },
    { "E500", "券商無法保存此筆委託，委託未被受理", "券商无法保存此笔委托，委托未被受理" },
    // The Hong Kong desk's.
    { "H001", "查無此港股代號", "查无此港股代号" },
    { "H002", "買賣別錯誤", "买卖别错误" },
    { "H003", "委託股數須為每手股數的整數倍", "委托股数须为每手股数的整数倍" },
    { "H004", "限價委託須有價格", "限价委托须有价格" },
    { "H005", "此筆委託已非預約單", "此笔委托已非预约单" },
    { "H006", "此筆委託已無法變更", "此笔委托已无法变更" },
    { "H007", "改量只能減少未成交數量", "改量只能减少未成交数量" },
    { "H008", "查無此筆委託", "查无此笔委托" },
    { "H009", "查無此筆餘額查詢", "查无此笔余额查询" },
    { "H010", "出金金額錯誤", "出金金额错误" },
    { "H011", "查無此筆出金申請", "查无此笔出金申请" },
    // The conditional-order desk's.
    { "I001", "查無此筆條件單", "查无此笔条件单" },
    { "I002", "條件單須有商品代號、數量與觸發價格", "条件单须有商品代号、数量与触发价格" },
    // The ledger's.
    { "R001", "查無此月份或日期的報表", "查无此月份或日期的报表" },
    // The subscriptions'.
    { "U001", "查無此申購案", "查无此申购案" },
    { "U002", "查無此筆申購", "查无此笔申购" },
    { "W001", "出金金額或銀行帳號錯誤", "出金金额或银行账号错误" },
    { "W002", "查無此筆出金申請", "查无此笔出金申请" },
};

// Atomic, so that one thread may set the script while others build texts.
std::atomic<BrokerSimScript> g_script { BrokerSimScript::Traditional };

// Compares the whole code, case included. The pointer leads into the static table, so it stays
// valid and nobody frees it; null means an unknown code.
const Refusal* Find(const std::string& code)
{
    for (const Refusal& refusal : kRefusals)
        if (code == refusal.code)
            return &refusal;
    return nullptr;
}

} // namespace

void BrokerSimSetScript(BrokerSimScript script)
{
    g_script = script;
}

BrokerSimScript BrokerSimGetScript()
{
    return g_script;
}

BrokerSimScript BrokerSimScriptOfLang(int nLang)
{
    // Any other number, 0 and negatives included, gives traditional.
    return nLang == 2 ? BrokerSimScript::Simplified : BrokerSimScript::Traditional;
}

std::string BrokerSimRefusalUtf8(const std::string& code)
{
    const Refusal* pRefusal = Find(code);
    if (pRefusal == nullptr)
        return std::string();
    return g_script == BrokerSimScript::Simplified ? pRefusal->simplified : pRefusal->traditional;
}

std::string BrokerSimRefusalText(const std::string& code)
{
    const Refusal* pRefusal = Find(code);
    if (pRefusal == nullptr)
        return std::string();
    std::string big5;
    // The recoding's result makes the choice: when it fails, control falls through to the
    // traditional text, the same path that the traditional script takes.
    if (g_script == BrokerSimScript::Simplified && BrokerSimRecode("BIG5", "UTF-8", pRefusal->simplified, &big5))
        return big5;
    BrokerSimRecode("BIG5", "UTF-8", pRefusal->traditional, &big5);
    return big5;
}
