# The tones of the intro, as wav_tones lists them ("HZ MS START_MS"): effect
# 15 starts 10 retraces (177 ms) after the confirmation at 1000 ms, four
# starts are heard, and the last plays out at 100 steps a second: ten steps
# of 1000 Hz and ten of 2000 Hz, 100 ms each.
function near(value, wanted, slack) { return value >= wanted - slack && value <= wanted + slack }
{ hz[NR] = $1; ms[NR] = $2; start[NR] = $3 }
$1 >= 990 && $1 <= 1010 { starts++ }
END {
    if (!near(hz[1], 1000, 10) || !near(start[1], 1170, 5)) { print "first tone: " $0; exit 1 }
    if (starts != 4) { print starts " starts of the effect"; exit 1 }
    if (!near(hz[NR - 1], 1000, 10) || !near(ms[NR - 1], 100, 3)) { print "last 1000 Hz: " hz[NR - 1] " " ms[NR - 1]; exit 1 }
    if (!near(hz[NR], 2000, 20) || !near(ms[NR], 100, 3)) { print "last 2000 Hz: " hz[NR] " " ms[NR]; exit 1 }
}
