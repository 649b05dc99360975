# Sourced by the soaks (scripts/soak, scripts/soak-recovery and
# scripts/soak-recovery-window), after scripts/lib/jobs.sh.

# The names that the lines of standard error in the file $1 say the work is
# kept in, one a line.
kept_name() {
  sed -n -e 's/ (recovered from a session that ended unexpectedly at .*)$//' \
    -e 's/ (it could not be kept beside .*)$//' \
    -e 's|^zired: 保存していない作業を .* に残しました / the unsaved work is kept in ||p' "$1"
}

# The machine time a script takes, in ms, from the durations of its lines.
script_ms() {
  awk '$1 == "wait" || $1 == "glide" { t += $NF }
       $1 == "click" { t += 120 } $1 == "key" { t += 30 }
       $1 == "type" { sub(/^type /, ""); gsub(/[\200-\277]/, ""); t += 30 * length($0) }
       END { print t + 0 }' "$1"
}

# each_seed FIRST RUNS COMMAND: COMMAND SEED for the RUNS seeds from FIRST
# on, $jobs of them at once; returns when all have ended.
each_seed() {
  local seed pids=()
  for ((seed = $1; seed < $1 + $2; seed++)); do
    "$3" "$seed" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
      wait "${pids[0]}"
      pids=("${pids[@]:1}")
    fi
  done
  wait
}
