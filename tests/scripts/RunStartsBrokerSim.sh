#!/bin/sh
# scripts/run over a stand-in terminal: the brokerage test service answers
# while the terminal runs, its key file is the owner's alone, and it is gone
# once the terminal has ended.
set -eu
sim="$1"
run="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
port=$((40000 + $$ % 20000))
mkdir -p "$dir/build/bin"
ln -s "$sim" "$dir/build/bin/brokersim"
cat > "$dir/build/bin/zulKOR" <<EOF
#!/bin/sh
curl -fs "http://127.0.0.1:$port/ts/check.aspx" > "$dir/answered"
EOF
chmod +x "$dir/build/bin/zulKOR"
ZUL_HOME="$dir/home" ZUL_BROKERSIM_PORT=$port DISPLAY=:0 "$run" "$dir/build"
grep -q "<Result" "$dir/answered"
test "$(stat -c %a "$dir/home/Config/tsKOR.keys")" = 600
! curl -fs -o /dev/null "http://127.0.0.1:$port/ts/check.aspx"
