#!/usr/bin/env bash
# The menu entry's launcher, installed into a staging root and run with a
# temporary HOME, headless: without a file it starts in ~/ZireD, made on the
# first start with a copy of the examples and never filled again; with a file
# it starts in that file's folder with the file as pattern and save file,
# whatever its name looks like. When ~/ZireD cannot be made or entered, the
# launcher says why on standard error and in a desktop notification, where
# notify-send is there, and ends with status 1; so it does for a setting
# that the editor cannot take. The editor speaks the desktop's language
# unless ZIRED_LANG or the entry's action names one.
#
#   launcher.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-launch.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; [ -f "$work/stderr.txt" ] && cat "$work/stderr.txt"; exit 1; }

DESTDIR=$work/root cmake --install "$BUILD" --prefix /usr > /dev/null || fail "the install failed"
launch=$work/root/usr/libexec/zired/zired-desktop
examples=$work/root/usr/share/zired/examples
export HOME=$work/home
mkdir "$HOME"
# A Japanese desktop, unless a case says otherwise.
unset LC_ALL LC_MESSAGES LANGUAGE ZIRED_LANG
export LANG=ja_JP.UTF-8

# Leaves at the summary: the summary says what the editor would edit.
printf 'wait 100\nkey esc\n' > "$work/look.zs"
# Paints a dot and saves at the end.
printf 'wait 100\nkey enter\nwait 1500\nclick left 35 25\nwait 20\nkey esc\nkey enter\nkey enter\nwait 20\nclick left 300 380\n' > "$work/save.zs"
run() {  # SCRIPT STATUS LAUNCHER-ARGUMENTS...
  local script=$1 status=$2
  shift 2
  (cd / && ZIRED_HOST=headless ZIRED_SCRIPT=$work/$script "$launch" "$@" \
    > "$work/stdout.txt" 2> "$work/stderr.txt")
  local got=$?
  [ $got = "$status" ] || fail "the launcher $* ended with status $got, not $status"
}

# No file: ~/ZireD is made with the examples and the editor starts there.
run look.zs 1
for f in "$examples"/*; do
  cmp -s "$f" "$HOME/ZireD/$(basename "$f")" || fail "~/ZireD has no copy of $(basename "$f")"
done
grep -q "セーブファイル       : vodad.ptn" "$work/stdout.txt" || fail "the editor did not start on vodad.ptn"
run save.zs 0
[ -f "$HOME/ZireD/vodad.bak" ] || fail "the editor did not save in ~/ZireD"
# A second start copies nothing again: the edited file stays, a removed one stays gone.
rm "$HOME/ZireD/demo.ptn"
cp "$HOME/ZireD/vodad.ptn" "$work/edited.ptn"
run look.zs 1
cmp -s "$HOME/ZireD/vodad.ptn" "$work/edited.ptn" || fail "the second start replaced vodad.ptn"
[ ! -e "$HOME/ZireD/demo.ptn" ] || fail "the second start copied the examples again"
[ "$(ls -A "$HOME")" = ZireD ] || fail "the launcher left $(ls -A "$HOME" | tr '\n' ' ') in HOME"

# A file: the editor starts in its folder and saves to it.
mkdir -p "$work/my chars"
for name in Mine.ptn UPPER.PTN -dashed.ptn notes.txt; do
  cp "$examples/demo.ptn" "$work/my chars/$name"
  run save.zs 0 "$work/my chars/$name"
  grep -q "セーブファイル       : .*${name#-}\$" "$work/stdout.txt" || fail "$name: not the save file"
  base=${name%.*}
  cmp -s "$work/my chars/$base.bak" "$examples/demo.ptn" || fail "$name: no backup beside it"
  cmp -s "$work/my chars/$name" "$examples/demo.ptn" && fail "$name: not saved"
  [ ! -e "$work/my chars/vodad.ptn" ] || fail "$name: vodad.ptn was made beside it"
done

# The language: the desktop's (Japanese on a Japanese one, English on any
# other), unless ZIRED_LANG says another; the menu entry's actions name one.
english="Save to              : vodad.ptn"
japanese="セーブファイル       : vodad.ptn"
languages=(
  "LANG=de_DE.UTF-8||$english"
  "LANG=C||$english"
  "LANGUAGE=ja:en LANG=en_US.UTF-8||$japanese"
  "LANG=de_DE.UTF-8 ZIRED_LANG=ja||$japanese"
  "LANG=de_DE.UTF-8|--lang=ja|$japanese"
  "ZIRED_LANG=ja|--lang=en|$english"
)
for case in "${languages[@]}"; do
  IFS='|' read -r settings action expected <<< "$case"
  (export $settings && run look.zs 1 $action)
  grep -qx "$expected" "$work/stdout.txt" || fail "$settings $action: the summary is not '$expected'"
done

# A file the editor would read under another name is refused, with a
# notification, and nothing is made: a name without an extension (the
# editor would add .ptn) and one with a "\" (a folder to the editor). A
# notify-send of the test's own keeps what it was asked to show; the one in
# bin-failing fails, as without a notification service.
mkdir "$work/bin" "$work/bin-failing"
printf '#!/bin/sh\nprintf "%%s|" "$@" > "%s/notified.txt"\n' "$work" > "$work/bin/notify-send"
printf '#!/bin/sh\necho "no notification service" >&2\nexit 1\n' > "$work/bin-failing/notify-send"
chmod +x "$work/bin/notify-send" "$work/bin-failing/notify-send"
mkdir "$work/other"
for name in noext 'back\slash.ptn' 'set.d\noext'; do
  cp "$examples/demo.ptn" "$work/other/$name"
  rm -f "$work/notified.txt"
  PATH=$work/bin:$PATH run save.zs 1 "$work/other/$name"
  grep -q "^zired-desktop: $work/other/.* so ZireD would edit .*, another file: rename it" "$work/stderr.txt" ||
    grep -q "^zired-desktop: $work/other/.*, which ZireD takes for a folder, so it would edit another file" "$work/stderr.txt" ||
    fail "$name: standard error does not say why it is refused"
  grep -q "^.*ZireD cannot start|$work/other/" "$work/notified.txt" || fail "$name: no notification says why"
  [ "$(ls "$work/other")" = "$name" ] || fail "$name: the launcher left $(ls "$work/other" | tr '\n' ' ')"
  cmp -s "$work/other/$name" "$examples/demo.ptn" || fail "$name: the file was changed"
  rm "$work/other/$name"
done

# No ~/ZireD to start in: a file of that name, a HOME that takes no folder
# (where the notification fails, and the reason is still on standard error).
export HOME=$work/home-file
mkdir "$HOME" && echo mine > "$HOME/ZireD"
PATH=$work/bin:$PATH run look.zs 1
grep -qx "zired-desktop: $HOME/ZireD is a file, not a folder: rename it, .*" "$work/stderr.txt" ||
  fail "a file named ~/ZireD: standard error does not say so"
grep -q "^.*ZireD cannot start|$HOME/ZireD is a file, not a folder" "$work/notified.txt" ||
  fail "a file named ~/ZireD: no notification says so ($(cat "$work/notified.txt" 2> /dev/null))"
[ "$(cat "$HOME/ZireD")" = mine ] && [ "$(ls -A "$HOME")" = ZireD ] || fail "the file ~/ZireD was touched"
# A setting the editor cannot take is shown, not lost.
rm "$work/notified.txt"
ZIRED_LANG=fr PATH=$work/bin:$PATH run look.zs 1
grep -q "^.*ZireD cannot start|zired: ZIRED_LANG is ja or en, .* not 'fr'" "$work/notified.txt" ||
  fail "ZIRED_LANG=fr: no notification says so ($(cat "$work/notified.txt" 2> /dev/null))"
grep -q "not 'fr'" "$work/stderr.txt" || fail "ZIRED_LANG=fr: standard error does not say so"
echo not-a-folder > "$work/plain"
export HOME=$work/plain/home
PATH=$work/bin-failing:$PATH run look.zs 1
[ "$(cat "$work/stderr.txt")" = "zired-desktop: cannot make $HOME/ZireD: Not a directory" ] ||
  fail "a HOME that takes no folder: standard error does not say why"
exit 0
