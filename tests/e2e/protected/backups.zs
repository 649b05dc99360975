# Backups honour the protection of what they copy and what they replace: a
# read-only a.bak stays as it was (the save itself goes on), the first
# b.bak of a private b.ptn is private too, and an existing c.bak that anyone
# may read becomes as private as the c.ptn it now holds.
#! as: nobody
#! args: -c1 -sa
#! copy: editor/two_colours.ptn a.ptn
#! copy: editor/two_colours.ptn b.ptn
#! copy: editor/two_colours.ptn c.ptn
#! before: printf old > a.bak && printf old > c.bak && chown nobody a.* b.* c.* && chmod 0600 *.ptn && chmod 0444 a.bak && chmod 0644 c.bak
#! check: for f in a b c; do cmp $f.ptn "$FIXTURES/selector/blank_one.ptn" || exit 1; done
#! check: [ "$(cat a.bak)" = old ] && cmp b.bak "$FIXTURES/editor/two_colours.ptn" && cmp c.bak "$FIXTURES/editor/two_colours.ptn"
#! check: [ "$(stat -c '%n %a %U' *.bak *.ptn)" = "$(printf 'a.bak 444 nobody\nb.bak 600 nobody\nc.bak 600 nobody\na.ptn 600 nobody\nb.ptn 600 nobody\nc.ptn 600 nobody')" ]
key enter
wait 1500
click right 580 215
wait 20
expect text 24 14 a.ptnに記録しました（何か押してね）
click left 300 380
wait 100
click left 580 215
type b
key enter
wait 1000
key enter
wait 50
expect text 24 14 b.ptnに記録しました（何か押してね）
click left 300 380
wait 1000
click left 580 215
type c
key enter
wait 1000
key enter
wait 50
expect text 24 14 c.ptnに記録しました（何か押してね）
click left 300 380
wait 1000
key esc
key enter
key esc
