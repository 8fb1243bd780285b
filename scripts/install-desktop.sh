#!/usr/bin/env bash
# Lets the desktop open event files in Wendax: installs, for the current user
# only (no root), a .desktop entry, the "application/x-wendax-event" type for
# *.evt files and the program's icon, and makes Wendax the default for the type.
#   scripts/install-desktop.sh [PROGRAM]   install (PROGRAM: build/src/gui/wendax)
#   scripts/install-desktop.sh --uninstall remove what the install added
# Honours XDG_DATA_HOME and XDG_CONFIG_HOME like every desktop tool.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
type=application/x-wendax-event

refresh() {
  if command -v update-mime-database >/dev/null; then update-mime-database "$data/mime" >/dev/null 2>&1 || true; fi
  if command -v update-desktop-database >/dev/null; then update-desktop-database "$data/applications" >/dev/null 2>&1 || true; fi
}

if [ "${1:-}" = "--uninstall" ]; then
  rm -f "$data/applications/wendax.desktop" "$data/mime/packages/wendax.xml" \
        "$data/icons/hicolor/scalable/apps/wendax.svg" \
        "$data/icons/hicolor/scalable/mimetypes/application-x-wendax-event.svg"
  # Drops our line from the user's default-application list, keeping the others.
  list="${XDG_CONFIG_HOME:-$HOME/.config}/mimeapps.list"
  if [ -f "$list" ]; then
    grep -v "^$type=wendax.desktop" "$list" > "$list.tmp" || true
    mv "$list.tmp" "$list"
  fi
  refresh
  echo "Wendax desktop integration removed from $data"
  exit 0
fi

program="$(realpath -s -m "${1:-$here/build/src/gui/wendax}")"
if [ ! -x "$program" ]; then
  echo "install-desktop: $program is not built" >&2
  exit 1
fi
mkdir -p "$data/applications" "$data/mime/packages" \
         "$data/icons/hicolor/scalable/apps" "$data/icons/hicolor/scalable/mimetypes"
# The program's path is quoted for the Exec key as the desktop entry format
# asks: '%' doubled; '"', '`', '$' escaped with a backslash; a backslash written
# as four (string escaping applies before quoting).
quoted="$(printf '%s' "$program" | sed -e 's/%/%%/g' -e 's/\\/\\\\\\\\/g' -e 's/["`$]/\\\\&/g')"
while IFS= read -r line; do
  case "$line" in
    Exec=*) printf 'Exec="%s" %%f\n' "$quoted" ;;
    *) printf '%s\n' "$line" ;;
  esac
done < "$here/resources/desktop/wendax.desktop" > "$data/applications/wendax.desktop"
cp "$here/resources/desktop/wendax-mime.xml" "$data/mime/packages/wendax.xml"
cp "$here/resources/desktop/wendax.svg" "$data/icons/hicolor/scalable/apps/wendax.svg"
cp "$here/resources/desktop/wendax.svg" "$data/icons/hicolor/scalable/mimetypes/application-x-wendax-event.svg"
refresh
if command -v xdg-mime >/dev/null; then xdg-mime default wendax.desktop "$type"; fi
echo "Wendax opens .evt files from the desktop (installed in $data)"
