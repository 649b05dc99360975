#!/usr/bin/env bash
# The editor in English (ZIRED_LANG=en). tests/e2e/languages/every_text.zs,
# which checks every Japanese text where it stands, is played again with
# each of those texts (in its expect lines and its checks) turned into the
# English text of the same name in the program's tables, and with the text
# screen written out at every expect, where no two-byte character may stand.
# Then the lines the program prints rather than shows: -h (also with
# --lang=en over the setting, and with a locale as the setting), a script's
# error, an unknown option,
# a name too long, no mouse driver, no work memory, -i, the intro without
# sound memory, a file too large to read, work that a break cannot keep;
# each is the English table's, in ASCII alone.
#
#   english.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
SRC=$(cd "$(dirname "$0")/../../.." && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/zired-english.XXXXXX")
trap "rm -rf \"$dir\"" EXIT
[ -n "${KEEP:-}" ] && trap - EXIT
"$BUILD/tests/tools/program_texts" ja > "$dir/ja.txt" || exit 1
"$BUILD/tests/tools/program_texts" en > "$dir/en.txt" || exit 1

python3 - "$SRC/tests/e2e/languages/every_text.zs" "$dir" << 'EOF' || exit 1
import re
import sys

script, work = sys.argv[1], sys.argv[2]


def table(path):
    texts = {}
    for line in open(path, encoding="utf-8"):
        name, text = line.rstrip("\n").split("\t", 1)
        texts[name] = text.replace("\\n", "\n")
    return texts


ja, en = table(work + "/ja.txt"), table(work + "/en.txt")
VALUE = re.compile(r"%(\d*[sd]|[1-3])")


def pattern_of(line):
    """A Japanese line as a pattern that takes its values."""
    out, seen, literal = "", set(), 0
    for i, part in enumerate(VALUE.split(line)):
        if i % 2 == 0:
            out += re.escape(part)
            literal += len(part)
        elif part in "123":
            out += "(?P=v%s)" % part if part in seen else "(?P<v%s>.*?)" % part
            seen.add(part)
        else:
            out += "(.*?)" if part.endswith("s") else "(.{%d})" % int(part[:-1] or 1)
    return re.compile(out + "( *)$"), literal


lines = []
for name, text in ja.items():
    for i, line in enumerate(text.split("\n")):
        if line.strip():
            pattern, literal = pattern_of(line)
            # A line of values alone ("%1", a list) reads as any text.
            if literal:
                lines.append((literal, pattern, en[name].split("\n")[i]))
# The longest literal wins: "x:  0 y:  0" is itself before it is a dot's.
lines.sort(key=lambda entry: -entry[0])


def columns(text):
    return len(text.encode("cp932"))


def english(text):
    """The English of a Japanese text that the tables hold, with its values."""
    for _, pattern, english_line in lines:
        m = pattern.match(text)
        if not m:
            continue
        named = m.groupdict()
        values = iter(v for i, v in enumerate(m.groups()[:-1])
                      if i not in [pattern.groupindex[k] - 1 for k in named])

        # A value may itself be a text of the tables ("なし").
        def fill(value):
            slot = value.group(1)
            return english(named["v" + slot] if slot in "123" else next(values))

        result = VALUE.sub(fill, english_line)
        # Blanks after a text check that a longer one was cleared: as many
        # columns as the Japanese took.
        return result.ljust(columns(text)) if m.group(m.lastindex) else result
    if not text.isascii():
        sys.exit("no text of the tables reads \"%s\"" % text)
    return text


out = ["#! env: ZIRED_LANG=en",
       "#! check: ! LC_ALL=C grep -n '[^ -~]' screen-*.txt stdout.txt stderr.txt"]
shots = 0
for line in open(script, encoding="utf-8").read().split("\n")[:-1]:
    m = re.match(r"(expect text \d+ \d+ )(.*)$", line)
    if m:
        out.append(m.group(1) + english(m.group(2)))
        shots += 1
        out.append("text screen-%03d.txt" % shots)
    elif line.startswith("#! check:"):
        out.append(re.sub(r"'([^']*)'", lambda q: "'%s'" % english(q.group(1)), line))
    else:
        out.append(line)
open(work + "/every_text_en.zs", "w", encoding="utf-8").write("\n".join(out) + "\n")
EOF

failed=0
bash "$SRC/tests/run_script.sh" "$dir/every_text_en.zs" "$BUILD" || failed=1

# The printed lines, against the English table.
python3 - "$BUILD/zired" "$SRC/tests/fixtures" "$dir" << 'EOF' || failed=1
import os
import shutil
import subprocess
import sys

zired, fixtures, work = sys.argv[1], sys.argv[2], sys.argv[3]
texts = {}
for line in open(work + "/en.txt", encoding="utf-8"):
    name, text = line.rstrip("\n").split("\t", 1)
    texts[name] = text.replace("\\n", "\n")
usage = "".join(texts["usage_%d" % i] for i in range(10))
version = (texts["version_line"] % "0.99d") + (texts["last_modified_line"] % "Jul 16 1995")
long_word = "-l" + "x" * 76
run_dir = work + "/run"
os.makedirs(run_dir)
shutil.copy(fixtures + "/pictures/vodad.efs", run_dir)
leave = "wait 100\nkey esc\n"
# Through the intro into the editor, and out without a save.
intro = "key enter\nwait 6000\nkey esc\nkey enter\nkey esc\n"
# A dot painted, then a break.
dot_and_break = "key enter\nwait 1500\nclick left 100 100\nwait 50\nbreak\n"
with open(run_dir + "/big.ptn", "wb") as big:
    big.truncate(5 << 20)

# (what, arguments, settings, script, status, stdout, stderr); stdout as a
# whole, or "..." after the part it starts with.
cases = [
    ("-h", ["-h"], {}, None, 1, version + "\n" + usage, ""),
    ("--lang=en over ZIRED_LANG=ja", ["--lang=en_US.UTF-8", "-h"], {"ZIRED_LANG": "ja"}, None, 1,
     version + "\n" + usage, ""),
    ("a locale as ZIRED_LANG", ["-h"], {"ZIRED_LANG": "en_GB.UTF-8"}, None, 1,
     version + "\n" + usage, ""),
    ("a script that cannot be parsed", [], {}, "wait x\n", 2, "",
     "script line 1: expected a time in milliseconds\n"),
    ("an unknown option", ["-x"], {}, None, 1, "\n" + usage,
     texts["option_unknown_line"].replace("%1", "-x")),
    ("a name too long", [long_word], {}, None, 1, "",
     texts["option_name_too_long"].replace("%1", "-l").replace("%2", long_word)),
    ("no mouse driver", [], {"ZIRED_MOUSE": "none"}, None, 1, "",
     texts["startup_no_mouse_driver"]),
    ("no work memory", [], {"ZIRED_DOS_MEMORY": "200000"}, None, 1, "",
     texts["startup_no_memory_line"]),
    ("-i", ["-i", "-lnone"], {}, leave, 1,
     texts["startup_no_mouse_check"] + texts["startup_pattern_missing"] % "none.ptn" + "...", ""),
    ("the intro", ["-t", "-lnone"], {"ZIRED_KIT_MEMORY": "16000"}, intro, 0,
     texts["startup_pattern_missing"] % "none.ptn" + "...", ""),
    ("a file too large", ["-lbig"], {}, leave, 1,
     texts["startup_pattern_missing"] % "big.ptn" + "...",
     texts["error_too_large"].replace("%1", "big.ptn")),
    ("work that cannot be kept beside the save file", ["-lnone", "-snowhere/set"], {},
     dot_and_break, 1, "...",
     texts["error_work_kept_elsewhere"].replace("%1", "zired.sav").replace("%2", "nowhere/set.ptn")
     .replace("%3", "No such file or directory")),
]
failed = 0
for what, args, settings, script, status, out, err in cases:
    env = dict(os.environ, ZIRED_HOST="headless", ZIRED_LANG="en", XDG_STATE_HOME=work + "/state")
    env.update(settings)
    env.pop("ZIRED_SCRIPT", None)
    if script:
        with open(run_dir + "/session.zs", "w") as f:
            f.write(script)
        env["ZIRED_SCRIPT"] = "session.zs"
    run = subprocess.run([zired] + args, cwd=run_dir, env=env, capture_output=True, timeout=120)
    got_out, got_err = run.stdout.decode("utf-8", "replace"), run.stderr.decode("utf-8", "replace")
    problems = []
    if run.returncode != status:
        problems.append("exit status %d, expected %d" % (run.returncode, status))
    if not (run.stdout + run.stderr).isascii():
        problems.append("a character that is not ASCII")
    if out.endswith("..."):
        if not got_out.startswith(out[:-3]):
            problems.append("stdout starts %r, expected %r" % (got_out[:len(out) - 3], out[:-3]))
    elif got_out != out:
        problems.append("stdout %r, expected %r" % (got_out, out))
    if got_err != err:
        problems.append("stderr %r, expected %r" % (got_err, err))
    if what == "the intro" and texts["intro_no_sound_memory"] not in got_out:
        problems.append("no \"%s\"" % texts["intro_no_sound_memory"])
    for p in problems:
        print("%s: %s" % (what, p))
        failed = 1
sys.exit(failed)
EOF
exit $failed
