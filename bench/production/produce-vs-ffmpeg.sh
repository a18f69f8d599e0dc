#!/usr/bin/env bash
# Produces projects with framewright and has the ffmpeg command line do the same job
# on the same inputs, the two in turn, round after round, so that both see the same
# load. The jobs, all at framewright's settings (QuickTime movie: H.264 with x264
# preset medium at CRF 13, key frames every 250, mono AAC at 160 kb/s):
#   one      a 1080p30 clip with sound (a transcode)
#   fade     two such clips with a 1 s cross-fade standing between them: the first
#            one's last picture fades into the second one's first (tpad + xfade)
#   pip      the second clip at a quarter of the size over the first (bicubic scale + overlay)
#   caption  the clip with a caption on a shaded strip along its bottom (drawbox + drawtext)
#   avi      a 640x360 clip into our lossless screen codec (ZMBV) with PCM sound
#   gif      a 640x360 15 fps clip into an animated GIF (palettegen + paletteuse)
# Every output's length is checked (the job ran to its end). Per job it prints the
# median time of each side, the median of the per-round ratios framewright / ffmpeg
# with their range, peak memory, and each output's PSNR against its source (pip: the
# inset against the second clip scaled bicubic; gif also the file sizes).
#   bash bench/production/produce-vs-ffmpeg.sh [--rounds N] [--cpus LIST] [--hog]
#        [--seconds S] [--cases "one fade ..."] [BUILD_DIR]
# --cpus pins every run to those processors (taskset); --hog keeps a busy loop on
# each of half of them (half of all processors without --cpus) while the jobs run.
# Installs the ffmpeg package for itself when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
rounds=3 cpus="" hog=0 seconds=20 cases="one fade pip caption avi gif" build=$here/build
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --cpus) cpus=$2; shift 2 ;;
    --hog) hog=1; shift ;;
    --seconds) seconds=$2; shift 2 ;;
    --cases) cases=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
source "$here/bench/production/bench-jobs.sh"
need_tools
work=$(mktemp -d)
hogs=()
cleanup() {
  for pid in "${hogs[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# "0-3,6" -> 0 1 2 3 6
expand_cpus() {
  local part
  for part in ${1//,/ }; do seq "${part%-*}" "${part#*-}"; done
}
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")
if [ "$hog" = 1 ]; then
  if [ -n "$cpus" ]; then mapfile -t set < <(expand_cpus "$cpus"); else mapfile -t set < <(seq 0 $(($(nproc) - 1))); fi
  for ((i = 0; i < ${#set[@]} / 2; i++)); do
    taskset -c "${set[$i]}" sh -c 'while :; do :; done' &
    hogs+=($!)
  done
fi

# Inputs: two different 1080p test pictures with a tone, and a small one.
fw=$build/app/framewright
make_project=$build/bench/production/fw-bench-project
for n in 1 2; do make_clip "$work/clip$n.mp4" "$seconds" $((330 * n)); done
small=$((seconds / 2))
ffmpeg -loglevel error -y -f lavfi -i "testsrc2=size=640x360:rate=30:duration=$((small / 2))" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$((small / 2))" \
  -c:v libx264 -preset veryfast -crf 18 -pix_fmt yuv420p -c:a aac -ac 2 "$work/small.mp4"
ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=640x360:rate=15:duration=$small" \
  -c:v libx264 -preset veryfast -crf 18 -pix_fmt yuv420p "$work/gif.mp4"
caption="Framewright against ffmpeg"
"$make_project" one "$work/clip1.mp4" "$work/one.fwp"
"$make_project" fade "$work/clip1.mp4" "$work/clip2.mp4" "$work/fade.fwp"
"$make_project" pip "$work/clip1.mp4" "$work/clip2.mp4" "$work/pip.fwp"
"$make_project" caption "$work/clip1.mp4" "$caption" "$work/caption.fwp"
"$make_project" one "$work/small.mp4" "$work/avi.fwp"
"$make_project" one "$work/gif.mp4" "$work/gif.fwp"

# The caption as ours draws it: 18 px Sans, white, centred on a strip of black at 63 %
# opacity, 4 px of padding, along the bottom of the picture.
strip="drawbox=x=0:y=ih-30:w=iw:h=30:color=black@0.63:t=fill,drawtext=text='$caption':font=Sans:fontsize=18:fontcolor=white:x=(w-text_w)/2:y=h-26"
ours_file() { case $1 in avi) echo avi ;; gif) echo gif ;; *) echo mov ;; esac; }
# Sets args to the ffmpeg job of a case.
set_args() {
  local w=$work
  case $1 in
    one) args=(-i "$w/clip1.mp4" "${x264[@]}") ;;
    fade) args=(-i "$w/clip1.mp4" -i "$w/clip2.mp4" -filter_complex
      "[0:v]tpad=stop_mode=clone:stop_duration=1[a];[1:v]tpad=start_mode=clone:start_duration=1[b];[a][b]xfade=transition=fade:duration=1:offset=$seconds[v];[0:a]apad=pad_dur=1[p];[p][1:a]concat=n=2:v=0:a=1[s]"
      -map "[v]" -map "[s]" "${x264[@]}") ;;
    pip) args=(-i "$w/clip1.mp4" -i "$w/clip2.mp4" -filter_complex
      "[1:v]scale=480:270:flags=bicubic[s];[0:v][s]overlay=W-w-40:40[v]" -map "[v]" -map 0:a "${x264[@]}") ;;
    caption) args=(-i "$w/clip1.mp4" -vf "$strip" "${x264[@]}") ;;
    avi) args=(-i "$w/small.mp4" -c:v zmbv -c:a pcm_s16le) ;;
    gif) args=(-i "$w/gif.mp4" -filter_complex "[0:v]split[a][b];[a]palettegen[p];[b][p]paletteuse") ;;
  esac
}
median() { printf "%s\n" "$@" | sort -g | awk '{v[NR]=$1} END{print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
length() { case $1 in fade) echo $((2 * seconds + 1)) ;; avi) echo $((small / 2)) ;; gif) echo $small ;; *) echo "$seconds" ;; esac; }

psnr() { # OUTPUT REFERENCE [FILTER_OF_OUTPUT] [FILTER_OF_REFERENCE]
  ffmpeg -hide_banner -i "$1" -i "$2" -lavfi "[0:v]${3:-null}[a];[1:v]${4:-null}[b];[a][b]psnr" -f null - 2>&1 |
    sed -n 's/.*average:\([0-9.inf]*\).*/\1/p' | tail -1
}
quality() { # CASE OUTPUT
  case $1 in
    one|caption) psnr "$2" "$work/clip1.mp4" ;;
    fade) psnr "$2" "$work/clip1.mp4" "trim=end=$seconds" ;;
    pip) psnr "$2" "$work/clip2.mp4" "crop=480:270:1400:40" "scale=480:270:flags=bicubic" ;;
    avi) psnr "$2" "$work/small.mp4" ;;
    gif) psnr "$2" "$work/gif.mp4" ;;
  esac
}

echo "rounds: $rounds, cpus: ${cpus:-all}, hog: $([ "$hog" = 1 ] && echo "${#hogs[@]} busy loops" || echo none), load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-8s %9s %9s %7s %13s %9s %9s %9s %9s\n" case ours_s ffmpeg_s ratio ratio_range ours_MB ff_MB ours_dB ff_dB
for name in $cases; do
  ext=$(ours_file "$name")
  set_args "$name"
  ours_times=() ff_times=() ratios=()
  for ((r = 0; r < rounds; r++)); do
    read -r os okb < <(measure "$fw" --produce "$work/$name.fwp" --output "$work/$name-ours.$ext")
    check "$work/$name-ours.$ext" "$(length "$name")"
    read -r fs fkb < <(measure ffmpeg -y "${args[@]}" "$work/$name-ffmpeg.$ext")
    check "$work/$name-ffmpeg.$ext" "$(length "$name")"
    ours_times+=("$os") ff_times+=("$fs") ratios+=("$(awk -v a="$os" -v b="$fs" 'BEGIN{printf "%.3f", a/b}')")
  done
  range=$(printf "%s\n" "${ratios[@]}" | sort -g | awk 'NR==1{lo=$1} {hi=$1} END{printf "%.2f-%.2f", lo, hi}')
  printf "%-8s %9.2f %9.2f %7.2f %13s %9.0f %9.0f %9s %9s\n" "$name" "$(median "${ours_times[@]}")" \
    "$(median "${ff_times[@]}")" "$(median "${ratios[@]}")" "$range" "$((okb / 1024))" "$((fkb / 1024))" \
    "$(quality "$name" "$work/$name-ours.$ext")" "$(quality "$name" "$work/$name-ffmpeg.$ext")"
  if [ "$name" = gif ]; then
    echo "gif size: ours $(($(stat -c %s "$work/gif-ours.gif") / 1024)) kB, ffmpeg $(($(stat -c %s "$work/gif-ffmpeg.gif") / 1024)) kB"
  fi
done
