#!/usr/bin/env bash
# Sourced by the benchmark scripts that set the guide beside the mpv player:
# alternating runs, a line a run, then the means and the ratios.

# "user system peak_kib wall" from a /usr/bin/time -v report.
time_fields() {
  awk -F': ' '
    /User time/ {user = $2}
    /System time/ {sys = $2}
    /Maximum resident set size/ {peak = $2}
    /Elapsed \(wall clock\)/ {n = split($2, part, ":"); wall = part[n] + (n > 1 ? part[n - 1] * 60 : 0)}
    END {printf "%s %s %s %.2f\n", user, sys, peak, wall}' "$1"
}

# alternate_runs ROUNDS FOLDER: runs run_guide, then run_mpv, ROUNDS times;
# each prints "user system peak_kib wall" of its run.
alternate_runs() {
  local rounds="$1" folder="$2" round who user system peak wall cpu
  printf '%-6s %-6s %8s %8s %8s %10s %8s\n' round player user_s sys_s cpu_s peak_MiB wall_s
  for round in $(seq 1 "$rounds"); do
    for who in guide mpv; do
      read -r user system peak wall < <("run_$who")
      cpu=$(echo "$user + $system" | bc -l)
      printf '%-6s %-6s %8.2f %8.2f %8.2f %10.1f %8.2f\n' "$round" "$who" "$user" "$system" "$cpu" \
        "$(echo "$peak / 1024" | bc -l)" "$wall"
      echo "$who $cpu $peak" >> "$folder/all.txt"
    done
  done
  awk '
    {cpu[$1] += $2; peak[$1] += $3; n[$1]++}
    END {
      printf "\nmeans over %d rounds: guide cpu %.2f s, peak %.1f MiB; mpv cpu %.2f s, peak %.1f MiB\n",
        n["guide"], cpu["guide"] / n["guide"], peak["guide"] / n["guide"] / 1024,
        cpu["mpv"] / n["mpv"], peak["mpv"] / n["mpv"] / 1024
      printf "ratio guide/mpv: cpu %.2f, peak memory %.2f\n",
        cpu["guide"] / cpu["mpv"], peak["guide"] / peak["mpv"]
    }' "$folder/all.txt"
}
