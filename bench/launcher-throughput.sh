#!/usr/bin/env bash
# Requests per second of the launcher against nginx serving the same staged
# tree, with wrk (keep-alive, 2 threads, 64 connections), for a file of about
# 20 KB and one of about 2 MB from the tree; then the launcher's resident
# memory against the tree size plus 16 MB. Installs wrk and nginx if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/conch-cove}
tree=$(realpath "${2:-build/game}")
duration=${DURATION:-10s}

need=()
command -v wrk >/dev/null || need+=(wrk)
[ -x /usr/sbin/nginx ] || need+=(nginx-light)
if ((${#need[@]})); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# The files nearest to 20 KB and 2 MB.
nearest() {
  (cd "$tree" && find . -type f -printf '%s %P\n') |
    awk -v t="$1" '{d=$1-t; if (d<0) d=-d; print d, $0}' | sort -n | head -1 | cut -d' ' -f3-
}
small=$(nearest 20480)
large=$(nearest 2097152)

"$exe" -no-browser -port 0 >"$tmp/launcher.out" 2>&1 &
pids+=($!)
lpid=$!
for _ in $(seq 100); do grep -q '游戏地址' "$tmp/launcher.out" && break; sleep 0.05; done
lport=$(sed -n 's|^游戏地址：http://localhost:\([0-9]*\)/$|\1|p' "$tmp/launcher.out")

nport=$((lport + 1))
cat >"$tmp/nginx.conf" <<CONF
worker_processes auto;
error_log $tmp/nginx.err;
pid $tmp/nginx.pid;
daemon off;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  keepalive_requests 1000000;
  types { text/html html; text/javascript js; image/png png; audio/mpeg mp3; image/webp webp; }
  server {
    listen 127.0.0.1:$nport;
    root $tree;
    etag off;
    add_header Cache-Control no-cache;
    add_header X-Content-Type-Options nosniff;
  }
}
CONF
/usr/sbin/nginx -c "$tmp/nginx.conf" -p "$tmp" &
pids+=($!)
sleep 0.5

rps() {
  local code
  code=$(curl -s -o /dev/null -w '%{http_code}' "$1")
  [ "$code" = 200 ] || { echo "$1 answered $code" >&2; exit 1; }
  wrk -t2 -c64 -d"$duration" "$1" | awk '/Requests\/sec/ {print $2}'
}
enc() { printf '%s' "$1" | sed 's/ /%20/g'; }

echo "files: $small ($(stat -c %s "$tree/$small") bytes), $large ($(stat -c %s "$tree/$large") bytes)"
for f in "$small" "$large"; do
  path=/$(enc "$f")
  l=$(rps "http://127.0.0.1:$lport$path")
  n=$(rps "http://127.0.0.1:$nport$path")
  printf '%-40s launcher %10.0f req/s   nginx %10.0f req/s   ratio %.2f (target >= 1.00)\n' \
    "$f" "$l" "$n" "$(echo "$l / $n" | bc -l)"
done

tree_bytes=$(find "$tree" -type f -printf '%s\n' | awk '{s+=$1} END {print s}')
rss=$(awk '/VmRSS/ {print $2}' "/proc/$lpid/status")
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$lpid/status")
limit=$((tree_bytes / 1024 + 16384))
echo "resident memory: now ${rss} KiB, peak ${hwm} KiB; tree ${tree_bytes} bytes; limit (tree + 16 MiB) ${limit} KiB"
kill -INT "$lpid"
