#!/usr/bin/env bash
# Installs the desktop integration into a throwaway home and checks what a file
# manager sees: a valid .desktop entry, *.evt files typed as Wendax events,
# Wendax the default for them; then the uninstall removes it all again.
set -euo pipefail
repo="$1"; program="$2"
home="$(mktemp -d)"; trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" HOME="$home"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A path with a space and a quote still gives an Exec line that starts the program.
mkdir -p "$home/my \"bin\""; ln -s "$(realpath "$program")" "$home/my \"bin\"/wendax"
"$repo/scripts/install-desktop.sh" "$home/my \"bin\"/wendax" >/dev/null
entry="$XDG_DATA_HOME/applications/wendax.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'Exec="'"$home"'/my \\\\"bin\\\\"/wendax" %f' "$entry" || fail "Exec line: $(grep Exec "$entry")"

[ "$(xdg-mime query default application/x-wendax-event)" = wendax.desktop ] || fail "default application"
cp "$repo/resources/demo/demo.evt" "$home/demo.evt"
type="$(gio info -a standard::content-type "$home/demo.evt" | sed -n 's/.*content-type: //p')"
[ "$type" = application/x-wendax-event ] || fail "content type is '$type'"

"$repo/scripts/install-desktop.sh" --uninstall >/dev/null
[ ! -e "$entry" ] || fail "entry left after uninstall"
[ -z "$(xdg-mime query default application/x-wendax-event)" ] || fail "default left after uninstall"
echo "desktop integration: ok"
