// The greeting of option -t between the confirmed start-up summary and the
// editor screen: the splash picture fades in from black, stands and vanishes,
// then "Are you a Designer?" rises, blinks and goes while the beeper plays.
// Start-up calls each only when its file exists.
#pragma once

// rokum.mag into page 0, faded in over 35 retraces, shown for 100, then
// cleared at once; page 0 stays displayed and blank.
void show_splash();
// The rising and blinking message over vodad.efs's effect 15; leaves the
// text screen clear, the sound driver closed and the timer given back.
void run_intro();
