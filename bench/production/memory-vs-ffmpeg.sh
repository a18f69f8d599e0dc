#!/usr/bin/env bash
# Peak memory of a production against its length: framewright produces a 1080p30 clip
# with sound into a QuickTime movie (a transcode, the "one" job of produce-vs-ffmpeg.sh)
# and the ffmpeg command line does the same job, the two in turn, at each length. Every
# output's length is checked (the job ran to its end). Prints per length the peak
# resident memory of each side and their ratio framewright / ffmpeg, then how much each
# side's peak grew from the shortest length to the longest. With --profile it also
# records framewright's longest run with perf and prints the share of its samples the
# kernel spent clearing fresh pages (huge and small), which new buffers cost.
#   bash bench/production/memory-vs-ffmpeg.sh [--lengths "20 120 480"] [--cpus LIST]
#        [--profile] [BUILD_DIR]
# Installs the ffmpeg package for itself when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
lengths="20 120 480" cpus="" profile=0 build=$here/build
while [ $# -gt 0 ]; do
  case $1 in
    --lengths) lengths=$2; shift 2 ;;
    --cpus) cpus=$2; shift 2 ;;
    --profile) profile=1; shift ;;
    *) build=$1; shift ;;
  esac
done
source "$here/bench/production/bench-jobs.sh"
need_tools
[ "$profile" = 0 ] || command -v perf >/dev/null || { echo "--profile needs perf (package linux-perf)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
fw=$build/app/framewright
make_project=$build/bench/production/fw-bench-project

echo "cpus: ${cpus:-all}, load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-8s %9s %9s %9s %9s %7s\n" length ours_MiB ff_MiB ours_s ff_s ratio
first_ours="" first_ff="" last_ours="" last_ff="" longest=""
for seconds in $lengths; do
  make_clip "$work/clip.mp4" "$seconds" 330
  "$make_project" one "$work/clip.mp4" "$work/one.fwp"
  read -r os okb < <(measure "$fw" --produce "$work/one.fwp" --output "$work/ours.mov")
  check "$work/ours.mov" "$seconds"
  read -r fs fkb < <(measure ffmpeg -y -i "$work/clip.mp4" "${x264[@]}" "$work/ffmpeg.mov")
  check "$work/ffmpeg.mov" "$seconds"
  printf "%-8s %9.0f %9.0f %9.1f %9.1f %7.3f\n" "${seconds}s" "$((okb / 1024))" "$((fkb / 1024))" "$os" "$fs" \
    "$(awk -v a="$okb" -v b="$fkb" 'BEGIN{print a/b}')"
  [ -n "$first_ours" ] || { first_ours=$okb; first_ff=$fkb; }
  last_ours=$okb last_ff=$fkb longest=$seconds
  rm -f "$work/ours.mov" "$work/ffmpeg.mov"
done
awk -v a="$first_ours" -v b="$last_ours" -v c="$first_ff" -v d="$last_ff" \
  'BEGIN{printf "growth of the peak, shortest to longest: ours %+.1f %%, ffmpeg %+.1f %%\n", (b/a-1)*100, (d/c-1)*100}'

if [ "$profile" = 1 ]; then
  # The clip of the longest length is still there.
  perf record -q -g -o "$work/perf.data" "${pin[@]}" "$fw" --produce "$work/one.fwp" --output "$work/ours.mov" \
    >/dev/null 2>&1
  check "$work/ours.mov" "$longest"
  perf report -i "$work/perf.data" --no-children --sort symbol --stdio 2>/dev/null |
    awk '/clear_huge_page|clear_page_erms|clear_page_rep|clear_subpage/ {gsub("%", "", $1); s += $1}
         END {printf "kernel clearing fresh pages: %.2f %% of framewright'"'"'s samples (%ss)\n", s, "'"$longest"'"}'
fi
