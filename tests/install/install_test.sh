#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a desktop needs: every file, the
# icon sizes, a valid desktop entry and AppStream file, and an installed copy that runs from
# anywhere with its own assets. Then one game per data dir: a second copy is refused (status
# 3) and a killed copy leaves no stale lock. Arguments: BUILD_DIR APP_ID.
set -u
build=$1 app=$2
work=$(mktemp -d)
pids=()
# The install rewrites the build's list of installed files, which `make uninstall` reads: the
# user's own list is put back afterwards.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$work/manifest.saved"
restore() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  if [ -f "$work/manifest.saved" ]; then cp "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > "$work/install.log" || fail "install failed"
root="$work/stage/usr"
for f in bin/zurbike share/zurbike/assets/scenes/game.json share/applications/$app.desktop \
         share/icons/hicolor/scalable/apps/$app.svg share/metainfo/$app.metainfo.xml \
         share/man/man6/zurbike.6; do
  [ -f "$root/$f" ] || fail "missing $f"
done
# PNG width and height are the big-endian words at bytes 16 and 20.
for size in 16 24 32 48 64 128 256 512; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -f "$png" ] || fail "missing ${size}px icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "${size}px icon is ${w}x${h}"
done

# This machine's validator predates desktop entry 1.5, whose SingleMainWindow key it calls an
# error; those two lines are the only ones let through.
errors=$(desktop-file-validate "$root/share/applications/$app.desktop" 2>&1 |
         grep -v 'value "1.5" for key "Version"' | grep -v '"SingleMainWindow"' | grep 'error' || true)
[ -z "$errors" ] || fail "desktop entry: $errors"
appstreamcli validate --no-net "$root/share/metainfo/$app.metainfo.xml" > "$work/as.log" 2>&1 ||
  fail "metainfo: $(cat "$work/as.log")"

# A copy of the installed tree started from elsewhere uses its own assets.
mkdir -p "$work/elsewhere" && cp -a "$root" "$work/elsewhere/game"
bin="$work/elsewhere/game/bin/zurbike"
cd "$work" || fail "no work dir"
"$bin" --help | grep -qx "assets: $work/elsewhere/game/share/zurbike/assets" ||
  fail "--help names other assets: $("$bin" --help | grep '^assets')"
answer=$(printf 'echo ready\nget GameVar.lan\n' | "$bin" console --data-dir "$work/data" --lang eng 2>/dev/null)
[ "$answer" = "$(printf 'ready\neng')" ] || fail "installed console answered: $answer"

# One game per data dir, whichever face; a kill frees the lock.
mkfifo "$work/hold"
"$bin" console --data-dir "$work/data" < "$work/hold" > /dev/null 2>&1 &
pids+=($!)
exec 3> "$work/hold"
for _ in $(seq 50); do [ -f "$work/data/zurbike.lock" ] && break; sleep 0.1; done
sleep 0.5
echo 'echo hi' | "$bin" console --data-dir "$work/data" > /dev/null 2> "$work/second.err"
status=$?
[ "$status" = 3 ] || fail "a second copy on the same data dir ended with $status, not 3"
grep -q "already running" "$work/second.err" || fail "the second copy did not say why: $(cat "$work/second.err")"
kill -9 "${pids[0]}"
wait "${pids[0]}" 2>/dev/null
exec 3>&-
answer=$(echo 'echo again' | "$bin" console --data-dir "$work/data" 2>/dev/null)
[ "$answer" = again ] || fail "after a kill the data dir stayed locked"
echo "install test: all good"
