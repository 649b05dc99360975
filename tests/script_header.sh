# Reads the "#!" lines at the top of a test script into the shell variables
# the runners use; sourced by run_script.sh and run_window.sh.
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
