# A cross build's programs are .exe files that run through its emulator
# (ZIRED_EMULATOR, Wine for Windows); sourced by the runners of the test
# scripts, which then take the folder this makes as their BUILD, so the
# scripts' own commands stay as they are.
#
#   emulated_programs BUILD_DIR OUT_DIR
#
# OUT_DIR gets the layout of BUILD_DIR's programs, each NAME.exe a small
# shell program NAME that runs it through the emulator.
emulated_programs() {
  local build=$1 out=$2 exe name
  while IFS= read -r exe; do
    name=${exe#"$build"/}
    name=${name%.exe}
    mkdir -p "$out/$(dirname "$name")"
    printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$ZIRED_EMULATOR" "$exe" > "$out/$name"
    chmod +x "$out/$name"
  done < <(find "$build" -name '*.exe' -not -path '*/CMakeFiles/*')
}
