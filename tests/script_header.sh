# Reads the "#!" lines at the top of a test script into the shell variables
# the runners use; sourced by run_script.sh, run_window.sh and
# crash/run_path.sh.
#
#   read_script_header SCRIPT
#
# Sets program, args, status and as_user, and the arrays envs, copies, befores,
# checks and fails; exe becomes the program's path (under $BUILD).
read_script_header() {
  program=zired
  args=""
  status=0
  as_user=""
  envs=()
  copies=()
  befores=()
  checks=()
  fails=()
  local line
  while IFS= read -r line; do
    case "$line" in
      "#! program: "*) program=${line#"#! program: "} ;;
      "#! args: "*) args=${line#"#! args: "} ;;
      "#! env: "*) envs+=("${line#"#! env: "}") ;;
      "#! status: "*) status=${line#"#! status: "} ;;
      "#! copy: "*) copies+=("${line#"#! copy: "}") ;;
      "#! before: "*) befores+=("${line#"#! before: "}") ;;
      "#! check: "*) checks+=("${line#"#! check: "}") ;;
      "#! as: "*) as_user=${line#"#! as: "} ;;
      "#! fail: "*) fails+=("${line#"#! fail: "}") ;;
    esac
  done < "$1"
  case "$program" in
    zired) exe=$BUILD/zired ;;
    driver) exe=$BUILD/tests/zired_driver ;;
    ptntool) exe=$BUILD/ptntool ;;
    *) echo "unknown program $program"; return 1 ;;
  esac
}

# Copies the fixtures that the "#! copy:" lines name into a directory.
copy_fixtures() {
  local c from to
  for c in "${copies[@]+"${copies[@]}"}"; do
    read -r from to <<< "$c"
    cp -r "$FIXTURES/$from" "$1/${to:-$(basename "$from")}"
  done
}

# Sets runner to the command that runs the program as $as_user (empty for
# the user who runs the test), giving that user the directory $1; exits
# with 77 (skipped) where that cannot be done or the user cannot reach the
# directory, the program or the script $2.
user_runner() {
  runner=()
  [ -n "$as_user" ] || return 0
  skip() { echo "skipped: $1"; exit 77; }
  [ "$(id -u)" = 0 ] || skip "running as $as_user needs root, and this is $(id -un)"
  [ -z "${ZIRED_EMULATOR:-}" ] || skip "the emulator's files belong to the user who runs the tests"
  command -v setpriv > /dev/null || skip "setpriv (util-linux) is not installed"
  id "$as_user" > /dev/null 2>&1 || skip "there is no user $as_user"
  runner=(setpriv --reuid="$as_user" --regid="$(id -g "$as_user")" --clear-groups)
  chown "$as_user" "$1"
  "${runner[@]}" test -w "$1" -a -x "$exe" -a -r "$2" ||
    skip "$as_user cannot reach $1, $exe or $2"
}
