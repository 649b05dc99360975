# A check that fails after the program has ended still fails the run.
#! status: 3
wait 100
key esc
wait 500
expect text 1 1 [確認]
