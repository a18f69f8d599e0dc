#!/usr/bin/env bash
# Produces three 20 s 1080p30 projects with framewright (QuickTime movie output: H.264
# with x264 preset medium, CRF 23, AAC) and does the same work with the ffmpeg command
# line in the same run: one clip (a transcode), two clips with a 1 s cross-fade (xfade),
# and a 480x270 picture-in-picture (overlay). Prints each time, peak memory and the
# ratio framewright / ffmpeg. Then a 10 s 640x360 15 fps animated GIF against ffmpeg's
# palettegen/paletteuse, with the two file sizes. Installs the ffmpeg package for itself
# when missing.
#   bash bench/production/produce-vs-ffmpeg.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
if ! command -v ffmpeg >/dev/null; then
  sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get install -y --no-install-recommends ffmpeg >/dev/null
fi
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (package time)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Inputs: two different 20 s test pictures with a tone.
for n in 1 2; do
  ffmpeg -loglevel error -y -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=20" \
    -f lavfi -i "sine=frequency=$((330 * n)):sample_rate=44100:duration=20" \
    -c:v libx264 -preset veryfast -crf 18 -pix_fmt yuv420p -c:a aac -ac 2 "$work/clip$n.mp4"
done
"$build/bench/production/fw-bench-project" one "$work/clip1.mp4" "$work/one.fwp"
"$build/bench/production/fw-bench-project" fade "$work/clip1.mp4" "$work/clip2.mp4" "$work/fade.fwp"
"$build/bench/production/fw-bench-project" pip "$work/clip1.mp4" "$work/clip2.mp4" "$work/pip.fwp"

x264=(-c:v libx264 -preset medium -crf 23 -pix_fmt yuv420p -c:a aac -b:a 160k)
# Runs a command; prints "seconds peak_kB".
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/log" || { cat "$work/log"; exit 1; }
  cat "$work/time"
}
# Checks that an output has the expected length (the job ran to its end).
check() {
  local seconds
  seconds=$({ ffmpeg -hide_banner -i "$1" 2>&1 || true; } | sed -n 's/.*Duration: \([0-9:.]*\).*/\1/p' | awk -F: '{print $1*3600+$2*60+$3}')
  awk -v s="$seconds" -v e="$2" 'BEGIN{exit !(s > e - 0.1 && s < e + 0.1)}' || { echo "$1 lasts $seconds s, not $2"; exit 1; }
}

printf "%-8s %10s %10s %8s %12s %12s\n" case ours_s ffmpeg_s ratio ours_MB ffmpeg_MB
# run_case NAME OUR_LENGTH FFMPEG_LENGTH FFMPEG_ARGS...: both overlap the clips by the
# cross-fade (39 s).
run_case() {
  local name=$1 ours_length=$2 ffmpeg_length=$3; shift 3
  read -r ours_s ours_kb < <(measure "$build/app/framewright" --produce "$work/$name.fwp" --output "$work/$name-ours.mov")
  check "$work/$name-ours.mov" "$ours_length"
  read -r ff_s ff_kb < <(measure ffmpeg -y "$@" "${x264[@]}" "$work/$name-ffmpeg.mov")
  check "$work/$name-ffmpeg.mov" "$ffmpeg_length"
  awk -v n="$name" -v a="$ours_s" -v b="$ff_s" -v ma="$ours_kb" -v mb="$ff_kb" \
    'BEGIN{printf "%-8s %10.2f %10.2f %8.2f %12.0f %12.0f\n", n, a, b, a/b, ma/1024, mb/1024}'
}
run_case one 20 20 -i "$work/clip1.mp4"
run_case fade 39 39 -i "$work/clip1.mp4" -i "$work/clip2.mp4" \
  -filter_complex "[0:v][1:v]xfade=transition=fade:duration=1:offset=19[v];[0:a][1:a]acrossfade=d=1[a]" -map "[v]" -map "[a]"
run_case pip 20 20 -i "$work/clip1.mp4" -i "$work/clip2.mp4" \
  -filter_complex "[1:v]scale=480:270[s];[0:v][s]overlay=W-w-40:40[v]" -map "[v]" -map 0:a

# The animated GIF: a 10 s 640x360 15 fps clip of a moving test picture.
ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=640x360:rate=15:duration=10" \
  -c:v libx264 -preset veryfast -crf 18 -pix_fmt yuv420p "$work/small.mp4"
"$build/bench/production/fw-bench-project" small "$work/small.mp4" "$work/gif.fwp"
read -r ours_s ours_kb < <(measure "$build/app/framewright" --produce "$work/gif.fwp" --output "$work/gif-ours.gif")
check "$work/gif-ours.gif" 10
read -r ff_s ff_kb < <(measure ffmpeg -y -i "$work/small.mp4" \
  -filter_complex "[0:v]split[a][b];[a]palettegen[p];[b][p]paletteuse" "$work/gif-ffmpeg.gif")
check "$work/gif-ffmpeg.gif" 10
ours_bytes=$(stat -c %s "$work/gif-ours.gif")
ff_bytes=$(stat -c %s "$work/gif-ffmpeg.gif")
awk -v a="$ours_s" -v b="$ff_s" -v ma="$ours_kb" -v mb="$ff_kb" -v sa="$ours_bytes" -v sb="$ff_bytes" \
  'BEGIN{printf "%-8s %10.2f %10.2f %8.2f %12.0f %12.0f\n", "gif", a, b, a/b, ma/1024, mb/1024;
         printf "gif size: ours %.0f kB, ffmpeg %.0f kB, ratio %.2f\n", sa/1024, sb/1024, sa/sb}'
