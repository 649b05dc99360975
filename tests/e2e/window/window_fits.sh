# The window's first size on desktops of several sizes, each an X server of
# its own with a window manager that draws frames and a task bar (IceWM):
# the window opens at the largest whole scale at which it fits the usable
# area (the bar left out) with its frame, and all of it lies in that area;
# one scale more would not fit. Resized by the user to a size between two
# scales, it shows the screen at once at the largest whole scale that
# fits, centred on black, every dot a square of the same size.
set -u
command -v icewm > /dev/null || { echo "icewm is not installed (scripts/setup installs it)"; exit 77; }
command -v xwininfo > /dev/null || { echo "xwininfo is not installed (scripts/setup installs it)"; exit 77; }
cp "$SRC"/examples/* .
# The summary stays on the screen while the test looks at the window.
printf 'wait 500\nshot screen.png\nwait 3500\nkey esc\n' > look.zs

cat > desktop.sh << 'DESKTOP'
set -u
icewm > icewm.txt 2>&1 &
wm=$!
trap 'kill $wm $(jobs -p) 2> /dev/null' EXIT
for _ in $(seq 100); do xprop -root _NET_WORKAREA 2> /dev/null | grep -q '= ' && break; sleep 0.1; done
read -r _ _ area_x area_y area_w area_h _ <<< "$(xprop -root _NET_WORKAREA | tr -d ',')"
ZIRED_SCRIPT=look.zs ASAN_OPTIONS=$WINDOW_ASAN_OPTIONS "$ZIRED" > stdout.txt 2> stderr.txt &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZireD' | head -1)
[ -n "$window" ] || { echo "the window did not open"; exit 1; }
sleep 1
geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
read -r x y w h <<< "$(geometry)"
read -r left right top bottom <<< "$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //' | tr -d ',')"
echo "$w $h $x $y $left $right $top $bottom $area_x $area_y $area_w $area_h"
# The user resizes it to between two scales: larger at scale 1, smaller
# than its scale otherwise.
if [ "$w" = 640 ]; then
  xdotool windowsize "$window" 960 600
else
  xdotool windowsize "$window" $((w - 100)) $((h - 60))
fi
sleep 1.5
import -window "$window" resized.png
# Esc at the summary: the editor ends with status 1.
wait $pid
[ $? = 1 ] || { echo "the editor ended with status $?"; cat stderr.txt; exit 1; }
DESKTOP

for case in "1280x800 1" "1290x826 1" "1300x860 2" "2000x1300 3"; do
  read -r size want <<< "$case"
  rm -f screen.png resized.png
  said=$(xvfb-run -a -s "-screen 0 ${size}x24" bash desktop.sh) || { echo "$said"; exit 1; }
  read -r w h x y left right top bottom area_x area_y area_w area_h <<< "$(tail -1 <<< "$said")"
  scale=$((w / 640))
  [ $((640 * scale)) = "$w" ] && [ $((400 * scale)) = "$h" ] ||
    { echo "$size: the window is $w x $h, not a whole scale of the screen"; exit 1; }
  [ "$scale" = "$want" ] || { echo "$size: the window opened at scale $scale, not $want"; exit 1; }
  [ $((x - left)) -ge "$area_x" ] && [ $((y - top)) -ge "$area_y" ] &&
    [ $((x + w + right)) -le $((area_x + area_w)) ] && [ $((y + h + bottom)) -le $((area_y + area_h)) ] ||
    { echo "$size: the window and its frame ($x,$y ${w}x$h, frame $left $right $top $bottom) leave the usable area"; exit 1; }
  [ $((640 * (scale + 1) + left + right)) -gt "$area_w" ] || [ $((400 * (scale + 1) + top + bottom)) -gt "$area_h" ] ||
    { echo "$size: scale $((scale + 1)) would fit too"; exit 1; }
  /usr/bin/python3 - resized.png screen.png << 'SQUARE' || { echo "$size: after the resize"; exit 1; }
import sys
from PIL import Image, ImageChops
window = Image.open(sys.argv[1]).convert("RGB")
screen = Image.open(sys.argv[2]).convert("RGB")
ww, wh = window.size
s = min(ww // 640, wh // 400)
if (ww, wh) == (640 * s, 400 * s):
    sys.exit("the window was not resized (%d x %d)" % (ww, wh))
# Each dot s x s pixels, the screen centred, black around it.
want = Image.new("RGB", (ww, wh))
want.paste(screen.resize((640 * s, 400 * s), Image.NEAREST), ((ww - 640 * s) // 2, (wh - 400 * s) // 2))
box = ImageChops.difference(window, want).getbbox()
if box:
    sys.exit("a %d x %d window differs from the screen at scale %d in %s" % (ww, wh, s, box))
SQUARE
done
exit 0
