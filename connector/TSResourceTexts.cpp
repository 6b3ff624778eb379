// The texts the library carries: the trade-UI layout (3001) and the colour
// set (3000). Written here in UTF-8 with LF line ends; CTSResources hands
// them out as the Big5 files with CR LF line ends that they stand for.
#include "connector/TSResourceTexts.h"

const char kTSTradeLayoutText[] = R"ZUL(<?xml version='1.0' encoding='big5' ?>
<YQConfig>
	<!-- type: 1 證券, 2 期貨, 4 選擇權, 8 選擇權複式, 16 複委託, 32 興櫃, 128 零股; 14 期貨選擇權, 31 全部業務 -->
	<!-- OrderView, QueryView, MatchView, PreOrderView, Url: "x,y" = GroupDoc ID, View index -->
	<!-- GroupDoc ID: 500 證券交易, 501 期貨選擇權交易, 502 選擇權策略, 503 申購, 504 盤後交易, 505 零股交易, 506 證券帳務, 507 期貨選擇權帳務, 508 券商客製首頁, 509 複委託交易 (港股), 510 複委託帳務, 511 興櫃 -->
	<!-- ColorBase: 0 black, 1 blue, 2 white. BmpBar: 0 MutButtonTheme, 1 bitmap tool bar, 2 tab-style tool bar -->
	<!-- DisableIndicator: the trade bar's large-font indicator. ClassBarLayoutHandler: moves, shows and hides the trade bar's controls for stocks, futures, options, overseas and emerging trading -->
	<!-- Footer 5000-5199 and 5200-5399: reserved for two brokerage editions, 200 items each -->
	<!-- <GroupDocs CompactMode="1" InitDoc="500" IconSize="76,24" ButtonSize="82,32" > -->
	<GroupDocs CompactMode="1" InitDoc="500" IconSize="90,24" ButtonSize="92,24" DisableIndicator="1" BmpBar="2" ColorBase="2" ClassBarLayoutHandler="CTradeBarRAVLayout" SupportTrade="191">
		<TradeBar>
			<TradeStock><Order ID="" BS="N" Vol="0" Price="0" OT="0" PT="0" DealType="0" /></TradeStock>
			<TradeFutures><Order ID="" BS="N" Vol="0" Price="0" OT="0" PT="0" DealType="1" /></TradeFutures>
			<TradeOption><Order ID="" BS="N" Vol="0" Price="0" OT="0" PT="0" DealType="2" /></TradeOption>
			<TradeOptionM><Order ID="" BS="N" Vol="0" Price="0" OT="0" PT="0" DealType="3" /></TradeOptionM>
			<!-- DealType 4: 多國複委託 -->
			<TradeHK><Order ID="" TT="9" BS="S" Vol="0" Price="0" OT="0" PT="0" DealType="4" /></TradeHK>
			<!-- DealType 5: 興櫃 -->
			<TradeEmerge><Order ID="" TT="9" BS="S" Vol="0" Price="0" OT="0" PT="0" DealType="4" /></TradeEmerge>
		</TradeBar>
		<GroupDoc type="1" ID="500" Description="證  券" Tips="證  券" InitView="0" OrderBucket="500,2" OrderView="500,0" QueryView="500,0" MatchView="500,1" PreOrderView="500,0" ViewCount="16">
			<View-0 Class="CViewRAVStockQueryOrder" Description="委託查詢" NoTitle="1" ViewData="0" Footer="5202" />
			<View-1 Class="CViewRAVStockQueryMatch" Description="成交回報" NoTitle="1" ViewData="4" Footer="5203" />
			<View-2 Class="CViewRAVTradeM" Description="證券下單暫存匣" NoTitle="1" ViewData="0" Footer="5201"><Orders /></View-2>
			<View-3 Class="CViewRAVStockHolding" Description="即時庫存" NoTitle="1" ViewData="" Footer="5204" />
			<View-4 Class="CViewRAVStockHoldingSell" Description="持股賣出" NoTitle="1" ViewData="0" Footer="5205" />
			<View-5 Class="CViewRAVStockHoldingBuy" Description="融券回補" NoTitle="1" ViewData="0" Footer="5206" />
			<View-6 Class="CViewRAVStockHoldingEqual" Description="當日沖銷" NoTitle="1" ViewData="0" Footer="5207" />
			<View-7 Class="CViewKORStockAskBuy" Description="申購" NoTitle="1" ViewData="0" Footer="5208" />
			<View-8 Class="CViewTabContainer" Description="帳務" NoTitle="1" ViewData="14" InitView="0">
				<View-0 Class="CViewRAVStockHisOrder" Description="歷史委託記錄" NoTitle="1" ViewData="4" Footer="5254" />
				<View-1 Class="CViewRAVStockHisMatch" Description="歷史成交記錄" NoTitle="1" ViewData="4" Footer="5255" />
				<View-2 Class="CViewKORStockQueryTrans" Description="對帳單" NoTitle="1" ViewData="" Footer="5259" />
				<View-3 Class="CRAVViewStockQueryTrans" Description="即時交割試算" NoTitle="1" ViewData="" Footer="5257" />
				<View-4 Class="CViewDUVStockUnGains" Description="未實現損益" NoTitle="1" ViewData="" Footer="5260" />
				<View-5 Class="CViewKORStockRealizedGain" Description="已實現損益" NoTitle="1" ViewData="" Footer="5261" />
				<View-6 Class="CViewRAVStockQueryCredit" Description="整戶維持率" NoTitle="1" ViewData="" Footer="5258" />
				<View-7 Class="CViewDUVStockTransPress" Description="維持率試算" NoTitle="1" ViewData="" Footer="5262" />
				<View-8 Class="CViewRAVQueryQuota" Description="資券配額" NoTitle="1" ViewData="" Footer="5271" />
				<View-9 Class="CViewRAVWarnStock" Description="警示/全額股" NoTitle="1" ViewData="" Footer="5273" />
				<View-10 Class="CViewRAVStockUnGain" Description="未實現損益明細" NoTitle="1" ViewData="" Footer="5263" />
				<View-11 Class="CViewRAVStockRtTrans" Description="即時成交明細" NoTitle="1" ViewData="" Footer="5264" />
				<View-12 Class="CViewBookStock" Description="集保異動查詢" NoTitle="1" ViewData="" Footer="5265" />
				<View-13 Class="CViewBookRate" Description="信用維持率" NoTitle="1" ViewData="" Footer="5266" />
			</View-8>
			<View-9 Class="CViewMatch" Description="成交查詢" NoTitle="1" ViewData="4" Footer="5209" />
			<View-10 Class="CViewHolding" Description="庫存查詢" NoTitle="1" ViewData="0" Footer="5222" />
			<View-11 Class="CViewHoldingSell" Description="庫存賣出" NoTitle="1" ViewData="0" Footer="5223" />
			<View-12 Class="CViewHoldingBuy" Description="庫存回補" NoTitle="1" ViewData="0" Footer="5224" />
			<View-13 Class="CViewTodayDeal" Description="當沖賣出" NoTitle="1" ViewData="0" Footer="5225" />
			<View-14 Class="CViewQueryNext" Description="委託明細" NoTitle="1" ViewData="0" Footer="5226" />
			<View-15 Class="CViewCustomHome" Description="首頁" NoTitle="1" ViewData="0" ViewUrl="http://127.0.0.1:47380/ts/home.htm" ServiceType="1" Footer="5227" />
		</GroupDoc>
		<GroupDoc type="14" ID="501" Description="期貨選擇權" Tips="期貨選擇權" InitView="0" OrderBucket="501,2" OrderView="501,0" QueryView="501,0" MatchView="501,1" PreOrderView="501,0" ViewCount="7">
			<View-0 Class="CViewRAVTFXQueryOrder" Description="期權委託查詢" NoTitle="1" ViewData="7" Footer="5211" />
			<View-1 Class="CViewRAVTFXMatchOrder" Description="期權成交回報" NoTitle="1" ViewData="7" Footer="5212" />
			<View-2 Class="CViewRAVTradeMFutOpt" Description="期權下單暫存匣" NoTitle="1" ViewData="" Footer="5210"><Orders /></View-2>
			<View-3 Class="CViewRAVFutOptTFXQueryOI" Description="期權未平倉" NoTitle="1" ViewData="7" Footer="5213" />
			<View-4 Class="CViewRAVTFXQueryPrivilege" Description="帳戶權益" NoTitle="1" ViewData="" Footer="5216" />
			<View-5 Class="CViewTabContainer" Description="期權帳務" NoTitle="1" ViewData="7" InitView="0">
				<View-0 Class="CViewRAVTFXHisMatch" Description="期權歷史成交記錄" NoTitle="1" ViewData="7" Footer="5230" />
				<View-1 Class="CViewRAVFutOptPanApply" Description="線上出金" NoTitle="1" ViewData="" Footer="5231" />
				<View-2 Class="CViewRAVFutOptTFXQueryWithdraw" Description="出入金查詢" NoTitle="1" ViewData="" Footer="5232" />
				<View-3 Class="CViewKORTFXQueryReport" Description="期權買賣報告書" NoTitle="1" ViewData="" Footer="5233" />
				<View-4 Class="CViewRAVFutOptTFXHisOpen" Description="期權平倉記錄" NoTitle="1" ViewData="" Footer="5234" />
				<View-5 Class="CViewRAVFutOptTFXQueryHisRight" Description="歷史權益" NoTitle="1" ViewData="" Footer="5235" />
				<View-6 Class="CViewFutoptCurrencyTran" Description="外幣轉帳" NoTitle="1" ViewData="" Footer="5236" />
			</View-5>
			<View-6 Class="CViewTradeMFutOpt" Description="期權暫存匣(一般)" NoTitle="1" ViewData="" Footer="5210"><Orders /></View-6>
		</GroupDoc>
		<GroupDoc type="14" ID="502" Description="選擇權策略" Tips="選擇權策略" PreCreate="1" InitView="0" OrderView="502,4" QueryView="501,0" MatchView="501,1" PreOrderView="501,0" ViewCount="5">
			<View-0 Class="CViewStrategy" Description="看多策略" NoTitle="1" ViewData="64" Footer="5217">
				<Strategy Name="買進買權" Description="預期短期大漲" IconIndex="0" ClassRule="CRule00" />
				<Strategy Name="賣出賣權" Description="預期緩漲或不跌" IconIndex="1" ClassRule="CRule01" />
				<Strategy Name="買權多頭價差" Description="預期緩漲" IconIndex="2" ClassRule="CRule02" />
				<Strategy Name="賣權多頭價差" Description="預期緩漲或盤整" IconIndex="3" ClassRule="CRule03" />
				<Strategy Name="逆轉組合" Description="預期上漲" IconIndex="4" ClassRule="CRule04" />
				<Strategy Name="買權逆比率價差" Description="預期上漲同時降低持有成本" IconIndex="5" ClassRule="CRule05" />
				<Strategy Name="對角買權多頭價差" Description="預期緩漲同時降低下檔風險" IconIndex="6" ClassRule="CRule06" />
				<Strategy Name="對角買權空頭價差" Description="預期先盤後漲同時降低遠月持有成本" IconIndex="7" ClassRule="CRule07" />
				<Strategy Name="對角買權逆比率價差" Description="預期上漲同時降低遠月持有成本" IconIndex="8" ClassRule="CRule08" />
				<Strategy Name="偏多時間價差" Description="預期先盤後漲同時降低遠月持有成本" IconIndex="9" ClassRule="CRule09" />
				<Strategy Name="買進期貨賣出買權" Description="預期緩漲或不跌" IconIndex="10" ClassRule="CRule010" />
			</View-0>
			<View-1 Class="CViewStrategy" Description="看空策略" NoTitle="1" ViewData="65" Footer="5218">
				<Strategy Name="買進賣權" Description="預期短期大跌" IconIndex="0" ClassRule="CRule10" />
				<Strategy Name="賣出買權" Description="預期緩跌或不漲" IconIndex="1" ClassRule="CRule11" />
				<Strategy Name="賣權空頭價差" Description="預期緩跌" IconIndex="2" ClassRule="CRule12" />
				<Strategy Name="買權空頭價差" Description="預期緩跌或盤整" IconIndex="3" ClassRule="CRule13" />
				<Strategy Name="轉換組合" Description="預期下跌" IconIndex="4" ClassRule="CRule14" />
				<Strategy Name="賣權逆比率價差" Description="預期下跌同時降低持有成本" IconIndex="5" ClassRule="CRule15" />
				<Strategy Name="對角賣權空頭價差" Description="預期緩跌同時降低上檔風險" IconIndex="6" ClassRule="CRule16" />
				<Strategy Name="對角賣權多頭價差" Description="預期先盤後跌同時降低遠月持有成本" IconIndex="7" ClassRule="CRule17" />
				<Strategy Name="對角賣權逆比率價差" Description="預期下跌同時降低遠月持有成本" IconIndex="8" ClassRule="CRule18" />
				<Strategy Name="偏空時間價差" Description="預期先盤後跌同時降低遠月持有成本" IconIndex="9" ClassRule="CRule19" />
				<Strategy Name="賣出期貨賣出賣權" Description="預期緩跌或不漲" IconIndex="10" ClassRule="CRule110" />
			</View-1>
			<View-2 Class="CViewStrategy" Description="盤整策略" NoTitle="1" ViewData="66" Footer="5219">
				<Strategy Name="賣出跨式" Description="預期狹幅整理" IconIndex="0" ClassRule="CRule20" />
				<Strategy Name="賣出勒式" Description="預期區間整理" IconIndex="1" ClassRule="CRule21" />
				<Strategy Name="買進買權時間價差" Description="預期狹幅整理" IconIndex="2" ClassRule="CRule22" />
				<Strategy Name="買進賣權時間價差" Description="預期狹幅整理" IconIndex="3" ClassRule="CRule23" />
				<Strategy Name="蝶式價差" Description="預期狹幅整理同時控制上、下檔風險" IconIndex="4" ClassRule="CRule24" />
				<Strategy Name="禿鷹式價差" Description="預期區間整理同時控制上、下檔風險" IconIndex="5" ClassRule="CRule25" />
				<Strategy Name="買權比率價差" Description="預期狹幅整理且上檔有壓" IconIndex="6" ClassRule="CRule26" />
				<Strategy Name="賣權比率價差" Description="預期狹幅整理且下檔有撐" IconIndex="7" ClassRule="CRule27" />
			</View-2>
			<View-3 Class="CViewStrategy" Description="突破盤局" NoTitle="1" ViewData="67" Footer="5220">
				<Strategy Name="買進跨式" Description="預期將有噴出行情" IconIndex="0" ClassRule="CRule30" />
				<Strategy Name="買進勒式" Description="預期即將突破盤整區間" IconIndex="1" ClassRule="CRule31" />
				<Strategy Name="時間混合式" Description="預期先盤後突破，同時降低遠月成本" IconIndex="2" ClassRule="CRule32" />
			</View-3>
			<View-4 Class="CViewStrategyDeal" Description="策略下單" NoTitle="1" ViewData="" Footer="5221">
				<StrategyButtons>
					<StrategyButton RefView="0" />
					<StrategyButton RefView="1" />
					<StrategyButton RefView="2" />
					<StrategyButton RefView="3" />
				</StrategyButtons>
			</View-4>
		</GroupDoc>
		<GroupDoc type="32" ID="511" Description="興櫃" Tips="興櫃" InitView="0" OrderBucket="511,2" OrderView="-1,-1" QueryView="511,0" MatchView="511,1" PreOrderView="511,0" ViewCount="7">
			<View-0 Class="CViewRAVStockQueryOrder" Description="委託查詢" NoTitle="1" ViewData="0" Footer="5202" />
			<View-1 Class="CViewRAVStockQueryMatch" Description="成交回報" NoTitle="1" ViewData="4" Footer="5203" />
			<View-2 Class="CViewRAVTradeMEmerge" Description="下單暫存匣" NoTitle="1" ViewData="0" Footer="5201"><Orders /></View-2>
			<View-3 Class="CViewRAVStockHolding" Description="即時庫存" NoTitle="1" ViewData="" Footer="5204" />
			<View-4 Class="CViewRAVStockHoldingSell" Description="持股賣出" NoTitle="1" ViewData="0" Footer="5205" />
			<View-5 Class="CViewTabContainer" Description="帳務" NoTitle="1" ViewData="7" InitView="0">
				<View-0 Class="CViewRAVStockHisOrder" Description="歷史委託記錄" NoTitle="1" ViewData="4" Footer="5254" />
				<View-1 Class="CViewRAVStockHisMatch" Description="歷史成交記錄" NoTitle="1" ViewData="4" Footer="5255" />
				<View-2 Class="CViewKORStockQueryTrans" Description="對帳單" NoTitle="1" ViewData="" Footer="5259" />
				<View-3 Class="CRAVViewStockQueryTrans" Description="即時交割試算" NoTitle="1" ViewData="" Footer="5257" />
				<View-4 Class="CViewDUVStockUnGains" Description="未實現損益" NoTitle="1" ViewData="" Footer="5260" />
				<View-5 Class="CViewKORStockRealizedGain" Description="已實現損益" NoTitle="1" ViewData="" Footer="5261" />
				<View-6 Class="CViewRAVWarnStock" Description="警示/全額股" NoTitle="1" ViewData="" Footer="5273" />
			</View-5>
			<View-6 Class="CViewTradeMEmerge" Description="興櫃暫存匣(一般)" NoTitle="1" ViewData="0" Footer="5201"><Orders /></View-6>
			-
		</GroupDoc>
		<GroupDoc type="16" ID="509" Description="港  股" Tips="港股" InitView="0" OrderBucket="509,0" OrderView="-1,-1" QueryView="-1,-1" MatchView="-1,-1" PreOrderView="-1,-1" ViewCount="4">
			<View-0 Class="CViewHKTradeM" Description="港股暫存匣" NoTitle="1" ViewData="" Footer="5201"><Orders /></View-0>
			<View-1 Class="CViewTradeMHK" Description="港股暫存匣(整股)" NoTitle="1" ViewData="" Footer="5201"><Orders /></View-1>
			<View-2 Class="CViewHRLTradeM" Description="港股暫存匣(券商)" NoTitle="1" ViewData="" Footer="5201"><Orders /></View-2>
			<View-3 Class="CViewVoskTradeMHK" Description="港股暫存匣(市場)" NoTitle="1" ViewData="" Footer="5201"><Orders /></View-3>
		</GroupDoc>
	</GroupDocs>
	<!-- 交易簿: the day's book the tray opens, entry 513 of the trade view set -->
	<TradeBook>
		<GroupDoc ID="513" Description="交易簿" ViewCount="6">
			<View-0 Class="CViewRAVStockQueryOrder" Description="委託查詢" NoTitle="1" ViewData="0" Footer="5202" />
			<View-1 Class="CViewRAVStockQueryMatch" Description="成交回報" NoTitle="1" ViewData="4" Footer="5203" />
			<View-2 Class="CViewRAVStockHolding" Description="即時庫存" NoTitle="1" ViewData="" Footer="5204" />
			<View-3 Class="CViewRAVTFXQueryOrder" Description="期權委託查詢" NoTitle="1" ViewData="7" Footer="5211" />
			<View-4 Class="CViewRAVTFXMatchOrder" Description="期權成交回報" NoTitle="1" ViewData="7" Footer="5212" />
			<View-5 Class="CViewRAVFutOptTFXQueryOI" Description="期權未平倉" NoTitle="1" ViewData="7" Footer="5213" />
		</GroupDoc>
	</TradeBook>
	<TradeMenu2007 Text="交易選單">
		<MenuItem Text="證券" type="1">
			<MenuItem Text="委託查詢" Url="500,0" Tips="委託查詢" />
			<MenuItem Text="成交回報" Url="500,1" Tips="成交回報" />
			<MenuItem Text="證券下單暫存匣" Url="500,2" Tips="證券下暫存單匣" />
			<MenuItem Text="即時庫存" Url="500,3" Tips="即時庫存" />
			<MenuItem Text="持股賣出" Url="500,4" Tips="持股賣出" />
			<MenuItem Text="融券回補" Url="500,5" Tips="融券回補" />
			<MenuItem Text="當日沖銷" Url="500,6" Tips="當日沖銷" />
			<MenuItem Text="申購" Url="500,7" Tips="申購" />
			<MenuItem Text="成交查詢" Url="500,9" Tips="成交查詢" />
			<MenuItem Text="庫存查詢" Url="500,10" Tips="庫存查詢" />
			<MenuItem Text="庫存賣出" Url="500,11" Tips="庫存賣出" />
			<MenuItem Text="庫存回補" Url="500,12" Tips="庫存回補" />
			<MenuItem Text="當沖賣出" Url="500,13" Tips="當沖賣出" />
			<MenuItem Text="委託明細" Url="500,14" Tips="委託明細" />
			<MenuItem Text="首頁" Url="500,15" Tips="首頁" />
		</MenuItem>
		<MenuItem Text="期貨選擇權" type="14">
			<MenuItem Text="期權委託查詢" Url="501,0" Tips="期權委託查詢" />
			<MenuItem Text="期權成交回報" Url="501,1" Tips="期權成交回報" />
			<MenuItem Text="期權下單暫存匣" Url="501,2" Tips="期權下單暫存匣" />
			<MenuItem Text="期權未平倉" Url="501,3" Tips="期權未平倉" />
			<MenuItem Text="帳戶權益" Url="501,4" Tips="帳戶權益" />
			<MenuItem Text="期權暫存匣(一般)" Url="501,6" Tips="期權暫存匣(一般)" />
		</MenuItem>
		<MenuItem Text="選擇權策略" type="14">
			<MenuItem Text="看多策略" Url="502,0" Tips="看多策略" />
			<MenuItem Text="看空策略" Url="502,1" Tips="看空策略" />
			<MenuItem Text="盤整策略" Url="502,2" Tips="盤整策略" />
			<MenuItem Text="突破盤局" Url="502,3" Tips="突破盤局" />
			<MenuItem Text="策略下單" Url="502,4" Tips="策略下單" />
		</MenuItem>
		<MenuItem Text="興櫃" type="32">
			<MenuItem Text="委託查詢" Url="511,0" Tips="委託查詢" />
			<MenuItem Text="成交回報" Url="511,1" Tips="成交回報" />
			<MenuItem Text="下單暫存匣" Url="511,2" Tips="下單暫存匣" />
			<MenuItem Text="即時庫存" Url="511,3" Tips="即時庫存" />
			<MenuItem Text="持股賣出" Url="511,4" Tips="持股賣出" />
			<MenuItem Text="興櫃暫存匣(一般)" Url="511,6" Tips="興櫃暫存匣(一般)" />
		</MenuItem>
		<MenuItem Text="港股" type="16">
			<MenuItem Text="港股暫存匣" Url="509,0" Tips="港股暫存匣" />
			<MenuItem Text="港股暫存匣(整股)" Url="509,1" Tips="港股暫存匣(整股)" />
			<MenuItem Text="港股暫存匣(券商)" Url="509,2" Tips="港股暫存匣(券商)" />
			<MenuItem Text="港股暫存匣(市場)" Url="509,3" Tips="港股暫存匣(市場)" />
		</MenuItem>
		<MenuItem Text="帳務" type="31">
			<MenuItem Text="證券帳務" type="1">
				<MenuItem Text="歷史委託記錄" Url="500,8" Tips="歷史委託記錄" Param="0" />
				<MenuItem Text="歷史成交記錄" Url="500,8" Tips="歷史成交記錄" Param="1" />
				<MenuItem Text="對帳單" Url="500,8" Tips="對帳單" Param="2" />
				<MenuItem Text="即時交割試算" Url="500,8" Tips="即時交割試算" Param="3" />
				<MenuItem Text="未實現損益" Url="500,8" Tips="未實現損益" Param="4" />
				<MenuItem Text="已實現損益" Url="500,8" Tips="已實現損益" Param="5" />
				<MenuItem Text="整戶維持率" Url="500,8" Tips="整戶維持率" Param="6" />
				<MenuItem Text="維持率試算" Url="500,8" Tips="維持率試算" Param="7" />
				<MenuItem Text="資券配額" Url="500,8" Tips="資券配額" Param="8" />
				<MenuItem Text="警示/全額股" Url="500,8" Tips="警示/全額股" Param="9" />
				<MenuItem Text="未實現損益明細" Url="500,8" Tips="未實現損益明細" Param="10" />
				<MenuItem Text="即時成交明細" Url="500,8" Tips="即時成交明細" Param="11" />
				<MenuItem Text="集保異動查詢" Url="500,8" Tips="集保異動查詢" Param="12" />
				<MenuItem Text="信用維持率" Url="500,8" Tips="信用維持率" Param="13" />
			</MenuItem>
			<MenuItem Text="期權帳務" type="14">
				<MenuItem Text="期權歷史成交記錄" Url="501,5" Tips="期權歷史成交記錄" Param="0" />
				<MenuItem Text="線上出金" Url="501,5" Tips="線上出金" Param="1" />
				<MenuItem Text="出入金查詢" Url="501,5" Tips="出入金查詢" Param="2" />
				<MenuItem Text="期權買賣報告書" Url="501,5" Tips="期權買賣報告書" Param="3" />
				<MenuItem Text="期權平倉記錄" Url="501,5" Tips="期權平倉記錄" Param="4" />
				<MenuItem Text="歷史權益" Url="501,5" Tips="歷史權益" Param="5" />
				<MenuItem Text="外幣轉帳" Url="501,5" Tips="外幣轉帳" Param="6" />
			</MenuItem>
			<MenuItem Text="興櫃帳務" type="32">
				<MenuItem Text="歷史委託記錄" Url="511,5" Tips="歷史委託記錄" Param="0" />
				<MenuItem Text="歷史成交記錄" Url="511,5" Tips="歷史成交記錄" Param="1" />
				<MenuItem Text="對帳單" Url="511,5" Tips="對帳單" Param="2" />
				<MenuItem Text="即時交割試算" Url="511,5" Tips="即時交割試算" Param="3" />
				<MenuItem Text="未實現損益" Url="511,5" Tips="未實現損益" Param="4" />
				<MenuItem Text="已實現損益" Url="511,5" Tips="已實現損益" Param="5" />
				<MenuItem Text="警示/全額股" Url="511,5" Tips="警示/全額股" Param="6" />
			</MenuItem>
		</MenuItem>
		<MenuItem Text="憑證中心" type="31">
			<MenuItem Text="憑證申請" Url="0,0" Tips="憑證申請" Param="https://www.korvale.example/certificate.php" type="31" Class="CMenuKORCAHandler" Footer="7005" />
			<MenuItem Text="憑證操作說明" Url="0,0" Tips="憑證操作說明" Param="https://www.korvale.example/service_06_09.htm " type="31" Class="CMenuCustomHandler" Footer="7011" />
		</MenuItem>
		<MenuItem Text="Brisel專區" type="31">
			<MenuItem Text="Brisel官網" Url="0,0" Tips="Brisel官網" Param="https://www.korvale.example/ " type="31" Class="CMenuCustomHandler" Footer="7020" />
			<MenuItem Text="客戶服務專區" Url="0,0" Tips="客戶服務專區" Param="https://www.korvale.example/brisel/ag/list.jsp" type="31" Class="CMenuServiceHandler" Footer="7021" />
			<MenuItem Text="線上申購" Url="0,0" Tips="線上申購" Param="https://www.korvale.example/brisel/purchase.jsp" type="31" Class="CMenuPurchaseHandler" Footer="7022" />
			<MenuItem Text="網路下單" Url="0,0" Tips="網路下單" Param="https://www.korvale.example/woj/login.jsp" type="31" Class="CMenuWOJFormFiller" Footer="7023" />
		</MenuItem>
	</TradeMenu2007>
</YQConfig>
)ZUL";

const char kTSColorSetText[] = R"ZUL(<?xml version='1.0' encoding="big5" ?>
<colorset>
	<!-- Value: R,G,B,Alpha -->
	<color ID="0" Name="Buy" Value="0xDA, 0x20, 0x27, 0" />
	<color ID="1" Name="Sell" Value="0, 128, 255, 0" />
	<color ID="2" Name="WinBuy" Value="0xF8, 0xAB, 0xAD, 0" />
	<color ID="3" Name="WinSell" Value="128, 214, 255, 0" />
	<color ID="4" Name="BuySellNullBase" Value="224, 224, 224, 0" />
	<color ID="5" Name="BuySellNull" Value="32, 32, 32, 0" />
	<color ID="6" Name="WinBuySellNull" Value="164, 164, 164, 0" />
	<color ID="7" Name="TradeBarTitle" Value="0, 0, 0, 0" />
	<color ID="8" Name="PickerBk" Value="191, 191, 191, 0" />
	<color ID="9" Name="PickerP0" Value="255, 0, 0, 0" />
	<color ID="10" Name="PickerP1" Value="225, 0, 0, 0" />
	<color ID="11" Name="PickerP2" Value="32, 128, 32, 0" />
	<color ID="12" Name="PickerP3" Value="32, 225, 32, 0" />
	<color ID="13" Name="PickerP4" Value="0, 0, 0, 0" />
	<color ID="14" Name="ReportBkDefault" Value="245, 245, 245, 0" />
	<color ID="15" Name="ReportBkBuy" Value="255, 235, 235, 0" />
	<color ID="16" Name="ReportBkSell" Value="235, 255, 235, 0" />
	<color ID="17" Name="QueryAccount" Value="0, 64, 128, 0" />
	<color ID="18" Name="SummaryBk" Value="0xFF, 0xFC, 0xD5, 0" />
	<color ID="19" Name="SymbolInfo" Value="0x00, 0x00, 0x00, 0" />
	<color ID="20" Name="QuoteHeaderText" Value="0, 0, 0, 0" />
	<color ID="21" Name="QuoteHeaderBk" Value="0xF6, 0xF5, 0xEE, 0" />
	<color ID="22" Name="QuoteListBk" Value="0xFF, 0xFC, 0xD5, 0" />
	<color ID="23" Name="BrokerLogo" Value="255, 0, 0, 0" />
	<color ID="24" Name="RequestLabel" Value="0, 0, 255, 0" />
	<color ID="25" Name="QuotePriceUp" Value="255, 32, 32, 0" />
	<color ID="26" Name="QuotePriceDown" Value="8, 196, 8, 0" />
	<color ID="27" Name="QuotePriceEven" Value="0, 0, 0, 0" />
	<color ID="28" Name="QuoteRatioBorder" Value="0, 0, 0, 0" />
	<color ID="29" Name="ReportBkNull" Value="240, 240, 255, 0" />
	<color ID="30" Name="RequestDescription" Value="255, 0, 0, 0" />
	<color ID="31" Name="QuoteHeaderBk2" Value="0xB6, 0xB7, 0xB1, 0" />
	<color ID="32" Name="QuoteHeaderPush" Value="254, 142, 75, 0" />
	<color ID="33" Name="QuoteHeaderPush2" Value="255, 207, 139, 0" />
	<color ID="34" Name="QuoteHeaderShadow" Value="0x6D, 0x6E, 0x6B, 0" />
	<color ID="35" Name="QuoteHeaderSeparator" Value="0x9E, 0x9E, 0x9A, 0" />
	<color ID="36" Name="HoldingOT0" Value="255, 255, 225, 0" />
	<color ID="37" Name="HoldingOT5" Value="225, 255, 255, 0" />
	<color ID="38" Name="HoldingOT6" Value="255, 225, 255, 0" />
	<color ID="39" Name="BuyBase" Value="0xFD, 0xE8, 0xE5, 0" />
	<color ID="40" Name="SellBase" Value="225, 245, 255, 0" />
	<color ID="41" Name="QueryTime" Value="0x00, 0x00, 0xFF, 0" />
	<color ID="42" Name="FormError" Value="0xDA, 0x20, 0x27, 0" />
	<color ID="43" Name="PickerBackUp" Value="225, 0, 0, 0" />
	<color ID="44" Name="PickerBackDown" Value="32, 196, 32, 0" />
	<color ID="45" Name="PickerBackNow" Value="0xAF, 0xC6, 0xD2, 0" />
</colorset>
)ZUL";

const char kTSEmptyLayoutText[] = "<?xml version='1.0' encoding='big5' ?>\n<YQConfig>\n</YQConfig>\n";

const char kTSEmptyLayoutText2[] = "<?xml version='1.0' encoding='big5' ?>\n<YQConfig>\n\n\t\n</YQConfig>\n";
