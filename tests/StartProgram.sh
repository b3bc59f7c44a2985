#!/usr/bin/env bash
# Starts the server on an empty directory, fills it with the demo data, and starts the client, which signs in as
# "admin" and quits once the home page shows. Fails when any of them fails or the client logs an error.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null && wait "$server" || true; rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config QT_QPA_PLATFORM=offscreen
# Coroutines that still wait when the program ends are never freed, which a sanitized build would count as leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
mkdir -p "$work/data" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

exec {server_output}< <(exec "$bin/korvane-server" --data "$work/data" --port 0)
server=$!
read -r -u "$server_output" greeting || { echo "The server did not start." >&2; exit 1; }
url=${greeting##* }
"$bin/korvane-demo" --server "$url"

KORVANE_PASSWORD= "$bin/korvane" --server "$url" --sign-in admin
errors=$XDG_DATA_HOME/korvane/korvaneManager_err.log
if [[ -s $errors ]]; then
    cat "$errors" >&2
    exit 1
fi
grep -q "Unattended start: signed in as admin" "$XDG_DATA_HOME/korvane/korvaneManager.log"

# A server that is not there ends the start at once, and the client says which one it tried and why.
if said=$(KORVANE_PASSWORD= timeout 30 "$bin/korvane" --server http://127.0.0.1:9/ --sign-in admin 2>&1); then
    echo "The client signed in without a server." >&2
    exit 1
fi
grep -q "The server cannot be reached: .*http://127.0.0.1:9/" <<<"$said" || { echo "$said" >&2; exit 1; }
