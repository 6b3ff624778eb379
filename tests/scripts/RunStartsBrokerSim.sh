#!/bin/sh
# scripts/run over a stand-in terminal: the brokerage test service answers
# at the address the connector's settings name while the terminal runs, its
# key files are the owner's alone, and it is gone once the terminal has ended.
# A clock moved by ZUL_CLOCK reaches the terminal pinned to the run's start;
# one before the store's last trading day starts no terminal.
# With the port held by another program, a clear error comes first and the
# terminal still starts.
set -eu
sim="$1"
run="$2"
dir=$(mktemp -d)
holder=""
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$dir"' EXIT
# Below the kernel's range for outgoing connections, which a busy test run
# can have holding any port above it.
port=$((20000 + $$ % 10000))
mkdir -p "$dir/build/bin" "$dir/home/Config"
ln -s "$sim" "$dir/build/bin/brokersim"
# The program folder's copy of the settings decides the port for both sides.
cat > "$dir/home/Config/SimBroker.xml" <<EOF2
<TSInitData>
    <StockServer>http://127.0.0.1:$port/ts/</StockServer>
    <Encrypt>0</Encrypt>
</TSInitData>
EOF2
# The stand-in posts where the connector would: the address in those settings.
cat > "$dir/build/bin/zulKOR" <<EOF2
#!/bin/sh
address=\$(sed -n 's:.*<StockServer>\(.*\)</StockServer>.*:\1:p' "$dir/home/Config/SimBroker.xml")
touch "$dir/started"
printf %s "\${ZUL_CLOCK:-}" > "$dir/clock"
curl -fs "\${address}check.aspx" > "$dir/answered"
EOF2
chmod +x "$dir/build/bin/zulKOR"
ZUL_HOME="$dir/home" DISPLAY=:0 "$run" "$dir/build"
grep -q "<Result" "$dir/answered"
test "$(stat -c %a "$dir/home/Config/tsKOR.keys")" = 600
test "$(stat -c %a "$dir/home/Config/RequestCheck.key")" = 600
! curl -fs -o /dev/null "http://127.0.0.1:$port/ts/check.aspx"
ZUL_CLOCK=2027-01-09T11:00 ZUL_HOME="$dir/home" DISPLAY=:0 "$run" "$dir/build"
grep -qx '2027-01-09T11:00@[0-9]*' "$dir/clock"

# A clock before the store's last trading day: the service says how to start
# afresh, and the terminal, whose market would run back, is not started.
rm -f "$dir/started"
code=0
ZUL_CLOCK=2027-01-04T09:45 ZUL_HOME="$dir/home" DISPLAY=:0 "$run" "$dir/build" 2> "$dir/errors" || code=$?
test "$code" = 4
grep -q 'make run RESET=1' "$dir/errors"
test ! -f "$dir/started"

# A TLS service holds the port: it is no service the terminal can use.
rm -f "$dir/started" "$dir/answered"
"$sim" --tls --port "$port" > /dev/null &
holder=$!
for _ in $(seq 1 100); do
    ! curl -ks -o /dev/null "https://127.0.0.1:$port/ts/check.aspx" || break
    sleep 0.1
done
# On the moved clock: the store has lived that day, and its time never runs back.
ZUL_CLOCK=2027-01-09T11:00 ZUL_HOME="$dir/home" DISPLAY=:0 "$run" "$dir/build" 2> "$dir/errors" || true
grep -q "cannot listen on port $port" "$dir/errors"
grep -q "another port in $dir/home/Config/SimBroker.xml" "$dir/errors"
test -f "$dir/started"
