# The system's floors, from the ground up: a folder may include its own floor
# and those below it. An entry may name a sub-folder: the longest entry a
# file's folder lies in gives its floor. Floors up to zul_strict_floor have no
# allowance.
set(zul_strict_floor 1)
set(zul_system_floors
    base=0
    quotedata=1
    trade=2 pages=2 servers=2 html=2 panes=2
    frame=3
    tools=4
    charts=5
    panes/index=5 panes/level2=5 panes/multichart=5 panes/news=5 panes/option=5 panes/quote=5 panes/reports=5
    panes/sector=5 panes/signal=5 panes/tick=5
    modesettings=6
    app=7
)
