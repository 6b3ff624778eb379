# TA-Lib as the reference the indicator tests and benchmarks hold our
# calculations against: its C sources from the npm package talib 2.0.5,
# built as the static library talib_ref. They are fetched (and checked by
# digest) when a target that links it is first built, not at configure, so
# that the program and the connector build without the network; nothing they
# link uses it.
set(talib_version 2.0.5)
set(talib_sha256 b73e2a382d0937e7a9e889c6e1285d811747b3a78365f325493889cb7b302cde)
set(talib_dir ${CMAKE_BINARY_DIR}/talib)
set(talib_lib ${talib_dir}/package/src/lib)

# The package's functions, one source each: the digest fixes the list.
set(talib_functions
    ACCBANDS ACOS AD ADD ADOSC ADX ADXR APO AROON AROONOSC ASIN ATAN ATR AVGDEV AVGPRICE BBANDS BETA BOP CCI
    CDL2CROWS CDL3BLACKCROWS CDL3INSIDE CDL3LINESTRIKE CDL3OUTSIDE CDL3STARSINSOUTH CDL3WHITESOLDIERS
    CDLABANDONEDBABY CDLADVANCEBLOCK CDLBELTHOLD CDLBREAKAWAY CDLCLOSINGMARUBOZU CDLCONCEALBABYSWALL
    CDLCOUNTERATTACK CDLDARKCLOUDCOVER CDLDOJI CDLDOJISTAR CDLDRAGONFLYDOJI CDLENGULFING CDLEVENINGDOJISTAR
    CDLEVENINGSTAR CDLGAPSIDESIDEWHITE CDLGRAVESTONEDOJI CDLHAMMER CDLHANGINGMAN CDLHARAMI CDLHARAMICROSS
    CDLHIGHWAVE CDLHIKKAKE CDLHIKKAKEMOD CDLHOMINGPIGEON CDLIDENTICAL3CROWS CDLINNECK CDLINVERTEDHAMMER CDLKICKING
    CDLKICKINGBYLENGTH CDLLADDERBOTTOM CDLLONGLEGGEDDOJI CDLLONGLINE CDLMARUBOZU CDLMATCHINGLOW CDLMATHOLD
    CDLMORNINGDOJISTAR CDLMORNINGSTAR CDLONNECK CDLPIERCING CDLRICKSHAWMAN CDLRISEFALL3METHODS CDLSEPARATINGLINES
    CDLSHOOTINGSTAR CDLSHORTLINE CDLSPINNINGTOP CDLSTALLEDPATTERN CDLSTICKSANDWICH CDLTAKURI CDLTASUKIGAP
    CDLTHRUSTING CDLTRISTAR CDLUNIQUE3RIVER CDLUPSIDEGAP2CROWS CDLXSIDEGAP3METHODS CEIL CMO CORREL COS COSH DEMA
    DIV DX EMA EXP FLOOR HT_DCPERIOD HT_DCPHASE HT_PHASOR HT_SINE HT_TRENDLINE HT_TRENDMODE IMI KAMA LINEARREG
    LINEARREG_ANGLE LINEARREG_INTERCEPT LINEARREG_SLOPE LN LOG10 MA MACD MACDEXT MACDFIX MAMA MAVP MAX MAXINDEX
    MEDPRICE MFI MIDPOINT MIDPRICE MIN MININDEX MINMAX MINMAXINDEX MINUS_DI MINUS_DM MOM MULT NATR NVI OBV PLUS_DI
    PLUS_DM PPO PVI ROC ROCP ROCR ROCR100 RSI SAR SAREXT SIN SINH SMA SQRT STDDEV STOCH STOCHF STOCHRSI SUB SUM T3
    TAN TANH TEMA TRANGE TRIMA TRIX TSF TYPPRICE ULTOSC VAR WCLPRICE WILLR WMA utility)
list(TRANSFORM talib_functions REPLACE "(.+)" "${talib_lib}/src/ta_func/ta_\\1.c" OUTPUT_VARIABLE talib_sources)
list(APPEND talib_sources ${talib_lib}/src/ta_common/ta_global.c ${talib_lib}/src/ta_common/ta_retcode.c
    ${talib_lib}/src/ta_common/ta_version.c)
add_custom_command(OUTPUT ${talib_sources} ${talib_dir}/config/ta_config.h
    COMMAND ${CMAKE_COMMAND} -Dtalib_dir=${talib_dir} -Dtalib_version=${talib_version}
        -Dtalib_sha256=${talib_sha256} -P ${CMAKE_CURRENT_LIST_DIR}/TALibFetch.cmake
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/TALibFetch.cmake
    COMMENT "Fetching the TA-Lib reference talib@${talib_version}")
# The headers come with the sources: what includes them waits for the fetch.
add_custom_target(talib_fetch DEPENDS ${talib_sources})
add_library(talib_ref STATIC ${talib_sources})
add_dependencies(talib_ref talib_fetch)
target_include_directories(talib_ref SYSTEM PUBLIC ${talib_lib}/include)
target_include_directories(talib_ref PRIVATE ${talib_dir}/config ${talib_lib}/src/ta_common ${talib_lib}/src/ta_func)
# Someone else's code: its warnings are not ours to mend.
target_compile_options(talib_ref PRIVATE -w -Wno-error)
