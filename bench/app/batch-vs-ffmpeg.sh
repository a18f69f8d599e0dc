#!/usr/bin/env bash
# A file-list batch of short media files produced by framewright in one run, against
# the ffmpeg command line producing the same files one by one, the two in turn, round
# after round, so that both see the same load. Every output is an AVI in our lossless
# screen codec (ZMBV) with PCM sound at 30 frames per second, framewright's settings.
# Every output's length is checked (the job ran to its end). Prints the median time
# of each side, the median of the per-round ratios framewright / ffmpeg with their
# range, and the PSNR of the first output of each side against its source.
#   bash bench/app/batch-vs-ffmpeg.sh [--rounds N] [--files N] [--seconds S] [--cpus LIST] [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
rounds=3 files=20 seconds=2 cpus="" build=$here/build
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --files) files=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --cpus) cpus=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
command -v ffmpeg >/dev/null || { echo "needs the ffmpeg command line"; exit 1; }
tool=$build/bench/app/fw-bench-file-list
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")

# Inputs: short 320x240 test pictures at 30 frames per second, each with its own tone.
inputs=()
for ((i = 1; i <= files; i++)); do
  ffmpeg -loglevel error -y -f lavfi -i "testsrc2=size=320x240:rate=30:duration=$seconds" \
    -f lavfi -i "sine=frequency=$((200 + 20 * i)):sample_rate=44100:duration=$seconds" \
    -c:v libx264 -preset veryfast -crf 18 -pix_fmt yuv420p -c:a aac -ac 2 -shortest "$work/clip$i.mp4"
  inputs+=("$work/clip$i.mp4")
done

seconds_of() { # COMMAND...: runs it, prints the wall time in seconds
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>"$work/log" || { cat "$work/log"; exit 1; }
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN{printf "%.3f", b - a}'
}
ffmpeg_one_by_one() { # OUTPUT_FOLDER
  local input
  for input in "${inputs[@]}"; do
    "${pin[@]}" ffmpeg -loglevel error -y -i "$input" -c:v zmbv -r 30 -c:a pcm_s16le "$1/$(basename "${input%.*}").avi"
  done
}
check_all() { # FOLDER
  local input s
  for input in "${inputs[@]}"; do
    s=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$1/$(basename "${input%.*}").avi")
    awk -v s="$s" -v e="$seconds" 'BEGIN{exit !(s > e - 0.2 && s < e + 0.2)}' ||
      { echo "$1: $(basename "$input") gave $s s, not $seconds"; exit 1; }
  done
}
psnr() { # OUTPUT REFERENCE
  ffmpeg -hide_banner -i "$1" -i "$2" -lavfi "[0:v][1:v]psnr" -f null - 2>&1 |
    sed -n 's/.*average:\([0-9.inf]*\).*/\1/p' | tail -1
}
median() { printf "%s\n" "$@" | sort -g | awk '{v[NR]=$1} END{print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

ours_times=() ff_times=() ratios=()
for ((r = 0; r < rounds; r++)); do
  rm -rf "$work/ours" "$work/ffmpeg"
  mkdir -p "$work/ours" "$work/ffmpeg"
  os=$(seconds_of "${pin[@]}" "$tool" "$work/ours" "${inputs[@]}")
  check_all "$work/ours"
  fs=$(seconds_of ffmpeg_one_by_one "$work/ffmpeg")
  check_all "$work/ffmpeg"
  ours_times+=("$os") ff_times+=("$fs") ratios+=("$(awk -v a="$os" -v b="$fs" 'BEGIN{printf "%.3f", a/b}')")
done
range=$(printf "%s\n" "${ratios[@]}" | sort -g | awk 'NR==1{lo=$1} {hi=$1} END{printf "%.2f-%.2f", lo, hi}')
echo "files: $files of $seconds s, rounds: $rounds, cpus: ${cpus:-all}, load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%9s %9s %7s %11s %9s %9s\n" ours_s ffmpeg_s ratio ratio_range ours_dB ff_dB
printf "%9.2f %9.2f %7.2f %11s %9s %9s\n" "$(median "${ours_times[@]}")" "$(median "${ff_times[@]}")" \
  "$(median "${ratios[@]}")" "$range" "$(psnr "$work/ours/clip1.avi" "${inputs[0]}")" \
  "$(psnr "$work/ffmpeg/clip1.avi" "${inputs[0]}")"
