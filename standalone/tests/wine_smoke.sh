#!/usr/bin/env bash
# Smoke test of the Windows build under Wine: the version line, serving on a
# free port, the same fingerprint as the host build, oversized headers, files
# byte for byte, and a graceful stop on Ctrl+C. Usage: wine_smoke.sh <exe> <host exe> <staged tree> <wine prefix>
set -uo pipefail
exe=$1 host=$2 stage=$3
export WINEPREFIX=$4 WINEDEBUG=-all
wine=${CONCH_WINE64:-/usr/lib/wine/wine64}
wineserver=${CONCH_WINESERVER:-/usr/lib/wine/wineserver}
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done
  # This prefix's own server, so nothing of the run stays behind.
  timeout 20 "$wineserver" -k 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to $2 seconds for the address line in file $1 and prints its port.
port_of() {
  for _ in $(seq $(($2 * 10))); do
    p=$(sed -n 's|^游戏地址：http://localhost:\([0-9]*\)/$|\1|p' "$1")
    [ -n "$p" ] && { echo "$p"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds for process $1 to end (in this shell: it must be our child).
ended_within() {
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

out=$(timeout 60 "$wine" "$exe" -version) || fail "-version did not end with 0"
[ "$out" = "螺湾长夜 · 林泉栖居 V4 / standalone" ] || fail "version line: $out"
timeout 60 "$wine" "$exe" -version | od -An -c | tail -1 | grep -q '\\n$' || fail "version line does not end in a line feed"
timeout 60 "$wine" "$exe" -version | grep -q $'\r' && fail "version line has a carriage return"

"$host" -no-browser -port 0 >"$tmp/host.out" 2>&1 &
pids+=($!)
host_port=$(port_of "$tmp/host.out" 10) || fail "host build did not start"
host_health=$(curl -s --max-time 5 "http://127.0.0.1:$host_port/__conch_cove_health__")
kill -INT "${pids[0]}"

"$wine" "$exe" -no-browser -port 0 >"$tmp/win.out" 2>"$tmp/win.err" &
win=$!
pids+=($win)
port=$(port_of "$tmp/win.out" 90) || fail "no address line: $(cat "$tmp/win.out" "$tmp/win.err")"
health=$(curl -s --max-time 5 "http://127.0.0.1:$port/__conch_cove_health__")
[ -n "$host_health" ] && [ "$health" = "$host_health" ] || fail "health record '$health' differs from the host's '$host_health'"

# An oversized header is refused and a crowded cookie jar is served; the page
# is checked after both.
code=$(curl -s -o /dev/null -w '%{http_code}' --max-time 5 -H "X-Big: $(head -c 65534 /dev/zero | tr '\0' v)" \
  "http://127.0.0.1:$port/")
[ "$code" = 431 ] || fail "a header of 65,534 bytes answered $code"
jar=$(for i in $(seq 20); do printf 'c%d=%s; ' "$i" "$(head -c 4096 /dev/zero | tr '\0' v)"; done)
code=$(curl -s -o /dev/null -w '%{http_code}' --max-time 5 -H "Cookie: $jar" "http://127.0.0.1:$port/")
[ "$code" = 200 ] || fail "twenty 4 KB cookies answered $code"
curl -s --max-time 10 "http://127.0.0.1:$port/" | cmp -s - "$stage/index.html" || fail "/ differs from index.html"
largest=$(cd "$stage" && find . -type f -printf '%s %P\n' | sort -n | tail -1 | cut -d' ' -f2-)
curl -s --max-time 30 "http://127.0.0.1:$port/${largest// /%20}" | cmp -s - "$stage/$largest" || fail "$largest differs"
code=$(curl -s -o /dev/null -w '%{http_code}' --max-time 5 "http://127.0.0.1:$port/missing")
[ "$code" = 404 ] || fail "missing file answered $code"

kill -INT "$win"
ended_within "$win" 10 || fail "did not stop within 10 s of Ctrl+C"
wait "$win"
st=$?
[ "$st" = 0 ] || fail "ended with status $st after Ctrl+C: $(cat "$tmp/win.err")"
echo "wine smoke test passed (port $port, $largest)"
