# The system's floors, from the ground up: a folder may include its own floor
# and those below it. Floors up to zul_strict_floor have no allowance.
set(zul_strict_floor 1)
set(zul_system_floors
    base=0
    quotedata=1
    trade=2 pages=2 servers=2 html=2
    frame=3
    panes=4 tools=4
    charts=5
    modesettings=6
    app=7
)
