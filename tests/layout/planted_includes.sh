#!/usr/bin/env bash
# The layout check against includes that break its rules: each case plants
# one include into a copy of the tree, and the check must fail, naming the
# rule. The tree as it is passes (the layout test).
set -u
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/zired-layout.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The tracked files the check reads, as they are in the working tree.
(cd "$src" && git ls-files -- scripts/check-layout formats machine kit hosts display input \
    editor files tools dispatch startup ptntool | tar -cf - -T -) | tar -xf - -C "$work/" || exit 1

# FILE|INCLUDE|what the check must say
cases='editor/redraws.cpp|tools/tools.h|tools/ does not lie below editor/
files/break_copy.cpp|dispatch/tool_table.h|dispatch/ does not lie below files/
startup/shutdown.cpp|hosts/settings.h|the program reaches the machine through machine/machine.h
hosts/web/web_host.cpp|hosts/window/window_view.h|hosts/window/ does not lie below hosts/web/
hosts/live/pacer.cpp|editor/pattern_store.h|a host includes no folder of the program
machine/graphics_hw.cpp|hosts/live/pacer.h|the machine and the kit never include a host
files/saved_set.cpp|files/recovery.h|files of files/ include each other in a circle
tools/grid_shapes.cpp|tools/tool_interaction.h|files of tools/ include each other in a circle'

(cd "$work" && git init -q && git add -A) || exit 1
failed=0
while IFS='|' read -r file include says; do
    printf '#include "%s"\n' "$include" >> "$work/$file"
    out=$(bash "$work/scripts/check-layout" 2>&1)
    status=$?
    (cd "$work" && git checkout -q -- "$file")
    if [ $status -eq 0 ] || ! grep -qF -- "$says" <<<"$out"; then
        echo "FAIL: $file including $include: status $status, expected \"$says\", got:"
        echo "$out"
        failed=1
    fi
done <<<"$cases"
# The copy itself keeps every rule, as the tree does.
bash "$work/scripts/check-layout" || failed=1
exit $failed
