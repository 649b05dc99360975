# How a dock knows the editor's window: its class is the one that the
# installed menu entry names as StartupWMClass, and its icon
# (_NET_WM_ICON) is the program's own, dot for dot the installed 64 x 64
# icon (colour 0 clear).
set -u
[ -x "$ZIRED" ] || { echo "no editor built: nothing to test"; exit 0; }
command -v xprop > /dev/null || { echo "xprop is not installed (scripts/setup installs it)"; exit 77; }
DESTDIR=$PWD/root cmake --install "$BUILD" --prefix /usr > /dev/null || { echo "the install failed"; exit 1; }
entry=$(ls root/usr/share/applications/*.desktop)
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || { echo "the menu entry names no StartupWMClass"; exit 1; }

cp "$SRC"/examples/* .
printf 'wait 5000\nkey esc\n' > look.zs
. "$SRC/tests/window_session.sh"
start_window look.zs

class=$(xprop -id "$window" WM_CLASS)
[[ "$class" =~ ^WM_CLASS\(STRING\)\ =\ \"[^\"]*\",\ \"([^\"]*)\"$ ]] || fail "no WM_CLASS: $class"
[ "${BASH_REMATCH[1]}" = "$wanted" ] ||
  fail "the window's class is ${BASH_REMATCH[1]}, the menu entry's StartupWMClass $wanted"

xprop -id "$window" -notype 32c _NET_WM_ICON > icon.txt
/usr/bin/python3 - icon.txt root/usr/share/icons/hicolor/64x64/apps/zired.png << 'CHECK' || fail "the window's icon"
import sys
from PIL import Image
words = open(sys.argv[1]).read().split("=", 1)[1].split(",")
cardinals = [int(w) for w in words]
if cardinals[:2] != [64, 64]:
    sys.exit("not 64 x 64: %s" % cardinals[:2])
png = Image.open(sys.argv[2]).convert("RGBA")
for i, argb in enumerate(cardinals[2:2 + 64 * 64]):
    r, g, b, a = png.getpixel((i % 64, i // 64))
    shown = (argb >> 24) & 255, (argb >> 16) & 255, (argb >> 8) & 255, argb & 255
    if shown[0] != a or (a and shown[1:] != (r, g, b)):
        sys.exit("dot (%d, %d) is %s, the icon's %s" % (i % 64, i // 64, shown, (a, r, g, b)))
CHECK
wait $pid
exit 0
