#!/usr/bin/env bash
# One monkey soak run: the player program headless on one scene, in one mode, from one seed, in a fresh
# data folder. Fails on a non-zero exit (a crash, or a sanitizer that stopped the program), any sanitizer
# report, or any error line of the developer log; then shows the end of the output and how to replay it.
#   soak_run.sh PROGRAM SCENE MODE SEED SECONDS
set -u
program=$1 scene=$2 mode=$3 seed=$4 seconds=$5
data=$(mktemp -d "${TMPDIR:-/tmp}/duo-arcade-soak.XXXXXX")
trap 'rm -rf "$data"' EXIT

run=("$program" --headless --scene "$scene" --mode "$mode" --monkey "$seed" --seed "$seed" --seconds "$seconds")
"${run[@]}" --data-dir "$data" >"$data/output.txt" 2>&1
status=$?

problems=()
[ "$status" -eq 0 ] || problems+=("exit code $status")
grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$data/output.txt" && problems+=("a sanitizer report")
grep -q '^\[error\] ' "$data/output.txt" && problems+=("error lines in the developer log")
if [ ${#problems[@]} -eq 0 ]; then
    grep -h 'Monkey made' "$data/output.txt"
    exit 0
fi

printf 'Soak run failed: %s\n' "${problems[@]}"
grep -E '^\[error\] |ERROR: [A-Za-z]+Sanitizer|runtime error:' "$data/output.txt" | head -20
echo "--- last lines of the output"
tail -n 60 "$data/output.txt"
echo "--- replay: ${run[*]}"
exit 1
